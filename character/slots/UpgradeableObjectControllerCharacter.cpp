/*
 * Shows a slot's item by putting its mesh and materials on a skinned renderer of the character.
 * The base slot creates the handler for a worn or previewed item, and TakeLook then copies the
 * references from it to the renderer. The look saved by SaveInitialDetails is what
 * RevertInitialDetails falls back on when no suitable item is worn.
 */
#include "character/slots/UpgradeableObjectControllerCharacter.h"

#include "character/upgrades/UpgradeableObjectData.h"
#include "character/upgrades/UpgradeableObjectHandlerCharacter.h"
#include "core/utilities/IEnumerableExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace RuzaduVaved::UpgradeSystem {

void UpgradeableObjectControllerCharacter::OnCloned(const engine::CloneMap& map) {
  UpgradeableObjectSlotController::OnCloned(map);
  _skinnedMeshRenderer = map.Remap(_skinnedMeshRenderer.get());
}

void UpgradeableObjectControllerCharacter::OnDisable() { Leave(); }

void UpgradeableObjectControllerCharacter::SaveInitialDetails() {
  // Without a renderer the saved look is empty, not left over from an earlier save.
  initialMesh = _skinnedMeshRenderer ? _skinnedMeshRenderer->sharedMesh() : nullptr;
  initialMaterials = _skinnedMeshRenderer ? _skinnedMeshRenderer->sharedMaterials() : Materials();
}

void UpgradeableObjectControllerCharacter::TakeLook(UpgradeableObjectHandler* handler) {
  auto* look = dynamic_cast<UpgradeableObjectHandlerCharacter*>(handler);
  // A null handler or one of another kind fails the cast, and the renderer keeps what it shows.
  if (!look || !_skinnedMeshRenderer) return;
  _skinnedMeshRenderer->SetSharedMesh(look->GetMesh());
  _skinnedMeshRenderer->SetSharedMaterials(look->GetMaterials());
}

UpgradeableObjectHandler* UpgradeableObjectControllerCharacter::InstantiateActiveObject() {
  // The base call must come first, since the look is read from the handler it returns.
  UpgradeableObjectHandler* handler = UpgradeableObjectSlotController::InstantiateActiveObject();
  TakeLook(handler);
  return handler;
}

UpgradeableObjectHandler* UpgradeableObjectControllerCharacter::InstantiatePreviewObject(std::string objectID, bool isInstant) {
  UpgradeableObjectHandler* handler = UpgradeableObjectSlotController::InstantiatePreviewObject(std::move(objectID), isInstant);
  TakeLook(handler);
  return handler;
}

void UpgradeableObjectControllerCharacter::Reset() {
  // The base slot is reset first, then the renderer is emptied; the saved initial look is
  // untouched, so a revert can still restore it.
  UpgradeableObjectSlotController::Reset();
  if (!_skinnedMeshRenderer) return;
  _skinnedMeshRenderer->SetSharedMaterials({});
  _skinnedMeshRenderer->SetSharedMesh(nullptr);
}

void UpgradeableObjectControllerCharacter::RevertInitialDetails() {
  // The worn item's look wins over the saved one. The cast also fails on null, so both an empty
  // slot and a handler of another kind go back to the initial mesh and materials.
  if (dynamic_cast<UpgradeableObjectHandlerCharacter*>(activeObjectHandler.get())) {
    TakeLook(activeObjectHandler.get());
  } else if (_skinnedMeshRenderer) {
    _skinnedMeshRenderer->SetSharedMesh(initialMesh);
    _skinnedMeshRenderer->SetSharedMaterials(initialMaterials);
  }
}

void UpgradeableObjectControllerCharacter::SetRandomUpgradeableObject() {
  // Nothing can be picked from an empty list. Otherwise the choice is made from the whole category
  // and goes through the slot's ordinary upgrade call.
  if (!upgradeableObjectData || upgradeableObjectData->upgradeableObjects.empty()) return;
  OnCharacterObjectUpgraded(IEnumerableExtensions::GetRandom(upgradeableObjectData->upgradeableObjects));
}

}  // namespace RuzaduVaved::UpgradeSystem
