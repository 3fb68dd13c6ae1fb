#pragma once

#include "character/upgrades/UpgradeableObjectTweenerBase.h"

namespace RuzaduVaved {

// Keeps the item's own object invisible (the slot shows the item on the character instead).
class UpgradeableObjectTweenerHidden : public UpgradeSystem::UpgradeableObjectTweenerBase {
 public:
  void Init() override;
  engine::Tween Appear(float duration) override;
  engine::Tween Disappear(float duration) override;
};

}  // namespace RuzaduVaved
