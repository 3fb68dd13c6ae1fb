/*
 * Exercises the two-dimensional physics with small scenes: free fall, forces, kinematic pushing,
 * triggers, collisions, layers, shape queries and polygon colliders. The fixture makes boxes and
 * circles as bare colliders, and a test adds a body where the object should move. Events go
 * through a listener into the shared log and are compared as ordered text. Queries are checked
 * just inside and just outside a shape's edge, so that a wrong size or offset shows up.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ICollisionHandler2D.h"
#include "engine/physics/ITriggerHandler2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using duz::test::PhysicsTest;

namespace {

// Writes events as "<own name> <event> <other name>" and keeps the normal of the latest collision.
// Its recorder must be set before the first event, which Listen does.
class Recorder2D : public Behaviour, public ITriggerHandler2D, public ICollisionHandler2D {
 public:
  duz::test::Recorder* recorder = nullptr;
  Vector2 lastNormal;
  void OnTriggerEnter2D(Collider2D* other) override { Add("trigger-enter", other); }
  void OnTriggerExit2D(Collider2D* other) override { Add("trigger-exit", other); }
  void OnCollisionEnter2D(const Collision2D& c) override {
    // A collision may carry no contact points; the previous normal is then kept and index 0 is not
    // read.
    if (c.contactCount() > 0) lastNormal = c.GetContact(0).normal;
    Add("collision-enter", c.collider());
  }

 private:
  void Add(const char* what, Collider2D* other) { recorder->Add(name() + " " + what + " " + other->name()); }
};

// Adds builders for 2D shapes to the shared fixture. The objects they return have no body and are
// therefore static until a test gives them one.
class Physics2DTest : public PhysicsTest {
 protected:
  GameObject* Box2D(const std::string& name, Vector2 at, Vector2 size = Vector2::one(), bool trigger = false) {
    GameObject* go = ctx.Create(name);
    go->transform()->SetPosition(at);
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return go;
  }
  GameObject* Circle(const std::string& name, Vector2 at, float radius = 0.5f) {
    GameObject* go = ctx.Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<CircleCollider2D>()->SetRadius(radius);
    return go;
  }
  // Call this before stepping the scene, so that the events of the first step are caught too.
  Recorder2D* Listen(GameObject* go) {
    auto* r = go->AddComponent<Recorder2D>();
    r->recorder = &ctx.recorder();
    return r;
  }
};

TEST_F(Physics2DTest, FallsUnderGravityAndTakesForces) {
  GameObject* ball = Circle("ball", Vector2::zero());
  auto* rb = ball->AddComponent<Rigidbody2D>();
  Steps(50);
  // One second of fall is 9.81 / 2 = 4.905. Adding speed step by step lands slightly off that, so
  // one step's travel at full speed is allowed.
  EXPECT_NEAR(ball->transform()->position().y, -4.905f, 9.81f * kStep);
  EXPECT_NEAR(rb->velocity().y, -9.81f, 1e-3f);

  GameObject* puck = Circle("puck", {10, 0});
  auto* p = puck->AddComponent<Rigidbody2D>();
  p->SetGravityScale(0.0f);
  p->SetMass(2.0f);
  p->AddForce({10, 0}, ForceMode2D::Force);
  Steps(1);
  // A force acts over the step: 10 x 0.02 / 2 = 0.1.
  EXPECT_NEAR(p->velocity().x, 10.0f * kStep / 2.0f, 1e-4f);
  p->AddForce({10, 0}, ForceMode2D::Impulse);
  // An impulse changes the velocity at once, without a step: 10 / 2 = 5 on top of the 0.1.
  EXPECT_NEAR(p->velocity().x, 0.1f + 5.0f, 1e-4f);
  Steps(1);
  EXPECT_NEAR(p->velocity().x, 5.1f, 1e-4f) << "a force acts for one step";
}

TEST_F(Physics2DTest, KinematicMovesPushAndUnsimulatedBodiesStay) {
  GameObject* paddle = Box2D("paddle", {0, 0});
  auto* kin = paddle->AddComponent<Rigidbody2D>();
  kin->SetBodyType(RigidbodyType2D::Kinematic);
  GameObject* puck = Circle("puck", {1.2f, 0}, 0.5f);
  puck->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);
  for (int i = 0; i < 20; ++i) {
    // Each target is set from the current position, so the 20 moves of 0.05 add up to 1.
    kin->MovePosition(kin->position() + Vector2(0.05f, 0));
    Steps(1);
  }
  EXPECT_NEAR(paddle->transform()->position().x, 1.0f, 1e-4f);
  EXPECT_EQ(kin->velocity(), Vector2::zero()) << "the move's velocity lasts one step";
  // The paddle's face ends at 1.5 and the puck's radius is 0.5, so a pushed puck is at about 2.0;
  // 0.1 is left for overlap.
  EXPECT_GT(puck->transform()->position().x, 1.9f);

  GameObject* held = Circle("held", {10, 0});
  auto* rb = held->AddComponent<Rigidbody2D>();
  // Gravity is left on here, so staying at height 0 is due to the switch alone.
  rb->SetSimulated(false);
  Steps(10);
  EXPECT_FLOAT_EQ(held->transform()->position().y, 0.0f);
  // Turning simulation back on must let the same body fall without being made again.
  rb->SetSimulated(true);
  Steps(10);
  EXPECT_LT(held->transform()->position().y, 0.0f);
}

TEST_F(Physics2DTest, TriggerEnterAndExitInOrder) {
  // The gate spans y = -3.5 to -2.5. With a radius of 0.25 the ball enters at -2.25 and is clear
  // at -3.75.
  GameObject* gate = Box2D("gate", {0, -3}, {4, 1}, true);
  Listen(gate);
  GameObject* ball = Circle("ball", {0, 0}, 0.25f);
  ball->AddComponent<Rigidbody2D>();
  Listen(ball);
  Steps(1);
  EXPECT_TRUE(ctx.recorder().calls().empty());
  // A full second of falling brings the ball to about -4.9, past the gate, so both events are in
  // the log.
  Steps(49);
  EXPECT_EQ(ctx.recorder().Joined(", "),
            "gate trigger-enter ball, ball trigger-enter gate, gate trigger-exit ball, ball trigger-exit gate");
}

TEST_F(Physics2DTest, KinematicSensorMovedByItsTransform) {
  GameObject* crate = Box2D("crate", {3, 0});
  crate->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);
  GameObject* sweep = Box2D("sweep", {0, 0}, Vector2::one(), true);
  // The sensor has a kinematic body but is moved by its transform, which must still produce
  // events.
  sweep->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  Listen(sweep);
  // 50 moves of 0.12 go from 0 to 6; the boxes overlap while x is between 2 and 4.
  for (int i = 0; i < 50; ++i) {
    sweep->transform()->Translate({0.12f, 0, 0}, Space::World);
    Steps(1);
  }
  EXPECT_EQ(ctx.recorder().Joined(", "), "sweep trigger-enter crate, sweep trigger-exit crate");
  EXPECT_FLOAT_EQ(crate->transform()->position().x, 3.0f) << "a trigger pushes nothing";
}

TEST_F(Physics2DTest, CollisionOnTheGround) {
  GameObject* ground = Box2D("ground", {0, -0.5f}, {20, 1});
  Listen(ground);
  GameObject* crate = Box2D("crate", {0, 2});
  crate->AddComponent<Rigidbody2D>();
  Recorder2D* seen = Listen(crate);
  Steps(100);
  EXPECT_EQ(ctx.recorder().Joined(", "), "ground collision-enter crate, crate collision-enter ground");
  // For the crate the normal points up, from the ground towards it.
  EXPECT_NEAR(seen->lastNormal.y, 1.0f, 1e-3f);
  EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.02f);
}

TEST_F(Physics2DTest, LayerMatrixAndMovedStaticColliders) {
  GameObject* ground = Box2D("ground", {0, -0.5f}, {20, 1});
  ground->SetLayer(8);
  GameObject* ghost = Circle("ghost", {0, 1});
  ghost->SetLayer(9);
  ghost->AddComponent<Rigidbody2D>();
  Physics2D::IgnoreLayerCollision(8, 9);
  Steps(50);
  EXPECT_LT(ghost->transform()->position().y, -1.0f);
  // No step follows the move, so the query must see the collider's new place by itself.
  ground->transform()->SetPosition({0, -20});
  EXPECT_EQ(Physics2D::OverlapPoint({0, -20}), ground->GetComponent<Collider2D>());
}

TEST_F(Physics2DTest, QueriesFindShapes) {
  GameObject* wall = Box2D("wall", {5, 0}, {1, 4});
  GameObject* mist = Box2D("mist", {2, 0}, {1, 1}, true);
  RaycastHit2D hit = Physics2D::Raycast(Vector2::zero(), Vector2::right());
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject(), mist);
  // The trigger is centred at 2 and 1 wide, so its near face is at 1.5; triggers are hit until the
  // setting is changed.
  EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
  // This setting is shared by all queries, not passed to one call, so it is switched back on below
  // for the overlap checks.
  Physics2D::SetQueriesHitTriggers(false);
  hit = Physics2D::Raycast(Vector2::zero(), Vector2::right());
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject(), wall);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
  // The wall's face is at 4.5, beyond a ray 4 long.
  EXPECT_FALSE(Physics2D::Raycast(Vector2::zero(), Vector2::right(), 4.0f));
  wall->SetLayer(8);
  // The mask has every bit set but that of layer 8, where the wall has just been moved.
  EXPECT_FALSE(Physics2D::Raycast(Vector2::zero(), Vector2::right(), Mathf::Infinity, ~(1 << 8)));
  Physics2D::SetQueriesHitTriggers(true);

  EXPECT_EQ(Physics2D::OverlapPoint({5, 1.9f}), wall->GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({5, 2.1f}), nullptr);
  // The circle covers x from 2.7 to 3.7, inside the gap between the trigger's edge at 2.5 and the
  // wall's at 4.5.
  EXPECT_EQ(Physics2D::OverlapCircle({3.2f, 0}, 0.5f), nullptr);
  // Now it reaches from 2.4 to 4.6 and touches both, the trigger included.
  EXPECT_EQ(Physics2D::OverlapCircleAll({3.5f, 0}, 1.1f).size(), 2u);
}

TEST_F(Physics2DTest, ConcavePolygonKeepsItsNotch) {
  GameObject* ell = ctx.Create("ell");
  // An L shape: one arm along the bottom and one up the left side, with the inner corner at (1,
  // 1).
  ell->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});
  EXPECT_NE(Physics2D::OverlapPoint({0.5f, 2.5f}), nullptr);
  EXPECT_NE(Physics2D::OverlapPoint({2.5f, 0.5f}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({2.0f, 2.0f}), nullptr) << "inside the notch";
  // The ray at x = 2 must fall through the notch to the lower arm at y = 1. If the corner were
  // filled in to a convex outline, it would stop at y = 2.
  RaycastHit2D hit = Physics2D::Raycast({2, 5}, Vector2::down());
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
  Bounds b = ell->GetComponent<Collider2D>()->bounds();
  EXPECT_NEAR(b.max().x, 3.0f, 0.02f);
}

}  // namespace

namespace {

TEST_F(Physics2DTest, EveryPathOfAPolygonIsSolidAndTheGapBetweenIsNot) {
  auto* poly = ctx.Create("two squares")->AddComponent<PolygonCollider2D>();
  // The count comes first, because SetPath ignores an index beyond it.
  poly->SetPathCount(2);
  poly->SetPath(0, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  poly->SetPath(1, {{3, 0}, {4, 0}, {4, 1}, {3, 1}});
  poly->SetPath(2, {{9, 9}, {10, 9}, {10, 10}});  // beyond the count: ignored
  EXPECT_EQ(poly->pathCount(), 2);
  // points() stands for the first path, even when there are more.
  EXPECT_EQ(poly->points(), poly->GetPath(0));
  EXPECT_NE(Physics2D::OverlapPoint({0.5f, 0.5f}), nullptr);
  EXPECT_NE(Physics2D::OverlapPoint({3.5f, 0.5f}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({2.0f, 0.5f}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({9.8f, 9.5f}), nullptr);

  // Setting points replaces the whole polygon by one path. The old first square must vanish, and
  // the new one lies where the second was.
  poly->SetPoints({{3, 0}, {4, 0}, {4, 1}, {3, 1}});
  EXPECT_EQ(poly->pathCount(), 1);
  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}), nullptr);
  EXPECT_NE(Physics2D::OverlapPoint({3.5f, 0.5f}), nullptr);
  // With no paths the collider stays on its object but has no area to hit.
  poly->SetPathCount(0);
  EXPECT_TRUE(poly->points().empty());
  EXPECT_EQ(Physics2D::OverlapPoint({3.5f, 0.5f}), nullptr);
}

}  // namespace
