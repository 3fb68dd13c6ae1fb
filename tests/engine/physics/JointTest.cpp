/*
 * Builds bodies held by joints, lets them run for a fixed number of steps and checks where they
 * end up. A joint without a connected body holds its object to the world; one with a connected
 * body ties the two together. Expected positions come from simple statics and geometry, such as
 * weight against spring stretch or the sine of a limit angle. Tolerances leave room for the solver
 * to give a little.
 */
#include <gtest/gtest.h>

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/IJointBreakHandler.h"
#include "engine/physics/SpringJoint.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using duz::test::PhysicsTest;

namespace {

using JointTest = PhysicsTest;

// Keeps every reported force, so that a test can tell one break from several.
class BreakListener : public Behaviour, public IJointBreakHandler {
 public:
  std::vector<float> breaks;
  void OnJointBreak(float breakForce) override { breaks.push_back(breakForce); }
};

TEST_F(JointTest, FixedJointHoldsAgainstGravityUntilItBreaks) {
  GameObject* held = Box("held", {0, 2, 0});
  Body(held);
  held->AddComponent<FixedJoint>();
  GameObject* weak = Box("weak", {3, 2, 0});
  Body(weak);
  auto* listener = weak->AddComponent<BreakListener>();
  // The limit is below the weight, so holding the box still is already too much for the joint.
  weak->AddComponent<FixedJoint>()->SetBreakForce(2.0f);  // it weighs 9.81 N
  Steps(50);
  EXPECT_NEAR(held->transform()->position().y, 2.0f, 0.01f);
  ASSERT_EQ(listener->breaks.size(), 1u);
  // The handler is given the limit that was set, not the load that broke the joint.
  EXPECT_FLOAT_EQ(listener->breaks[0], 2.0f);
  EXPECT_EQ(weak->GetComponent<FixedJoint>(), nullptr) << "a broken joint goes";
  EXPECT_LT(weak->transform()->position().y, 0.0f);
}

TEST_F(JointTest, FixedJointToABodyCarriesIt) {
  GameObject* base = Box("base", {0, 5, 0});
  Rigidbody* baseBody = Body(base, false, false);
  GameObject* rider = Box("rider", {0, 6, 0});
  Body(rider, false, false);
  rider->AddComponent<FixedJoint>()->SetConnectedBody(baseBody);
  // The push acts on the base, away from the common centre of mass, so the pair turns as well as
  // drifts.
  baseBody->SetVelocity({2, 0, 0});
  Steps(25);
  // Measured in the base's own frame, where the rider must stay at (0, 1, 0) however the pair has
  // turned.
  Vector3 offset = base->transform()->InverseTransformPoint(rider->transform()->position());
  EXPECT_NEAR(offset.x, 0.0f, 0.02f);
  EXPECT_NEAR(offset.y, 1.0f, 0.02f);
  EXPECT_LT(Quaternion::Angle(rider->transform()->rotation(), base->transform()->rotation()), 1.0f);
  EXPECT_GT(base->transform()->position().x, 0.4f);
}

// A 2-long bar from the origin along +x, hinged at the origin about z, falls under gravity.
class HingeTest : public PhysicsTest {
 protected:
  // The members are initialised in this order, and each one uses those before it, so they must not
  // be rearranged.
  GameObject* bar = Box("bar", {1, 0, 0}, {2, 0.2f, 0.2f});
  Rigidbody* body = Body(bar);
  HingeJoint* hinge = bar->AddComponent<HingeJoint>();
  HingeTest() {
    // The anchor is in the bar's local space: its centre is at x = 1, so -1 is the end at the
    // origin.
    hinge->SetAnchor({-1, 0, 0});
    hinge->SetAxis({0, 0, 1});
  }
};

TEST_F(HingeTest, SwingsAboutTheAnchor) {
  Steps(25);
  float reach = Vector3::Distance(bar->transform()->position(), Vector3::zero());
  EXPECT_NEAR(reach, 1.0f, 0.01f) << "the centre stays on its circle";
  EXPECT_LT(bar->transform()->position().y, -0.3f);
  // The size is compared without the sign, so the test does not depend on which way round counts
  // as positive.
  EXPECT_GT(std::fabs(hinge->angle()), 20.0f);
}

TEST_F(HingeTest, LimitsStopTheSwing) {
  hinge->SetUseLimits(true);
  hinge->SetLimits({-20.0f, 20.0f});
  Steps(100);
  EXPECT_LT(std::fabs(hinge->angle()), 22.0f);
  float drop = -bar->transform()->position().y;
  // The centre is 1 from the hinge, so resting on the 20 degree limit puts it sin(20°), about
  // 0.342, lower.
  EXPECT_NEAR(drop, std::sin(20.0f * Mathf::Deg2Rad), 0.05f);
}

TEST_F(HingeTest, MotorDrivesAtItsSpeed) {
  // Without gravity the motor has no load that varies with the angle, so the speed can settle.
  body->SetUseGravity(false);
  hinge->SetUseMotor(true);
  hinge->SetMotor({90.0f, 1000.0f});
  Steps(50);
  // The motor is set in degrees per second and the body reports radians, so 90 becomes about
  // 1.571.
  EXPECT_NEAR(std::fabs(body->angularVelocity().z), 90.0f * Mathf::Deg2Rad, 0.05f);
  // One second at 90 degrees per second; the margin covers the start from rest.
  EXPECT_NEAR(std::fabs(hinge->angle()), 90.0f, 6.0f);
}

TEST_F(JointTest, SpringPullsTowardsTheAnchorOutsideItsRange) {
  GameObject* weight = Ball("weight", {0, -3, 0}, 0.2f);
  Body(weight);
  auto* spring = weight->AddComponent<SpringJoint>();
  // With no connected body this point is in world space, the origin.
  spring->SetConnectedAnchor(Vector3::zero());
  spring->SetSpring(40.0f);
  spring->SetDamper(8.0f);
  spring->SetMaxDistance(1.0f);
  // Five seconds give the damper time to stop the bouncing, so that the balance of forces can be
  // read off.
  Steps(250);
  // Hanging still, the spring carries the weight: 40 N/m x stretch = 9.81 N.
  EXPECT_NEAR(weight->transform()->position().y, -1.0f - 9.81f / 40.0f, 0.02f);

  // Gravity is off and the distance of 0.5 is under the maximum of 1, so any movement could come
  // only from the spring.
  GameObject* slack = Ball("slack", {5, -0.5f, 0}, 0.2f);
  Body(slack, false, false);
  auto* loose = slack->AddComponent<SpringJoint>();
  loose->SetConnectedAnchor({5, 0, 0});
  loose->SetMaxDistance(1.0f);
  Steps(20);
  EXPECT_FLOAT_EQ(slack->transform()->position().y, -0.5f) << "inside the range: no force";
}

TEST_F(JointTest, CharacterJointLimitsTheSwing) {
  // Hangs a bone 2 long from (x, 0, 0), with the twist axis along its length and the same limit
  // for both swings, then knocks it sideways at 6 units per second.
  auto hang = [&](const char* name, float x, float swing) {
    GameObject* bone = Box(name, {x, -1, 0}, {0.2f, 2, 0.2f});
    Rigidbody* rb = Body(bone);
    auto* joint = bone->AddComponent<CharacterJoint>();
    joint->SetAnchor({0, 1, 0});
    joint->SetAxis({0, 1, 0});
    joint->SetSwingAxis({0, 0, 1});
    joint->SetSwing1Limit(swing);
    joint->SetSwing2Limit(swing);
    rb->SetVelocity({6, 0, 0});
    return bone;
  };
  GameObject* tight = hang("tight", 0.0f, 20.0f);
  // Placed 4 away, so that the swinging bones cannot hit each other.
  GameObject* loose = hang("loose", 4.0f, 170.0f);
  float tightest = 0.0f, loosest = 0.0f;
  for (int i = 0; i < 40; ++i) {
    Steps(1);
    // The largest angle is kept over all steps, because a swing may pass its limit and be back by
    // the end.
    tightest = std::max(tightest, Vector3::Angle(Vector3::down(), tight->transform()->up() * -1.0f));
    loosest = std::max(loosest, Vector3::Angle(Vector3::down(), loose->transform()->up() * -1.0f));
  }
  EXPECT_LT(tightest, 26.0f);
  EXPECT_GT(loosest, 45.0f);
  EXPECT_NEAR(Vector3::Distance(tight->transform()->TransformPoint({0, 1, 0}), {0, 0, 0}), 0.0f, 0.05f);
}

TEST_F(JointTest, ConfigurableSlerpDriveTurnsToTheTarget) {
  GameObject* go = Box("driven", {0, 0, 0});
  Body(go, false, false);
  auto* joint = go->AddComponent<ConfigurableJoint>();
  // The position is locked, so the drive can turn the box but not carry it away.
  joint->xMotion = joint->yMotion = joint->zMotion = ConfigurableJointMotion::Locked;
  joint->slerpDrive.positionSpring = 50.0f;
  joint->slerpDrive.positionDamper = 5.0f;
  Quaternion target = Quaternion::Euler(40, 0, 0);
  joint->SetTargetRotation(target);
  Steps(150);
  EXPECT_LT(Quaternion::Angle(go->transform()->rotation(), target), 2.0f);
  EXPECT_NEAR(go->transform()->position().magnitude(), 0.0f, 0.01f);

  // The target changes while the joint is live, so the drive must pick it up without the joint
  // being made again.
  joint->SetTargetRotation(Quaternion::Euler(0, -30, 20));
  Steps(150);
  EXPECT_LT(Quaternion::Angle(go->transform()->rotation(), Quaternion::Euler(0, -30, 20)), 2.0f);
}

TEST_F(JointTest, ConfigurableAxisLocksAndLimits) {
  GameObject* go = Box("slider", {0, 0, 0});
  Rigidbody* rb = Body(go, false, false);
  auto* joint = go->AddComponent<ConfigurableJoint>();
  joint->xMotion = ConfigurableJointMotion::Limited;
  joint->linearLimit = 0.5f;
  joint->yMotion = joint->zMotion = ConfigurableJointMotion::Locked;
  joint->angularXMotion = joint->angularYMotion = joint->angularZMotion = ConfigurableJointMotion::Locked;
  // Pushes equally along x and y: x is stopped at its limit of 0.5, while y must not give at all.
  rb->SetVelocity({3, 3, 0});
  Steps(50);
  EXPECT_NEAR(go->transform()->position().x, 0.5f, 0.05f);
  EXPECT_NEAR(go->transform()->position().y, 0.0f, 0.01f);
}

}  // namespace
