/*
 * Shows one outfit slot's items through handlers: the base object found under the slot, the worn
 * item and the item on trial, the last two created from item templates. Init settles the first
 * look; previews and upgrades then run as sequences that take turns through isInProgress. An
 * upgrade that arrives while one runs is saved at once and kept in pendingUpgrade, which the end
 * of the sequence or the next enable picks up, whereas a preview is dropped. hasUsedPreview tells
 * the reset whether there is anything to undo, and isAdditionalObject chooses between the slot's
 * own category and the additional ones.
 */
#include "character/upgrades/UpgradeableObjectController.h"

#include <string>

#include "character/upgrades/UpgradeableObjectData.h"
#include "character/upgrades/UpgradeableObjectHandler.h"
#include "engine/async/StartSequence.h"
#include "engine/async/Waits.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenAwaiter.h"

namespace RuzaduVaved::UpgradeSystem {

// Marks the slot as busy for the length of a block. The destructor clears the mark on every way
// out, also when the coroutine's frame is destroyed at a wait, so a sequence cut short doesn't
// leave it set.
class UpgradeableObjectController::BusyScope {
 public:
  explicit BusyScope(UpgradeableObjectController* owner) : owner_(owner) { owner->isInProgress = true; }
  ~BusyScope() {
    if (owner_) owner_->isInProgress = false;
  }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  // A reference rather than a pointer: the slot may be destroyed before the coroutine's frame, and
  // the destructor then has nothing to clear.
  engine::Ref<UpgradeableObjectController> owner_;
};

void UpgradeableObjectController::Awake() {
  SetEnabled(isActive);
  if (isActive) Init();
}

void UpgradeableObjectController::OnEnable() {
  // An upgrade that waited on a sequence cut short by deactivation is shown now.
  if (!isInProgress) RunPendingUpgrade();
}

void UpgradeableObjectController::Init() { engine::StartSequence(this, CRInit()); }

UpgradeableObjectHandler* UpgradeableObjectController::GetBaseObject() {
  // Takes whichever handler the search meets first, so CRInit calls it before it creates any
  // handler of its own.
  baseObjectHandler = GetComponentInChildren<UpgradeableObjectHandler>();
  return baseObjectHandler.get();
}

UpgradeableObjectHandler* UpgradeableObjectController::Instantiate(const std::shared_ptr<UpgradeSystem::UpgradeableObject>& item,
                                                                   engine::Transform* parent) {
  engine::GameObject* made = engine::Object::Instantiate(item->objectTemplate, parent, true);
  auto* handler = made ? made->GetComponent<UpgradeableObjectHandler>() : nullptr;
  if (!handler) {
    engine::Log::Error("Upgradeable object controller " + name() + ": the template of " + item->objectID +
                       " has no item handler");
    // Nothing would track an object without a handler, so it is destroyed rather than left under
    // the parent.
    if (made) engine::Object::Destroy(made);
    return nullptr;
  }
  handler->Init(item);
  return handler;
}

void UpgradeableObjectController::DestroyHandler(engine::Ref<UpgradeableObjectHandler>& handler) {
  if (handler) handler->DestroySelf();
  // Cleared at once, so that later checks in the same sequence find no handler whatever the timing
  // of the destruction.
  handler = nullptr;
}

engine::Task<> UpgradeableObjectController::CRInit() {
  UpgradeSystem::UpgradeableObjectData* data = upgradeableObjectData.get();
  UpgradeableObjectHandler* base = GetBaseObject();
  // With nothing owned in the category yet, the base object's id is unlocked and made the active
  // one, which gives InstantiateActiveObject an item to find.
  if (base && data && !data->HasUnlockedObject()) {
    // The id is copied because the base handler may be gone when the waits end.
    std::string id = base->objectID;
    co_await engine::Delay(kSyncDelay);
    // A syncOnly slot waits twice kSyncDelay in all, so it writes later than a slot without the
    // flag that started at the same time.
    if (syncOnly) co_await engine::Delay(kSyncDelay);
    if (upgradeableObjectData) {
      upgradeableObjectData->UnlockObjectByID(id);
      upgradeableObjectData->SetActiveObjectByID(id);
    }
  }
  InstantiateActiveObject();
  if (activeObjectHandler) {
    activeObjectHandler->Appear(0.0f);
    co_await engine::NextFrame();
    // The handler may have been destroyed during the wait, so it is tested again.
    if (activeObjectHandler) activeObjectHandler->gameObject()->SetActive(false);
  } else if (UpgradeableObjectHandler* found = GetBaseObject()) {
    activeObjectHandler = found;
  }
  if (!keepBaseObjectActive && baseObjectHandler) DestroyHandler(baseObjectHandler);
  DestroyHandler(previewObjectHandler);
}

UpgradeableObjectHandler* UpgradeableObjectController::InstantiateActiveObject() {
  if (!upgradeableObjectData) return nullptr;
  std::shared_ptr<UpgradeSystem::UpgradeableObject> worn = upgradeableObjectData->GetActiveObject();
  if (!worn) return nullptr;
  // The flag comes from the last preview, so after an item from an additional category was tried
  // on, the worn item is looked up in those categories too.
  if (isAdditionalObject) {
    InstantiateAdditionalActiveObject();
  } else {
    activeObjectHandler = Instantiate(worn, transform());
  }
  currentObjectID = worn->objectID;
  // A new handler starts inactive; the first dressing and the upgrade call Appear on it next.
  if (activeObjectHandler) activeObjectHandler->gameObject()->SetActive(false);
  return activeObjectHandler.get();
}

UpgradeableObjectHandler* UpgradeableObjectController::InstantiatePreviewObject(std::string objectID, bool isInstant) {
  std::shared_ptr<UpgradeSystem::UpgradeableObject> item =
      upgradeableObjectData ? upgradeableObjectData->GetObjectByID(objectID) : nullptr;
  // An id unknown to the slot's own category is looked for in the first additional category before
  // the preview gives up.
  if (!item) {
    InstantiateAdditionalPreviewObject(objectID, isInstant);
    return previewObjectHandler.get();
  }
  previewObjectHandler = Instantiate(item, transform());
  isAdditionalObject = false;
  hasUsedPreview = true;
  return previewObjectHandler.get();
}

UpgradeableObjectHandler* UpgradeableObjectController::InstantiateAdditionalActiveObject() {
  const auto& datas = additionalUpgradeObjectsData.upgradeableObjectDatas;
  const auto& places = additionalUpgradeObjectsData.placeControllers;
  targetObject = nullptr;
  findActiveIndex = -1;
  // The first category with a worn item wins, and its index also picks the place. An empty entry
  // is skipped without shifting the indexes: with categories [empty, worn] findActiveIndex is 1
  // and the item goes under places[1].
  for (std::size_t i = 0; i < datas.size(); ++i) {
    if (!datas[i]) continue;
    if (auto worn = datas[i]->GetActiveObject()) {
      targetObject = worn;
      findActiveIndex = static_cast<int>(i);
      break;
    }
  }
  if (!targetObject) return nullptr;
  // The two lists are separate and may differ in length: index 1 with a single place controller
  // gives 1 >= 1, which is logged and creates nothing.
  if (findActiveIndex >= static_cast<int>(places.size()) || !places[static_cast<std::size_t>(findActiveIndex)]) {
    engine::Log::Error("Upgradeable object controller " + name() + ": no place controller for additional category " +
                       std::to_string(findActiveIndex) + " (" + std::to_string(datas.size()) + " categories, " +
                       std::to_string(places.size()) + " place controllers)");
    return nullptr;
  }
  activeObjectHandler = Instantiate(targetObject, places[static_cast<std::size_t>(findActiveIndex)]->transform());
  return activeObjectHandler.get();
}

UpgradeableObjectHandler* UpgradeableObjectController::InstantiateAdditionalPreviewObject(std::string objectID, bool) {
  const auto& datas = additionalUpgradeObjectsData.upgradeableObjectDatas;
  if (datas.empty() || !datas.front()) return nullptr;
  std::shared_ptr<UpgradeSystem::UpgradeableObject> item = datas.front()->GetObjectByID(objectID);
  if (!item) return nullptr;
  previewObjectHandler = Instantiate(item, transform());
  hasUsedPreview = true;
  isAdditionalObject = true;
  return previewObjectHandler.get();
}

engine::TaskHandle UpgradeableObjectController::UpgradeObjectById(const std::string& objectID, bool isInstant) {
  // A purchase or a rewarded unlock is saved now, so that nothing the slot is doing can lose it.
  if (upgradeableObjectData) {
    upgradeableObjectData->UnlockObjectByID(objectID);
    upgradeableObjectData->SetActiveObjectByID(objectID);
  }
  // A slot that is off stops after the save; the request is neither shown nor queued.
  if (!isActiveAndEnabled()) return {};
  if (isInProgress) {
    // One request is kept, so a later one replaces it; the replaced item's unlock was already
    // requested above.
    pendingUpgrade = PendingUpgrade{objectID, isInstant};
    return {};
  }
  // A fresh request overrides one still waiting, which would otherwise run afterwards and bring
  // back the older item.
  pendingUpgrade.reset();
  return engine::StartSequence(this, CRUpgradeObjectById(objectID, isInstant));
}

void UpgradeableObjectController::RunPendingUpgrade() {
  if (!pendingUpgrade || !isActiveAndEnabled()) return;
  PendingUpgrade next = *pendingUpgrade;
  // Cleared before the start, because the sequence ends by calling this method again and would
  // otherwise repeat the same upgrade without end.
  pendingUpgrade.reset();
  engine::StartSequence(this, CRUpgradeObjectById(next.objectID, next.isInstant));
}

engine::TaskHandle UpgradeableObjectController::PreviewObjectByID(const std::string& objectID, bool isInstant) {
  if (!gameObject()->activeInHierarchy()) return {};
  return engine::StartSequence(this, CRPreviewObjectByID(objectID, isInstant));
}

engine::TaskHandle UpgradeableObjectController::ResetPreviewState(bool isInstant) {
  if (!transform()->root()->gameObject()->activeSelf() || !gameObject()->activeInHierarchy()) return {};
  return engine::StartSequence(this, CRResetPreviewState(isInstant));
}

// The id is taken by value because the coroutine can outlive the caller's string, and a reference
// could dangle after the first wait.
engine::Task<> UpgradeableObjectController::CRUpgradeObjectById(std::string objectID, bool isInstant) {
  if (isInProgress) co_return;
  {
    // The block ends before RunPendingUpgrade, whose sequence would return at once if isInProgress
    // were still true.
    BusyScope busy(this);
    if (syncOnly) co_await engine::Delay(kSyncDelay);
    if (upgradeableObjectData) {
      // Repeats the save of UpgradeObjectById, since another item may have been made active during
      // the delay or while the request was queued, and InstantiateActiveObject shows whichever is
      // active now.
      upgradeableObjectData->UnlockObjectByID(objectID);
      upgradeableObjectData->SetActiveObjectByID(objectID);
    }
    hasUsedPreview = false;
    DestroyHandler(previewObjectHandler);
    // Destroyed before the new handler is created, since InstantiateActiveObject overwrites this
    // reference and the old handler would be left behind.
    DestroyHandler(activeObjectHandler);
    InstantiateActiveObject();
    // Raised before Appear, so listeners receive the new handler while it is still inactive.
    if (activeObjectHandler) OnObjectUpgraded.Raise(activeObjectHandler.get());
    if (isInstant) {
      if (activeObjectHandler) activeObjectHandler->Appear(0.0f);
      co_await engine::NextFrame();
    } else {
      if (activeObjectHandler) {
        co_await activeObjectHandler->Appear(kAppearDuration);
      } else {
        co_await engine::NextFrame();
      }
      co_await engine::NextFrame();
    }
    if (activeObjectHandler) activeObjectHandler->gameObject()->SetActive(false);
  }
  RunPendingUpgrade();
}

engine::Task<> UpgradeableObjectController::CRPreviewObjectByID(std::string objectID, bool isInstant) {
  if (isInProgress) co_return;
  {
    BusyScope busy(this);
    DestroyHandler(previewObjectHandler);
    // The worn item's handler is kept through the preview, because the reset compares the two
    // items and calls Appear on it.
    if (activeObjectHandler) activeObjectHandler->Disappear(0.0f);
    InstantiatePreviewObject(objectID, false);
    if (previewObjectHandler) OnObjectPreviewed.Raise(previewObjectHandler.get());
    if (isInstant) {
      if (previewObjectHandler) previewObjectHandler->Appear(0.0f);
    } else if (previewObjectHandler) {
      co_await previewObjectHandler->Appear(kAppearDuration);
    } else {
      co_await engine::NextFrame();
    }
  }
  RunPendingUpgrade();
}

engine::Task<> UpgradeableObjectController::CRResetPreviewState(bool) {
  if (hasUsedPreview) {
    // Cleared first, so a second reset does nothing but wait for the end of the frame.
    hasUsedPreview = false;
    // Items are compared by identity. Trying on the item already worn needs no transition, so
    // Appear gets 0; a missing handler on either side counts as a different item.
    bool sameItem = previewObjectHandler && activeObjectHandler &&
                    previewObjectHandler->UpgradeableObject() == activeObjectHandler->UpgradeableObject();
    float duration = sameItem ? 0.0f : kAppearDuration;
    DestroyHandler(previewObjectHandler);
    if (activeObjectHandler) {
      activeObjectHandler->Appear(duration);
      OnObjectPreviewReset.Raise(activeObjectHandler.get());
      DestroyHandler(activeObjectHandler);
    }
    InstantiateActiveObject();
  }
  co_await engine::EndOfFrame();
}

void UpgradeableObjectController::Reset() { activeObjectHandler = nullptr; }

void UpgradeableObjectController::SetLayer() {
  if (isTattooController && layeredObject) layeredObject->SetLayer(tattooLayer.value);
}

bool UpgradeableObjectController::CanUpgrade() const { return upgradeableObjectData && upgradeableObjectData->CanUpgrade(); }

bool UpgradeableObjectController::HasNewUpgrade() const {
  return upgradeableObjectData && upgradeableObjectData->CanAfford();
}

void UpgradeableObjectController::DisableUpgradeCameras() {
  // CRInit can use the base object as the active one, so the same handler may get the call twice.
  for (UpgradeableObjectHandler* handler : {baseObjectHandler.get(), previewObjectHandler.get(), activeObjectHandler.get()}) {
    if (handler) handler->SetVirtualCameraState(false);
  }
}

void UpgradeableObjectController::SetReferences() {
  if (upgradeableObjectData) {
    std::string wanted = "UpgradeableObjectController_" + upgradeableObjectData->dataId;
    // Renamed just when the name differs, so repeated calls leave the object alone; a dataId of
    // "hats" gives "UpgradeableObjectController_hats".
    if (gameObject()->name() != wanted) gameObject()->SetName(wanted);
  }
  // A camera or target that is already set is kept, and the searches fill in just what is missing.
  if (!upgradeableObjectCamera) upgradeableObjectCamera = GetComponentInChildren<engine::VirtualCamera>();
  if (!lookAtTarget) {
    for (engine::Transform* t : GetComponentsInChildren<engine::Transform>(true)) {
      if (t->gameObject()->name() == "LookAtTarget") {
        lookAtTarget = t;
        break;
      }
    }
  }
  // When no target was found, a camera that still looks at something has its target set to null.
  if (upgradeableObjectCamera && upgradeableObjectCamera->lookAt() != lookAtTarget.get()) {
    upgradeableObjectCamera->SetLookAt(lookAtTarget.get());
  }
}

}  // namespace RuzaduVaved::UpgradeSystem
