/*
 * Ties a character slot to the character upgrade service: Init registers the slot and subscribes
 * it to three events, and Leave undoes both. A preview or upgrade event may concern an item of
 * another slot, so the handlers check that this slot's data holds the item before they act on its
 * id. Taking a preview back runs the base reset first and then lets the concrete slot restore its
 * look.
 */
#include "character/slots/UpgradeableObjectSlotController.h"

#include "character/upgrades/CharacterUpgradeService.h"
#include "character/upgrades/UpgradeableObjectData.h"
#include "core/registry/Zorvik.h"
#include "engine/async/StartSequence.h"
#include "engine/async/Waits.h"

namespace RuzaduVaved::UpgradeSystem {

// The look is saved before the CRInit sequence starts, so that nothing the sequence shows is
// mistaken for the starting one. Without the service the slot still initialises, but it follows no
// events.
void UpgradeableObjectSlotController::Init() {
  SaveInitialDetails();
  engine::StartSequence(this, CRInit());
  CharacterUpgradeService* upgrades = Zorvik::GetService<CharacterUpgradeService>();
  if (!upgrades) return;
  *service = upgrades;
  upgrades->AddController(this);
  upgrades->OnCharacterObjectPreviewed.Subscribe(this, &UpgradeableObjectSlotController::OnCharacterObjectPreviewed);
  upgrades->OnCharacterObjectUpgraded.Subscribe(this, &UpgradeableObjectSlotController::OnCharacterObjectUpgraded);
  upgrades->OnExitCharacterObjectUpgradeStarted.Subscribe(this, &UpgradeableObjectSlotController::OnExitObjectUpgradeStarted);
}

// Works on the service that Init joined instead of looking one up again. Clearing the reference at
// the end turns a second call into a no-op, so OnDestroy may follow an earlier Leave.
void UpgradeableObjectSlotController::Leave() {
  CharacterUpgradeService* upgrades = service->get();
  if (!upgrades) return;
  upgrades->RemoveController(this);
  upgrades->OnCharacterObjectPreviewed.Unsubscribe(this, &UpgradeableObjectSlotController::OnCharacterObjectPreviewed);
  upgrades->OnCharacterObjectUpgraded.Unsubscribe(this, &UpgradeableObjectSlotController::OnCharacterObjectUpgraded);
  upgrades->OnExitCharacterObjectUpgradeStarted.Unsubscribe(this, &UpgradeableObjectSlotController::OnExitObjectUpgradeStarted);
  *service = nullptr;
}

void UpgradeableObjectSlotController::OnDestroy() {
  Leave();
  UpgradeableObjectController::OnDestroy();
}

void UpgradeableObjectSlotController::OnCharacterObjectPreviewed(std::shared_ptr<UpgradeableObject> upgradeableObject) {
  if (upgradeableObject && upgradeableObjectData && upgradeableObjectData->HasUpgradeObject(upgradeableObject.get())) {
    PreviewObjectByID(upgradeableObject->objectID, false);
  }
}

void UpgradeableObjectSlotController::OnCharacterObjectUpgraded(std::shared_ptr<UpgradeableObject> upgradeableObject) {
  if (upgradeableObject && upgradeableObjectData && upgradeableObjectData->HasUpgradeObject(upgradeableObject.get())) {
    UpgradeObjectById(upgradeableObject->objectID, false);
  }
}

// The event's controller is ignored: a joined slot resets its own preview whichever slot's
// close-up is ending.
void UpgradeableObjectSlotController::OnExitObjectUpgradeStarted(UpgradeableObjectController*) { ResetPreviewState(false); }

engine::Task<> UpgradeableObjectSlotController::CRResetPreviewState(bool isInstant) {
  // With no preview used there is no look to take back, but the wait for the end of the frame
  // happens either way.
  if (hasUsedPreview) {
    co_await UpgradeableObjectController::CRResetPreviewState(isInstant);
    RevertInitialDetails();
  }
  co_await engine::EndOfFrame();
}

}  // namespace RuzaduVaved::UpgradeSystem
