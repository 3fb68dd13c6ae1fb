#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace RuzaduVaved::UpgradeSystem {
class UpgradeableObjectController;
}

namespace RuzaduVaved {

// At a character's root: the character's outfit slots, and the character being dressed for the
// upgrade service while it is enabled.
class CharacterUpgradeHandler : public engine::Behaviour {
 public:
  using Controllers = std::vector<engine::Ref<UpgradeSystem::UpgradeableObjectController>>;

  Controllers _upgradeableObjectControllers;

  const Controllers& UpgradeableObjectControllers() const { return _upgradeableObjectControllers; }
  void DisableAllUpgradeCameras();

 protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace RuzaduVaved
