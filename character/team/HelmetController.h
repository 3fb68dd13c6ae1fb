#pragma once

#include "character/team/OutfitControllerBase.h"

namespace RuzaduVaved {

// The helmet of a uniform; it always wears the team.
class HelmetController : public OutfitControllerBase {
 public:
  using OutfitControllerBase::OutfitControllerBase;
  void Init() override;
};

}  // namespace RuzaduVaved
