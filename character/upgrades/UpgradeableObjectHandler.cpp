/*
 * Binds an item record to the object made from its template and passes requests to appear or
 * disappear on to the tweener found beside it. Callers get a tween back in either case, so they
 * need not know whether the template has an animation.
 */
#include "character/upgrades/UpgradeableObjectHandler.h"

#include "character/upgrades/UpgradeableObjectTweenerBase.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace RuzaduVaved::UpgradeSystem {

void UpgradeableObjectHandler::Init(std::shared_ptr<UpgradeSystem::UpgradeableObject> item) {
  upgradeableObject = std::move(item);
  upgradeableObjectTweener = GetComponent<UpgradeableObjectTweenerBase>();
  // The tweener sets its starting state before the event goes out, so listeners of OnInit find the
  // item already bound and prepared.
  if (upgradeableObjectTweener) upgradeableObjectTweener->Init();
  OnInit.Raise();
}

engine::Tween UpgradeableObjectHandler::Appear(float duration) {
  if (upgradeableObjectTweener) return upgradeableObjectTweener->Appear(duration);
  return engine::Tweens::Sequence();
}

engine::Tween UpgradeableObjectHandler::Disappear(float duration) {
  if (upgradeableObjectTweener) return upgradeableObjectTweener->Disappear(duration);
  return engine::Tweens::Sequence();
}

// Destroys the whole game object, so the tweener beside this component goes with it.
void UpgradeableObjectHandler::DestroySelf() { engine::Object::Destroy(gameObject()); }

void UpgradeableObjectHandler::SetVirtualCameraState(bool isEnabled) {
  if (virtualCamera) virtualCamera->SetEnabled(isEnabled);
}

}  // namespace RuzaduVaved::UpgradeSystem
