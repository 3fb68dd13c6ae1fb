#pragma once

#include "character/upgrades/UpgradeableObjectTweenerBase.h"
#include "engine/core/Ref.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace RuzaduVaved::UpgradeSystem {

// For items that a particle effect shows: nothing to animate.
class UpgradeableObjectTweenerPufParticle : public UpgradeableObjectTweenerBase {
 public:
  engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;

  void Init() override;
  engine::Tween Appear(float duration) override;
  engine::Tween Disappear(float duration) override;
};

}  // namespace RuzaduVaved::UpgradeSystem
