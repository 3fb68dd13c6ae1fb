/*
 * Acts as a spring by applying forces to the bodies before a step, not through a Bullet
 * constraint. Anchor distance outside the allowed range becomes a stretch, the stretch and the
 * anchors' relative speed become one force, and that force either breaks the joint or goes to both
 * bodies in opposite directions.
 */
#include "engine/physics/SpringJoint.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsState.h"

namespace engine {

SpringJoint::SpringJoint(const SpringJoint& other) = default;
SpringJoint::~SpringJoint() = default;

using namespace physics_detail;

std::unique_ptr<btTypedConstraint> SpringJoint::CreateConstraint(btRigidBody&, btRigidBody&, const btTransform&,
                                                                 const btTransform&) {
  return nullptr;
}

void SpringJoint::BeforeStep(float dt) {
  (void)dt;
  Rigidbody* own = GetComponent<Rigidbody>();
  Rigidbody* other = connectedBody();
  if (!own || !own->state()) return;
  btRigidBody* a = own->state()->body.get();
  btRigidBody* b = other && other->state() ? other->state()->body.get() : nullptr;
  Vector3 pa = transform()->TransformPoint(anchor());
  // Without a connected body the connected anchor is used as a world position.
  Vector3 pb = other ? other->transform()->TransformPoint(connectedAnchor()) : connectedAnchor();
  Vector3 d = pb - pa;
  float distance = d.magnitude();
  // Anchors this close give no usable direction, and the division below would blow up.
  if (distance < 1e-6f) return;
  float stretch = 0.0f;
  if (distance > maxDistance_) stretch = distance - maxDistance_;
  // With a range of 1 to 3, distance 4 gives +1 and pulls, while 0.5 gives -0.5 and pushes apart.
  if (distance < minDistance_) stretch = distance - minDistance_;
  if (stretch == 0.0f) return;
  Vector3 n = d / distance;
  btVector3 ra = ToBt(pa) - a->getCenterOfMassPosition();
  Vector3 va = own->isKinematic() ? Vector3::zero() : FromBt(a->getVelocityInLocalPoint(ra));
  Vector3 vb;
  btVector3 rb;
  if (b) {
    rb = ToBt(pb) - b->getCenterOfMassPosition();
    if (!other->isKinematic()) vb = FromBt(b->getVelocityInLocalPoint(rb));
  }
  // The direction runs from this body to the other, so anchors moving apart add to the pull.
  float force = spring_ * stretch + damper_ * Vector3::Dot(vb - va, n);
  if (std::fabs(force) > breakForce()) {
    Break();
    return;
  }
  btVector3 f = ToBt(n * force);
  if (!own->isKinematic()) {
    a->applyForce(f, ra);
    a->activate(true);
  }
  if (b && !other->isKinematic()) {
    b->applyForce(-f, rb);
    b->activate(true);
  }
}

}  // namespace engine
