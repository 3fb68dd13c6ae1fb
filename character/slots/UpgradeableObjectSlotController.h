#pragma once

#include <memory>

#include "character/upgrades/UpgradeableObject.h"
#include "character/upgrades/UpgradeableObjectController.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"

namespace RuzaduVaved::UpgradeSystem {

class CharacterUpgradeService;

// What the three slot kinds share: a slot that shows its item on a renderer of the character
// itself. It joins the character upgrade service when it starts and follows its preview,
// upgrade and close-up events; a reset of the preview ends with the slot's own look put back.
class UpgradeableObjectSlotController : public UpgradeableObjectController {
 public:
  UpgradeableObjectSlotController() { syncOnly = true; }

  void Init() override;
  engine::Task<> CRResetPreviewState(bool isInstant) override;

  void OnCharacterObjectPreviewed(std::shared_ptr<UpgradeableObject> upgradeableObject);
  void OnCharacterObjectUpgraded(std::shared_ptr<UpgradeableObject> upgradeableObject);
  void OnExitObjectUpgradeStarted(UpgradeableObjectController* controller);

  // Remembers the look the slot starts with (the material-fade slot: refreshes what it shows).
  virtual void SaveInitialDetails() = 0;
  // After a preview is taken back: the worn item's look, or the starting one.
  virtual void RevertInitialDetails() = 0;

 protected:
  void OnDestroy() override;
  // Takes the slot out of the service's registry and events; nothing joins it again later.
  void Leave();

 private:
  engine::Transient<engine::Ref<CharacterUpgradeService>> service;
};

}  // namespace RuzaduVaved::UpgradeSystem
