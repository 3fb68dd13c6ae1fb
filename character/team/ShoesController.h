#pragma once

#include "character/team/OutfitControllerBase.h"

namespace RuzaduVaved {

// The shoes of a uniform, dressed by the manager in the part's outfit type.
class ShoesController : public OutfitControllerBase {
 public:
  using OutfitControllerBase::OutfitControllerBase;
  void Init() override;
};

}  // namespace RuzaduVaved
