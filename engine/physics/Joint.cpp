/*
 * Keeps a joint's settings and tells the PhysicsWorld when the joint is enabled, disabled, changed
 * or broken. Each setter stores its value before calling Changed, so the world finds the new one.
 * The Bullet constraint is not touched here.
 */
#include "engine/physics/Joint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Joint::Joint(const Joint& other) = default;
Joint::~Joint() = default;

void Joint::OnEnable() { PhysicsWorld::Get().Enable(this); }

void Joint::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->Disable(this);
}

void Joint::Changed() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->JointChanged(this);
}

void Joint::Break() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->JointBroke(this);
}

// The copied reference still names the original's body, so it goes through the clone map.
void Joint::OnCloned(const CloneMap& map) { connectedBody_ = map.Remap(connectedBody_.raw()); }

Vector3 Joint::secondaryAxis() const { return Vector3::up(); }

void Joint::SetConnectedBody(Rigidbody* body) {
  connectedBody_ = body;
  Changed();
}

void Joint::SetAnchor(Vector3 v) {
  anchor_ = v;
  Changed();
}

void Joint::SetConnectedAnchor(Vector3 v) {
  connectedAnchor_ = v;
  // Automatic configuration goes off so that it cannot replace the anchor given here.
  autoConfigureConnectedAnchor_ = false;
  Changed();
}

void Joint::SetAutoConfigureConnectedAnchor(bool value) {
  autoConfigureConnectedAnchor_ = value;
  Changed();
}

void Joint::SetAxis(Vector3 v) {
  axis_ = v;
  Changed();
}

void Joint::SetBreakForce(float v) {
  breakForce_ = v;
  Changed();
}

void Joint::SetBreakTorque(float v) {
  breakTorque_ = v;
  Changed();
}

void Joint::SetEnableCollision(bool value) {
  enableCollision_ = value;
  Changed();
}

}  // namespace engine
