#pragma once

#include "character/team/OutfitControllerBase.h"

namespace RuzaduVaved {

// The trousers of a uniform, dressed by the manager in the part's outfit type.
class BottomOutfitController : public OutfitControllerBase {
 public:
  using OutfitControllerBase::OutfitControllerBase;
  void Init() override;
};

}  // namespace RuzaduVaved
