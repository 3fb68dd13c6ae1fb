#pragma once

// Engine-side state of the 3D components, shared by the world and the components' sources.

#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/HandlerDelivery.h"
#include "engine/physics/ICollisionHandler.h"
#include "engine/physics/ITriggerHandler.h"

namespace engine {

class Collider;
class Rigidbody;
class Joint;
class Transform;

namespace physics_detail {

// What a Bullet collision object stands for (its user index; the user pointer is the component).
enum ObjectKind : int { kNone = 0, kStandaloneCollider = 1, kBodyCompound = 2 };

// A world pose as last read from or written to a transform, to notice moves by game code.
struct Pose {
  Vector3 position;
  Quaternion rotation;
  bool valid = false;
  bool Same(Vector3 p, Quaternion q) const {
    return valid && p.x == position.x && p.y == position.y && p.z == position.z && q.x == rotation.x &&
           q.y == rotation.y && q.z == rotation.z && q.w == rotation.w;
  }
};

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform ToBt(Vector3 p, Quaternion q) { return btTransform(ToBt(q), ToBt(p)); }

struct ColliderState {
  std::unique_ptr<btCollisionShape> shape;
  // Own collision object of a static collider or of a trigger (also one that rides a body).
  std::unique_ptr<btCollisionObject> object;
  Rigidbody* body = nullptr;  // attached body
  int childIndex = -1;        // in the body's compound
  bool inWorld = false;       // own object added to the world
  bool pending = false;       // attachment to be worked out at the next sync
  bool shapeDirty = true;
  Vector3 builtScale;
  Pose pose;             // collider frame in the world, standalone colliders
  btTransform relative;  // collider frame in the body frame, compound children
  Transform* parent = nullptr;
  int layer = 0;
  // Handlers of the objects its events go to (its own, its body's).
  std::array<HandlerList<ITriggerHandler>, 2> triggerHandlers;
  std::array<HandlerList<ICollisionHandler>, 2> collisionHandlers;
};

struct BodyState {
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btEmptyShape> empty;  // the body's shape while it has no solid collider
  bool wasActive = true;
  bool direct = false;  // the body's shape is its one collider's shape, not the compound
  std::vector<Collider*> solids;  // compound children, in child order
  std::vector<Collider*> triggers;
  std::vector<Joint*> joints;  // joints that use this body, on either end
  Vector3 com;                 // resolved centre of mass, object space
  bool inWorld = false;
  bool compoundDirty = true;
  bool massDirty = true;
  bool flagsDirty = true;
  float dampingStep = 0.0f;  // fixed step the damping was worked out for
  Pose pose;                 // object pose as last synced
  Vector3 scale;             // object's world scale at that sync
  Transform* parent = nullptr;
  int layer = 0;
  bool hasMovePosition = false;
  bool hasMoveRotation = false;
  Vector3 movePosition;
  Quaternion moveRotation;
};

}  // namespace physics_detail
}  // namespace engine
