#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

class btTypedConstraint;
class btRigidBody;
class btTransform;

namespace engine {

// A link between the Rigidbody on this object and a connected body (null: a fixed point in the
// world). Anchors are in each body's local space (the connected anchor in world space when
// there is no connected body); axis is in this object's local space. A joint whose load passes
// its break force or torque breaks: IJointBreakHandler hears it after the step and the joint
// component is destroyed.
class Joint : public Behaviour {
 public:
  Joint() = default;
  Joint(const Joint& other);
  ~Joint() override;

  Rigidbody* connectedBody() const { return connectedBody_.get(); }
  void SetConnectedBody(Rigidbody* body);
  Vector3 anchor() const { return anchor_; }
  void SetAnchor(Vector3 v);
  Vector3 connectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(Vector3 v);
  bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
  void SetAutoConfigureConnectedAnchor(bool value);
  Vector3 axis() const { return axis_; }
  void SetAxis(Vector3 v);
  float breakForce() const { return breakForce_; }
  void SetBreakForce(float v);
  float breakTorque() const { return breakTorque_; }
  void SetBreakTorque(float v);
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool value);

  void OnCloned(const CloneMap& map) override;

  btTypedConstraint* constraint() const { return constraint_.get(); }
  bool broken() const { return broken_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Changed();

  // The constraint for the two bodies with the joint frames in each (x = axis, y = the
  // secondary axis); null when the joint works by forces instead.
  virtual std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                              const btTransform& frameB) = 0;
  // The joint frame's second axis in this object's local space.
  virtual Vector3 secondaryAxis() const;
  // Runs before every step while the joint is built (for joints that apply forces).
  virtual void BeforeStep(float dt) { (void)dt; }
  // A force-driven joint that went past its limit.
  void Break();

 private:
  friend class PhysicsWorld;
  Ref<Rigidbody> connectedBody_;
  Vector3 anchor_;
  Vector3 connectedAnchor_;
  bool autoConfigureConnectedAnchor_ = true;
  Vector3 axis_ = Vector3::right();
  float breakForce_ = Mathf::Infinity;
  float breakTorque_ = Mathf::Infinity;
  bool enableCollision_ = false;
  Detached<btTypedConstraint> constraint_;
  bool built_ = false;
  bool broken_ = false;
  bool inList_ = false;
};

}  // namespace engine
