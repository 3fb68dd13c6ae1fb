/*
 * Keeps the shared state of character dressing and spreads changes through events, while the slots
 * do the visible work. Preview and upgrade calls just raise an event with the item. A close-up
 * runs as a sequence: started event, camera switch, a wait for the end of the frame, ended event.
 * Category lookups, the count of affordable items and the body id are worked out afresh on each
 * call.
 */
#include "character/upgrades/CharacterUpgradeService.h"

#include <algorithm>

#include "character/upgrades/CharacterUpgradeHandler.h"
#include "character/upgrades/UpgradeableObjectController.h"
#include "character/upgrades/UpgradeableObjectData.h"
#include "core/currency/CurrencyService.h"
#include "core/registry/Zorvik.h"
#include "core/utilities/StringExtensions.h"
#include "engine/async/StartSequence.h"
#include "engine/async/Waits.h"
#include "engine/cameras/VirtualCamera.h"

namespace RuzaduVaved::UpgradeSystem {

std::vector<UpgradeableObjectController*> CharacterUpgradeService::UpgradeableObjectControllers() const {
  std::vector<UpgradeableObjectController*> alive;
  // The list can hold slots that were destroyed without leaving, so dead ones are left out of the
  // returned copy; the list itself isn't pruned here.
  for (const Controller& c : controllers) {
    if (c) alive.push_back(c.get());
  }
  return alive;
}

void CharacterUpgradeService::UpgradeableObjectControllers(const std::vector<UpgradeableObjectController*>& list) {
  // Replaces every earlier registration, unlike AddController, which adds to them.
  controllers.assign(list.begin(), list.end());
}

void CharacterUpgradeService::ActiveUpgradeableObjectController(UpgradeableObjectController* controller) {
  activeController = controller;
}

void CharacterUpgradeService::PreviewCharacterObject(const Item& item) { OnCharacterObjectPreviewed.Raise(item); }

void CharacterUpgradeService::UpgradeCharacterObject(const Item& item) { OnCharacterObjectUpgraded.Raise(item); }

void CharacterUpgradeService::AddController(UpgradeableObjectController* controller) {
  if (!controller) return;
  // Dead entries go first, so they don't pile up; a slot that joins twice keeps its first place.
  std::erase_if(controllers, [](const Controller& c) { return !c; });
  if (std::find(controllers.begin(), controllers.end(), Controller(controller)) == controllers.end()) {
    controllers.emplace_back(controller);
  }
}

void CharacterUpgradeService::RemoveController(UpgradeableObjectController* controller) {
  // Sweeps out dead entries as well, so a null argument removes just those.
  std::erase_if(controllers, [controller](const Controller& c) { return !c || c.get() == controller; });
}

void CharacterUpgradeService::SetCharacterUpgradeHandler(CharacterUpgradeHandler* handler) {
  characterUpgradeHandler = handler;
}

CharacterUpgradeHandler* CharacterUpgradeService::GetCharacterUpgradeHandler() const {
  return characterUpgradeHandler.get();
}

void CharacterUpgradeService::EnterCharacterUpgrade() {
  OnEnterCharacterUpgradeStarted.Raise();
  OnEnterCharacterUpgradeEnded.Raise();
}

void CharacterUpgradeService::ExitCharacterUpgrade() {
  OnExitCharacterUpgradeStarted.Raise();
  OnExitCharacterUpgradeEnded.Raise();
}

engine::TaskHandle CharacterUpgradeService::StartObjectUpgrade(UpgradeableObjectController* controller) {
  return engine::StartSequence(this, CRStartObjectUpgrade(controller));
}

engine::TaskHandle CharacterUpgradeService::FinishObjectUpgrade(UpgradeableObjectController* controller) {
  return engine::StartSequence(this, CRFinishObjectUpgrade(controller));
}

// The slot is held as a reference because it may be destroyed during the wait; the ended event
// then carries null.
engine::Task<> CharacterUpgradeService::CRStartObjectUpgrade(Controller controller) {
  // Raised before the active slot changes, so listeners can still read the former one.
  OnEnterCharacterObjectUpgradeStarted.Raise(controller.get());
  activeController = controller;
  if (controller && controller->upgradeableObjectCamera) controller->upgradeableObjectCamera->SetEnabled(true);
  co_await engine::EndOfFrame();
  OnEnterCharacterObjectUpgradeEnded.Raise(controller.get());
}

engine::Task<> CharacterUpgradeService::CRFinishObjectUpgrade(Controller controller) {
  OnExitCharacterObjectUpgradeStarted.Raise(controller.get());
  if (controller && controller->upgradeableObjectCamera) controller->upgradeableObjectCamera->SetEnabled(false);
  co_await engine::EndOfFrame();
  // The slot stays active until the end of the frame and is cleared before the ended event, so
  // listeners of the started event can still read it.
  activeController = nullptr;
  OnExitCharacterObjectUpgradeEnded.Raise(controller.get());
}

UpgradeSystem::UpgradeableObjectData* CharacterUpgradeService::GetUpgradeDataById(std::string_view upgradeDataId) const {
  // The id must match exactly, case included; if two categories share an id, the first in the list
  // wins.
  for (const auto& data : upgradeableObjectDatas) {
    if (data && data->dataId == upgradeDataId) return data.get();
  }
  return nullptr;
}

UpgradeSystem::UpgradeableObjectData* CharacterUpgradeService::GetUpgradeableObjectDataByID(std::string_view dataID) const {
  return GetUpgradeDataById(dataID);
}

int CharacterUpgradeService::GetTotalUpgradeableObjectCount() const {
  auto* currencies = Zorvik::GetService<CurrencySystem::CurrencyService>();
  auto currency = currencies ? currencies->GetCurrency(0) : nullptr;
  // Without the service or the currency the amount is 0, so just items priced at 0 or less can
  // count.
  double amount = currency ? currency->Currency() : 0.0;
  int count = 0;
  for (const auto& data : upgradeableObjectDatas) {
    if (!data) continue;
    for (const auto& item : data->upgradeableObjects) {
      // Each item is measured against the full amount, not against what the others would leave:
      // with 100 held and unowned items at 60, 70 and 120 the count is 2, though those two
      // together cost 130.
      if (item && !item->IsUnlocked() && static_cast<double>(item->price) <= amount) ++count;
    }
  }
  return count;
}

std::string CharacterUpgradeService::GetCharacterActiveBodyID() const {
  UpgradeSystem::UpgradeableObjectData* bodies = GetUpgradeableObjectDataByID("bodies");
  auto body = bodies ? bodies->GetActiveOrFirstAvailableObject() : nullptr;
  // An id of nothing but white space counts as missing, while a real one is returned with its
  // spaces kept.
  if (!body || StringExtensions::RemoveAllWhiteSpaces(body->objectID).empty()) return "bodybase";
  return body->objectID;
}

}  // namespace RuzaduVaved::UpgradeSystem
