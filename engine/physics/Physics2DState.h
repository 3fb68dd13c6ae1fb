#pragma once

// Engine-side state of the 2D components, shared by the 2D world and the components' sources.

#include <box2d/box2d.h>

#include <array>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/HandlerDelivery.h"
#include "engine/physics/ICollisionHandler2D.h"
#include "engine/physics/ITriggerHandler2D.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

namespace physics_detail {

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

// The angle about z, in radians, of a rotation.
inline float AngleAboutZ(const Quaternion& q) { return q.eulerAngles().z * Mathf::Deg2Rad; }

// A 2D pose as last read from or written to a transform. Two poses are the same when the
// position's x and y and the angle about z are; the rotation is kept so that an unchanged one
// needs no angle worked out.
struct Pose2D {
  Vector3 position;
  Quaternion rotation;
  bool valid = false;
  float angle() const { return AngleAboutZ(rotation); }
  // Whether (p, q) is this pose; a rotation that differs only in what does not change the angle
  // is taken in.
  bool Same(Vector3 p, const Quaternion& q) {
    if (!valid || p.x != position.x || p.y != position.y) return false;
    if (q.x == rotation.x && q.y == rotation.y && q.z == rotation.z && q.w == rotation.w) return true;
    if (AngleAboutZ(q) != angle()) return false;
    rotation = q;
    return true;
  }
};

struct Collider2DState {
  b2Body* own = nullptr;  // the static body of a collider without a Rigidbody2D
  std::vector<b2Fixture*> fixtures;
  Rigidbody2D* body = nullptr;
  b2Transform relative;  // pose in the body, for colliders on a body
  bool pending = false;
  bool shapeDirty = true;
  Vector3 builtScale;
  Pose2D pose;
  Transform* parent = nullptr;
  int layer = 0;
  // Handlers of the objects its events go to (its own, its body's).
  std::array<HandlerList<ITriggerHandler2D>, 2> triggerHandlers;
  std::array<HandlerList<ICollisionHandler2D>, 2> collisionHandlers;
};

struct Body2DState {
  b2Body* body = nullptr;
  std::vector<Collider2D*> colliders;
  Pose2D pose;
  bool wasAwake = true;
  bool hasMovePosition = false;
  bool hasMoveRotation = false;
  Vector2 movePosition;
  float moveRotation = 0.0f;
  bool restoreVelocity = false;  // a kinematic move ran by velocity for one step
  b2Vec2 savedVelocity;
  float savedAngular = 0.0f;
};

}  // namespace physics_detail
}  // namespace engine
