#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "character/upgrades/UpgradeableObject.h"
#include "engine/async/Task.h"
#include "engine/async/TaskHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class VirtualCamera;
}  // namespace engine

namespace RuzaduVaved::UpgradeSystem {

class UpgradeableObjectData;
class UpgradeableObjectHandler;

// One outfit slot of a character, bound to one category: it builds the worn item from its
// template (kept hidden; the slot kinds show it on the character's own renderers), shows a
// preview and takes it back, and carries out upgrades. One upgrade or preview runs at a time.
class UpgradeableObjectController : public engine::Behaviour {
 public:
  // Further categories that this slot's tab offers; the place controller at position i shows
  // the category at position i.
  struct AdditionalUpgradeObjectsData {
    std::vector<engine::Ref<UpgradeSystem::UpgradeableObjectData>> upgradeableObjectDatas;
    std::vector<engine::Ref<UpgradeableObjectController>> placeControllers;
  };

  static constexpr float kSyncDelay = 0.1f;
  static constexpr float kAppearDuration = 0.2f;

  // Editor data.
  AdditionalUpgradeObjectsData additionalUpgradeObjectsData;
  bool keepBaseObjectActive = false;
  engine::Ref<UpgradeSystem::UpgradeableObjectData> upgradeableObjectData;
  engine::Ref<engine::VirtualCamera> upgradeableObjectCamera;
  engine::Ref<engine::Transform> lookAtTarget;
  bool isActive = true;
  bool syncOnly = true;
  bool canBeRemoved = false;
  bool isTattooController = false;
  bool isHelmet = false;
  engine::LayerMask tattooLayer = 0;
  engine::Ref<engine::GameObject> layeredObject;

  engine::Event<UpgradeableObjectHandler*> OnObjectPreviewed;
  engine::Event<UpgradeableObjectHandler*> OnObjectUpgraded;
  engine::Event<UpgradeableObjectHandler*> OnObjectPreviewReset;

  UpgradeSystem::UpgradeableObjectData* UpgradeableObjectData() const { return upgradeableObjectData.get(); }
  engine::VirtualCamera* UpgradeableObjectCamera() const { return upgradeableObjectCamera.get(); }
  engine::Transform* LookAtTarget() const { return lookAtTarget.get(); }
  UpgradeableObjectHandler* BaseObjectHandler() const { return baseObjectHandler.get(); }
  UpgradeableObjectHandler* ActiveObjectHandler() const { return activeObjectHandler.get(); }
  UpgradeableObjectHandler* PreviewObjectHandler() const { return previewObjectHandler.get(); }
  bool IsHelmet() const { return isHelmet; }
  bool IsTattooController() const { return isTattooController; }
  bool CanBeRemoved() const { return canBeRemoved; }
  bool HasUsedPreview() const { return hasUsedPreview; }
  bool IsInProgress() const { return isInProgress; }
  const std::string& CurrentObjectID() const { return currentObjectID; }
  bool IsActive() const { return isActive; }
  void IsActive(bool value) { isActive = value; }

  // The first item handler on this object or its active descendants, kept as the base object.
  UpgradeableObjectHandler* GetBaseObject();
  // Saves the item as owned and worn at once, whatever the slot is doing; an active and
  // enabled slot then shows it, right away or, while a preview or an upgrade runs, when that
  // ends (the last such request waits, with an empty handle).
  engine::TaskHandle UpgradeObjectById(const std::string& objectID, bool isInstant);
  // Dropped while a preview or an upgrade runs, and on an inactive slot.
  engine::TaskHandle PreviewObjectByID(const std::string& objectID, bool isInstant);
  // Takes the preview back; nothing while the character's root is inactive.
  engine::TaskHandle ResetPreviewState(bool isInstant);
  bool CanUpgrade() const;
  bool HasNewUpgrade() const;
  void DisableUpgradeCameras();
  // Authoring: names the object after its category and finds its camera and look-at target.
  void SetReferences();

  virtual void Init();
  virtual void SetLayer();
  virtual engine::Task<> CRInit();
  virtual UpgradeableObjectHandler* InstantiateActiveObject();
  virtual UpgradeableObjectHandler* InstantiatePreviewObject(std::string objectID, bool isInstant);
  virtual UpgradeableObjectHandler* InstantiateAdditionalActiveObject();
  virtual UpgradeableObjectHandler* InstantiateAdditionalPreviewObject(std::string objectID, bool isInstant);
  virtual engine::Task<> CRResetPreviewState(bool isInstant);
  // Forgets the worn item's handler without destroying it.
  virtual void Reset();

  engine::Task<> CRUpgradeObjectById(std::string objectID, bool isInstant);
  engine::Task<> CRPreviewObjectByID(std::string objectID, bool isInstant);

 protected:
  void Awake() override;
  void OnEnable() override;

  // Makes `item`'s template a child of `parent` keeping its world pose; null (logged) when the
  // template makes no item handler.
  UpgradeableObjectHandler* Instantiate(const std::shared_ptr<UpgradeSystem::UpgradeableObject>& item, engine::Transform* parent);
  void DestroyHandler(engine::Ref<UpgradeableObjectHandler>& handler);

  engine::Ref<UpgradeableObjectHandler> baseObjectHandler;
  engine::Ref<UpgradeableObjectHandler> activeObjectHandler;
  engine::Ref<UpgradeableObjectHandler> previewObjectHandler;
  bool hasUsedPreview = false;
  bool isInProgress = false;
  bool isAdditionalObject = false;
  std::string currentObjectID;
  std::shared_ptr<UpgradeSystem::UpgradeableObject> targetObject;
  int findActiveIndex = -1;

 private:
  struct PendingUpgrade {
    std::string objectID;
    bool isInstant = false;
  };
  // Clears the busy flag however the sequence ends, cut short included.
  class BusyScope;
  void RunPendingUpgrade();

  std::optional<PendingUpgrade> pendingUpgrade;
};

}  // namespace RuzaduVaved::UpgradeSystem
