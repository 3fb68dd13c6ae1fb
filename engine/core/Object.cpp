/*
 * Gives every object its id and life token, and passes destruction, scene persistence and
 * instantiation on to the current engine. The token is what Ref handles read, so its target must
 * be cleared by the time the object's memory goes.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneData.h"
#include "engine/core/Transform.h"

namespace engine {

// The counter is atomic, so objects built on different threads still get different ids.
static int NextInstanceId() {
  static std::atomic<int> next{1};
  return next++;
}

Object::Object() : instanceId_(NextInstanceId()), token_(std::make_shared<LifeToken>()) { token_->target = this; }

Object::Object(std::string name) : Object() { name_ = std::move(name); }

// Delegating to the default constructor creates a new id and token; with a shared token,
// destroying the copy would empty every Ref to the original.
Object::Object(const Object& other) : Object() { name_ = other.name_; }

// Only the name is taken over. The id and token stay, so existing Refs to this object keep
// working.
Object& Object::operator=(const Object& other) {
  name_ = other.name_;
  return *this;
}

// Refs share ownership of the token, so it can outlive the object. Clearing it here also covers
// objects deleted without going through Destroy.
Object::~Object() { token_->target = nullptr; }

void Object::Destroy(Object* object, float delaySeconds) {
  if (Engine* e = Engine::currentOrNull()) e->Destroy(object, delaySeconds);
}

void Object::DontDestroyOnLoad(Object* object) {
  if (!IsAlive(object)) return;
  GameObject* go = dynamic_cast<GameObject*>(object);
  if (!go) {
    // A component stands for its game object; any other kind of object leaves go null and is
    // ignored.
    if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
  }
  if (!go) return;
  if (go->transform()->parent()) {
    Log::Warning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
    return;
  }
  SceneOperations& scenes = Engine::current().scenes_;
  SceneData& ddol = scenes.DontDestroy();
  if (go->sceneHandle_ == ddol.handle) return;
  scenes.MoveRoot(go, ddol);
}

GameObject* Object::Instantiate(const Prefab& original, Transform* parent, bool worldPositionStays) {
  return Engine::current().InstantiatePrefab(original, parent, worldPositionStays);
}

GameObject* Object::Instantiate(const Prefab& original, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
  return Engine::current().InstantiatePrefab(
      original, parent, false, [&](GameObject& root) { root.transform()->SetPositionAndRotation(position, rotation); });
}

GameObject* Object::Instantiate(GameObject* original, Transform* parent, bool worldPositionStays) {
  return Engine::current().CloneObject(original, parent, worldPositionStays);
}

GameObject* Object::Instantiate(GameObject* original, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
  // The pose goes in as a callback because it must be set before the copy awakes; setting it on
  // the returned object would be too late.
  return Engine::current().CloneObject(original, parent, false, [&](GameObject& root) {
    root.transform()->SetPositionAndRotation(position, rotation);
  });
}

}  // namespace engine
