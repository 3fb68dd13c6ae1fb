#pragma once

#include <memory>
#include <string>
#include <vector>

#include "character/upgrades/UpgradeableObject.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class VirtualCamera;
}  // namespace engine

namespace RuzaduVaved::UpgradeSystem {

class UpgradeableObjectTweenerBase;

// The root of an item template: the item it shows, and its tweener, which brings it in and
// takes it away.
class UpgradeableObjectHandler : public engine::Behaviour {
 public:
  // Editor data: the id of the item the template shows.
  std::string objectID;
  engine::Ref<engine::GameObject> visualRoot;
  engine::Ref<engine::VirtualCamera> virtualCamera;

  engine::Ref<UpgradeableObjectTweenerBase> upgradeableObjectTweener;
  std::vector<engine::Ref<engine::VirtualCamera>> openedCameras;
  std::shared_ptr<UpgradeSystem::UpgradeableObject> upgradeableObject;

  engine::Event<> OnInit;

  engine::GameObject* VisualRoot() const { return visualRoot.get(); }
  const std::string& ObjectID() const { return objectID; }
  const std::shared_ptr<UpgradeSystem::UpgradeableObject>& UpgradeableObject() const { return upgradeableObject; }

  // Binds the item and readies the tweener on the same object.
  void Init(std::shared_ptr<UpgradeSystem::UpgradeableObject> item);
  // The tweener's tweens; without one, an empty sequence.
  engine::Tween Appear(float duration);
  engine::Tween Disappear(float duration);
  void DestroySelf();
  void SetVirtualCameraState(bool isEnabled);
};

}  // namespace RuzaduVaved::UpgradeSystem
