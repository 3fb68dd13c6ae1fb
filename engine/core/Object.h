#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;
class GameObject;
class Transform;
class Prefab;
struct Vector3;
struct Quaternion;

// Shared between an object and every Ref to it; cleared the moment the object is destroyed.
struct LifeToken {
  Object* target = nullptr;
  bool watched = false;  // the engine's destroy watcher wants to hear when it is destroyed
};

// Base of everything the engine owns and names: game objects, components, data assets.
// Copying an object gives the copy an identity of its own.
class Object {
 public:
  Object();
  explicit Object(std::string name);
  Object(const Object& other);
  Object& operator=(const Object& other);
  virtual ~Object();

  int GetInstanceID() const { return instanceId_; }
  const std::string& name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }

  // False from the moment Destroy is called on it.
  bool alive() const { return token_->target != nullptr; }
  const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

  // Marks the object (a game object with its children, or a component) dead now and tears it
  // down at the end of the frame, or after `delaySeconds` of scaled time. Twice is harmless.
  static void Destroy(Object* object, float delaySeconds = 0.0f);
  static void DontDestroyOnLoad(Object* object);

  static GameObject* Instantiate(const Prefab& original, Transform* parent = nullptr, bool worldPositionStays = false);
  static GameObject* Instantiate(const Prefab& original, const Vector3& position, const Quaternion& rotation,
                                 Transform* parent = nullptr);
  static GameObject* Instantiate(GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
  // At a pose, the copy stands there before its awake and enable run.
  static GameObject* Instantiate(GameObject* original, const Vector3& position, const Quaternion& rotation,
                                 Transform* parent = nullptr);
  // Copies the template and returns the component of type T at the copy's root.
  template <class T>
  static T* InstantiateAs(const Prefab& original, Transform* parent = nullptr, bool worldPositionStays = false);

  // Components of type T in the loaded scenes (active objects only unless asked).
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false);
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

 protected:
  friend class Engine;
  void MarkDead() { token_->target = nullptr; }

 private:
  int instanceId_;
  std::string name_;
  std::shared_ptr<LifeToken> token_;
  bool tornDown_ = false;  // its destroy calls have run; memory goes at the end of the pass
};

}  // namespace engine
