/*
 * Gathers the outfit slots below the character on Awake, reports the character to the upgrade
 * service on enable, and passes a camera shutdown on to the gathered slots.
 */
#include "character/upgrades/CharacterUpgradeHandler.h"

#include "character/upgrades/CharacterUpgradeService.h"
#include "character/upgrades/UpgradeableObjectController.h"
#include "core/registry/Zorvik.h"
#include "engine/core/GameObject.h"

namespace RuzaduVaved {

void CharacterUpgradeHandler::Awake() {
  _upgradeableObjectControllers.clear();
  for (auto* controller : GetComponentsInChildren<UpgradeSystem::UpgradeableObjectController>(true)) {
    _upgradeableObjectControllers.emplace_back(controller);
  }
}

void CharacterUpgradeHandler::OnEnable() {
  if (auto* service = Zorvik::GetService<UpgradeSystem::CharacterUpgradeService>()) service->SetCharacterUpgradeHandler(this);
}

void CharacterUpgradeHandler::DisableAllUpgradeCameras() {
  for (const auto& controller : _upgradeableObjectControllers) {
    // A slot destroyed since Awake reads empty here and is skipped.
    if (controller) controller->DisableUpgradeCameras();
  }
}

}  // namespace RuzaduVaved
