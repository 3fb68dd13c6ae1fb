/*
 * Switches hair objects on and off to match the body in the slot beside it. Awake finds the slot,
 * OnEnable subscribes one handler to its upgrade, preview and preview-reset events, and OnDisable
 * takes the same three subscriptions back. Start covers a body that is already active, for which
 * no event may come.
 */
#include "character/slots/HairUpgradeHandler.h"

#include "character/slots/UpgradeableObjectControllerCharacter.h"
#include "character/upgrades/UpgradeableObjectHandler.h"

namespace RuzaduVaved::UpgradeSystem {

void HairUpgradeHandler::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  for (auto& hair : _hairDetailsList) hair.hairRef = map.Remap(hair.hairRef.get());
}

// OnEnable reads this reference to subscribe, so it has to be set first; without a slot the
// component does nothing.
void HairUpgradeHandler::Awake() { *_upgradeableObjectControllerCharacter = GetComponent<UpgradeableObjectControllerCharacter>(); }

void HairUpgradeHandler::Start() {
  UpgradeableObjectControllerCharacter* body = _upgradeableObjectControllerCharacter->get();
  if (body && body->ActiveObjectHandler()) OnBodyUpdated(body->ActiveObjectHandler());
}

void HairUpgradeHandler::OnEnable() {
  UpgradeableObjectControllerCharacter* body = _upgradeableObjectControllerCharacter->get();
  if (!body) return;
  body->OnObjectUpgraded.Subscribe(this, &HairUpgradeHandler::OnBodyUpdated);
  body->OnObjectPreviewed.Subscribe(this, &HairUpgradeHandler::OnBodyUpdated);
  body->OnObjectPreviewReset.Subscribe(this, &HairUpgradeHandler::OnBodyUpdated);
}

void HairUpgradeHandler::OnDisable() {
  UpgradeableObjectControllerCharacter* body = _upgradeableObjectControllerCharacter->get();
  if (!body) return;
  body->OnObjectUpgraded.Unsubscribe(this, &HairUpgradeHandler::OnBodyUpdated);
  body->OnObjectPreviewed.Unsubscribe(this, &HairUpgradeHandler::OnBodyUpdated);
  body->OnObjectPreviewReset.Unsubscribe(this, &HairUpgradeHandler::OnBodyUpdated);
}

void HairUpgradeHandler::OnBodyUpdated(UpgradeableObjectHandler* handler) {
  // A null handler leaves the hair as it is.
  if (!handler) return;
  // The item's ID is preferred; the handler's own ID serves when no item is attached to it.
  const std::string& shown = handler->UpgradeableObject() ? handler->UpgradeableObject()->objectID : handler->objectID;
  for (const HairDetails& hair : _hairDetailsList) {
    if (!hair.hairRef) continue;
    // Entries are judged one by one, so two entries with the shown body's ID both appear, and a
    // body with no entry hides them all.
    if (shown != hair.bodyID) {
      hair.hairRef->SetActive(false);
    } else if (!hair.hairRef->activeSelf()) {
      hair.hairRef->SetActive(true);
    }
  }
}

}  // namespace RuzaduVaved::UpgradeSystem
