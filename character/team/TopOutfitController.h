#pragma once

#include "character/team/OutfitControllerBase.h"

namespace RuzaduVaved {

// The jersey of a uniform, dressed by the manager in the part's outfit type.
class TopOutfitController : public OutfitControllerBase {
 public:
  using OutfitControllerBase::OutfitControllerBase;
  void Init() override;
};

}  // namespace RuzaduVaved
