/*
 * Checks how bodies move: gravity, force modes, explosions, drag, sleep, constraints, kinematic
 * motion, bounce and centre of mass. Each test builds a few balls or boxes, applies one influence,
 * advances by fixed steps and compares the result with a value worked out by hand. Gravity is
 * switched off where it would blur the influence under test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicMaterial.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using duz::test::PhysicsTest;

namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, FallsUnderGravityForOneSecond) {
  GameObject* ball = Ball("ball", Vector3::zero());
  Body(ball);
  Steps(50);
  // Stepped integration is off by up to g·dt·t against the closed form -g t²/2.
  float g = 9.81f;
  // Velocity gains the same amount in each step, so it ends at -g almost exactly. Position sums
  // stepped velocities, and so it gets the tolerance of 9.81 * 0.02 = 0.196.
  EXPECT_NEAR(ball->transform()->position().y, -0.5f * g, g * kStep * 1.0f);
  EXPECT_NEAR(ball->GetComponent<Rigidbody>()->velocity().y, -g, 1e-3f);
  EXPECT_NEAR(ball->transform()->position().x, 0.0f, 1e-6f);
}

TEST_F(RigidbodyTest, GravityAndTimeScaleSetTheFall) {
  Physics::SetGravity({0, -2, 0});
  EXPECT_EQ(Physics::gravity(), Vector3(0, -2, 0));
  GameObject* ball = Ball("ball", Vector3::zero());
  Rigidbody* rb = Body(ball);
  ctx.SetTimeScale(0.5f);
  ctx.Seconds(1.0f, kStep);  // half a second of game time: 25 fixed steps
  // Half a second at -2 gives -1.
  EXPECT_NEAR(rb->velocity().y, -2.0f * 0.5f, 1e-3f);
  Physics::SetGravity(Vector3::zero());
  ctx.Seconds(1.0f, kStep);
  // Without gravity the body must keep the speed it had, neither stopping nor gaining any.
  EXPECT_NEAR(rb->velocity().y, -1.0f, 1e-3f);
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityAsTheyShould) {
  const float mass = 2.0f;
  const Vector3 push(10.0f, 0.0f, 0.0f);
  // Force and Acceleration are spread over the step, the other two act in full, and mass counts
  // for Force and Impulse. A push of 10 on mass 2 gives 10 * 0.02 / 2 = 0.1, then 0.2, 5 and 10.
  struct Case {
    ForceMode mode;
    float afterStep;
  } cases[] = {
      {ForceMode::Force, push.x * kStep / mass},
      {ForceMode::Acceleration, push.x * kStep},
      {ForceMode::Impulse, push.x / mass},
      {ForceMode::VelocityChange, push.x},
  };
  for (const Case& c : cases) {
    GameObject* go = Ball("b", Vector3::zero());
    Rigidbody* rb = Body(go, false, false);
    rb->SetMass(mass);
    rb->AddForce(push, c.mode);
    Steps(1);
    EXPECT_NEAR(rb->velocity().x, c.afterStep, 1e-4f) << static_cast<int>(c.mode);
    Steps(1);  // a force acts for one step only
    EXPECT_NEAR(rb->velocity().x, c.afterStep, 1e-4f) << static_cast<int>(c.mode);
    Object::Destroy(go);
    // Lets the destroyed ball go before the next one is created at the same point, where the two
    // would collide.
    Steps(1);
  }
}

TEST_F(RigidbodyTest, ExplosionPushesAwayWithFalloffAndLift) {
  GameObject* right = Ball("right", {2, 0, 0}, 0.25f);
  GameObject* near = Ball("near", {-1, 0, 0}, 0.25f);
  GameObject* above = Ball("above", {0, 2, 0}, 0.25f);
  GameObject* far = Ball("far", {0, 0, 9}, 0.25f);
  for (GameObject* go : {right, near, above, far}) {
    Rigidbody* rb = Body(go, false, false);
    // The velocities are read below without a step in between, so VelocityChange has to show at
    // once. The last number before the mode lowers the centre the push comes from by 1.
    rb->AddExplosionForce(10.0f, Vector3::zero(), 5.0f, 1.0f, ForceMode::VelocityChange);
  }
  Vector3 vr = right->GetComponent<Rigidbody>()->velocity();
  Vector3 vn = near->GetComponent<Rigidbody>()->velocity();
  Vector3 va = above->GetComponent<Rigidbody>()->velocity();
  EXPECT_GT(vr.x, 0.0f);
  EXPECT_LT(vn.x, 0.0f);
  EXPECT_GT(vr.y, 0.0f) << "the centre is shifted down, so side bodies are lifted";
  EXPECT_GT(va.y, vr.y) << "the body above the centre gets the larger upward part";
  EXPECT_NEAR(va.x, 0.0f, 1e-5f);
  // Linear falloff: |v| = power (1 - d / radius).
  EXPECT_NEAR(vr.magnitude(), 10.0f * (1.0f - 2.0f / 5.0f), 1e-4f);
  EXPECT_NEAR(vn.magnitude(), 10.0f * (1.0f - 1.0f / 5.0f), 1e-4f);
  EXPECT_EQ(far->GetComponent<Rigidbody>()->velocity(), Vector3::zero()) << "outside the radius";
}

TEST_F(RigidbodyTest, KinematicSwitchesAtRunTime) {
  GameObject* go = Ball("b", Vector3::zero());
  Rigidbody* rb = Body(go, true);
  Steps(10);
  EXPECT_EQ(go->transform()->position(), Vector3::zero());
  rb->SetIsKinematic(false);
  Steps(10);
  // Ten steps are 0.2 s, a fall of about 0.2, so the limit of -0.1 leaves ample room.
  float fallen = go->transform()->position().y;
  EXPECT_LT(fallen, -0.1f);
  rb->SetIsKinematic(true);
  Steps(10);
  EXPECT_FLOAT_EQ(go->transform()->position().y, fallen);
  // Going kinematic must also drop the falling speed, not just hold the position.
  EXPECT_EQ(rb->velocity(), Vector3::zero());
}

TEST_F(RigidbodyTest, FrozenAxesAndGravitySwitch) {
  GameObject* frozen = Ball("frozen", {0, 0, 0});
  Body(frozen)->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  GameObject* floating = Ball("floating", {5, 0, 0});
  Body(floating, false, false);
  frozen->GetComponent<Rigidbody>()->AddForce({1, 0, 0}, ForceMode::VelocityChange);
  Steps(25);
  EXPECT_FLOAT_EQ(frozen->transform()->position().y, 0.0f);
  // Only y and rotation are frozen, so x still moves at 1 unit per second for 25 * 0.02 = 0.5 s.
  EXPECT_NEAR(frozen->transform()->position().x, 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(floating->transform()->position().y, 0.0f);
  // The switch has to take hold on a body that has been at rest for 25 steps.
  floating->GetComponent<Rigidbody>()->SetUseGravity(true);
  Steps(5);
  EXPECT_LT(floating->transform()->position().y, 0.0f);
}

TEST_F(RigidbodyTest, DragSlowsByTheStepRule) {
  GameObject* go = Ball("b", Vector3::zero());
  Rigidbody* rb = Body(go, false, false);
  rb->SetDrag(2.0f);
  rb->SetVelocity({10, 0, 0});
  Steps(10);
  // Each step divides the speed by 1 + 2 * 0.02 = 1.04, so ten steps leave about 6.756.
  // Exponential decay would give about 6.703, which the tolerance rejects.
  EXPECT_NEAR(rb->velocity().x, 10.0f * std::pow(1.0f / (1.0f + 2.0f * kStep), 10.0f), 1e-3f);
}

TEST_F(RigidbodyTest, MovedTransformTeleportsTheBody) {
  Box("ground", {0, -0.5f, 0}, {20, 1, 20});
  GameObject* go = Ball("b", {0, 3, 0});
  Rigidbody* rb = Body(go);
  Steps(5);
  // Writing the transform in mid-fall must move the body too. Otherwise the next step would write
  // the old falling position back over it.
  go->transform()->SetPosition({4, 6, 0});
  Steps(1);
  EXPECT_NEAR(go->transform()->position().x, 4.0f, 1e-4f);
  // One step from the new place falls only a few hundredths, hence the narrow band from 5.8 to 6.
  EXPECT_LT(go->transform()->position().y, 6.0f);
  EXPECT_GT(go->transform()->position().y, 5.8f);
  // Two seconds are enough: the 5.5 down to the ground take about 1.06 s. The ball's radius then
  // holds its centre at 0.5.
  Steps(100);
  EXPECT_NEAR(go->transform()->position().y, 0.5f, 0.03f) << "comes to rest on the ground";
  EXPECT_NEAR(rb->velocity().magnitude(), 0.0f, 0.05f);
}

TEST_F(RigidbodyTest, SleepAndWake) {
  GameObject* go = Ball("b", {0, 0, 0});
  Rigidbody* rb = Body(go);
  // A sleeping body is left out of the simulation, so gravity does not move it until WakeUp.
  rb->Sleep();
  EXPECT_TRUE(rb->IsSleeping());
  Steps(5);
  EXPECT_FLOAT_EQ(go->transform()->position().y, 0.0f);
  rb->WakeUp();
  EXPECT_FALSE(rb->IsSleeping());
  Steps(5);
  EXPECT_LT(go->transform()->position().y, 0.0f);
}

TEST_F(RigidbodyTest, KinematicMovePositionPushesDynamicBodies) {
  GameObject* pusher = Box("pusher", {0, 0.5f, 0});
  Rigidbody* rb = Body(pusher, true);
  GameObject* crate = Box("crate", {1.2f, 0.5f, 0});
  Body(crate, false, false);
  for (int i = 0; i < 30; ++i) {
    // The step carries out the move, so each target is taken from the position the last step
    // reached: 30 * 0.05 = 1.5.
    rb->MovePosition(pusher->transform()->position() + Vector3(0.05f, 0, 0));
    Steps(1);
  }
  EXPECT_NEAR(pusher->transform()->position().x, 1.5f, 1e-4f);
  // The faces start 0.2 apart. With the pusher at 1.5 its face is at 2, which puts the crate's
  // centre at 2.5 or beyond; the limit allows for some overlap.
  EXPECT_GT(crate->transform()->position().x, 2.3f) << "the crate was pushed ahead";
}

TEST_F(RigidbodyTest, BouncinessCombines) {
  Box("ground", {0, -0.5f, 0}, {20, 1, 20});
  PhysicMaterial bouncy;
  bouncy.bounciness = 1.0f;
  // Maximum takes the larger of the two bounciness values, so the ground's material cannot damp
  // the ball's 1.0.
  bouncy.bounceCombine = PhysicMaterialCombine::Maximum;
  GameObject* ball = Ball("ball", {0, 3, 0});
  ball->GetComponent<Collider>()->SetMaterial(bouncy);
  Body(ball);
  GameObject* dull = Ball("dull", {3, 3, 0});
  Body(dull);
  float highestAfterBounce = -1.0f;
  bool bounced = false;
  for (int i = 0; i < 100; ++i) {
    Steps(1);
    float vy = ball->GetComponent<Rigidbody>()->velocity().y;
    // Upward speed appears only after the bounce. The height is tracked from then on, since the
    // starting height of 3 would pass the check by itself.
    if (vy > 1.0f) bounced = true;
    if (bounced) highestAfterBounce = std::max(highestAfterBounce, ball->transform()->position().y);
  }
  EXPECT_TRUE(bounced);
  EXPECT_GT(highestAfterBounce, 2.0f) << "nearly back to its height";
  EXPECT_LT(dull->transform()->position().y, 0.6f) << "no bounce with the default material";
}

TEST_F(RigidbodyTest, CentreOfMassFollowsTheColliders) {
  GameObject* go = ctx.Create("body");
  auto* box = go->AddComponent<BoxCollider>();
  box->SetCenter({1, 0, 0});
  Rigidbody* rb = Body(go, false, false);
  // Until one is set by hand, the centre of mass comes from the colliders, here the box centred at
  // x = 1.
  EXPECT_EQ(rb->centerOfMass(), Vector3(1, 0, 0));
  rb->SetCenterOfMass({0, 0, 0});
  // A push at the object's origin now goes through the centre of mass: no spin.
  rb->AddForceAtPosition({0, 10, 0}, go->transform()->position(), ForceMode::Impulse);
  EXPECT_NEAR(rb->angularVelocity().magnitude(), 0.0f, 1e-5f);
  rb->ResetCenterOfMass();
  EXPECT_EQ(rb->centerOfMass(), Vector3(1, 0, 0));
  // The same push now acts one unit from the centre of mass and so turns the body. The spin was
  // about zero before, so what is read next comes from this push.
  rb->AddForceAtPosition({0, 10, 0}, go->transform()->position(), ForceMode::Impulse);
  EXPECT_GT(rb->angularVelocity().magnitude(), 1.0f);
  Steps(1);
  // The body has moved and turned by now, so the expected point is taken through the object's
  // current transform.
  EXPECT_EQ(rb->worldCenterOfMass(), go->transform()->TransformPoint({1, 0, 0}));
}

}  // namespace
