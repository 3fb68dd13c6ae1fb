#pragma once

#include "character/upgrades/UpgradeableObjectTweenerBase.h"
#include "engine/math/Vector3.h"

namespace RuzaduVaved {

// Grows the item from nothing to the scale it was made with, and shrinks it away.
class UpgradeableObjectTweenerScale : public UpgradeSystem::UpgradeableObjectTweenerBase {
 public:
  engine::Vector3 appearScale = engine::Vector3::zero();
  engine::Vector3 originalScale = engine::Vector3::one();
  engine::Vector3 disappearSCale = engine::Vector3::zero();

  void Init() override;
  engine::Tween Appear(float duration) override;
  engine::Tween Disappear(float duration) override;
};

}  // namespace RuzaduVaved
