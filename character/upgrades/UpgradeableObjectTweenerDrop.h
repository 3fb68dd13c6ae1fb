#pragma once

#include "character/upgrades/UpgradeableObjectTweenerBase.h"
#include "engine/math/Vector3.h"

namespace RuzaduVaved::UpgradeSystem {

// Drops the item into its place from a little above, and lets it fall through and vanish.
class UpgradeableObjectTweenerDrop : public UpgradeableObjectTweenerBase {
 public:
  static constexpr float kDropHeight = 0.25f;

  engine::Vector3 originalScale = engine::Vector3::one();
  engine::Vector3 appearPosition;
  engine::Vector3 originalPosition;
  engine::Vector3 disappearPosition;

  void Init() override;
  engine::Tween Appear(float duration) override;
  engine::Tween Disappear(float duration) override;
};

}  // namespace RuzaduVaved::UpgradeSystem
