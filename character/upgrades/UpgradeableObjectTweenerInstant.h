#pragma once

#include "character/upgrades/UpgradeableObjectTweenerBase.h"

namespace RuzaduVaved {

// Switches the item's object on and off at once.
class UpgradeableObjectTweenerInstant : public UpgradeSystem::UpgradeableObjectTweenerBase {
 public:
  void Init() override;
  engine::Tween Appear(float duration) override;
  engine::Tween Disappear(float duration) override;
};

}  // namespace RuzaduVaved
