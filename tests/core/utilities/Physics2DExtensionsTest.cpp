/*
 * Measures explosion forces through the real simulation and checks that a sprite's physics shapes
 * replace a polygon collider's paths. Forces are not read directly: a body at rest gets the force,
 * one fixed step runs, and the force is worked back from the velocity. Collider changes are
 * observed both in the path list and through point queries on the physics world.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/utilities/PolygonCollider2DExtensions.h"
#include "core/utilities/Rigidbody2DExtensions.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "tests/support/GameTestContext.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using RuzaduVaved::Rigidbody2DExtensions;

constexpr float kStep = 0.02f;  // one fixed step per frame

class Physics2DExtensionsTest : public ::testing::Test {
 protected:
  // A body of mass 1 without gravity: after one step its velocity is the force times the step.
  engine::Rigidbody2D* Body(Vector3 at) {
    engine::GameObject* go = ctx.Create("body");
    go->transform()->SetPosition(at);
    go->AddComponent<engine::CircleCollider2D>();
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0);
    return body;
  }

  // Valid after exactly one step from rest; a second step or an initial velocity would be counted
  // as force.
  static Vector2 ForceFrom(const engine::Rigidbody2D* body) { return body->velocity() / kStep; }

  duz::test::GameTestContext ctx;
};

TEST_F(Physics2DExtensionsTest, ExplosionsPushAwayWeakeningToTheRadius) {
  // The centre lies 5 behind the plane, so the distance is sqrt(9 + 16 + 25), about 7.07, and the
  // remaining share is about 0.293. The flat part of the push is then about (12.4, 16.6).
  const float slant = 1.0f - std::sqrt(50.0f) / 10.0f;
  // The force falls linearly with distance. For the first row the distance is 5 of 10, so half of
  // 100 remains, and along the direction (0.6, 0.8) that gives (30, 40).
  const struct {
    Vector3 body, centre;
    float radius;
    Vector2 force;
  } cases[] = {
      {{3, 4, 0}, {0, 0, 0}, 10, {30, 40}},                                           // halfway out: half the force
      {{6, 8, 0}, {0, 0, 0}, 10, {0, 0}},                                             // at the radius
      {{9, 12, 0}, {0, 0, 0}, 10, {0, 0}},                                            // beyond it
      {{1, 1, 0}, {1, 1, 0}, 10, {0, 0}},                                             // at the centre: no direction
      {{3, 4, 0}, {0, 0, -5}, 10, Vector2(3, 4) / std::sqrt(50.0f) * (100 * slant)},  // the distance is 3D
      {{1, 1, 0}, {1, 1, 0}, 0, {0, 0}},  // no radius: 0 / 0 would be no number
  };
  for (const auto& c : cases) {
    engine::Rigidbody2D* body = Body(c.body);
    Rigidbody2DExtensions::AddExplosionForce(body, 100, c.centre, c.radius);
    ctx.Frame(kStep);
    Vector2 f = ForceFrom(body);
    EXPECT_NEAR(f.x, c.force.x, 1e-3f) << c.body.x << " radius " << c.radius;
    EXPECT_NEAR(f.y, c.force.y, 1e-3f) << c.body.x << " radius " << c.radius;
    // Later rows reuse the same positions. Leaving this body active would let the next one collide
    // with it and spoil the measured velocity.
    body->gameObject()->SetActive(false);
  }
}

TEST_F(Physics2DExtensionsTest, UpliftIsAddedAtAnyDistance) {
  engine::Rigidbody2D* near = Body({3, 4, 0});
  engine::Rigidbody2D* far = Body({30, 40, 0});
  engine::Rigidbody2D* none = Body({-30, 40, 0});
  // The near body gets the radial push (30, 40) plus 50 upwards. The far one, 50 units away, gets
  // no radial push but the same 50 upwards, so the uplift does not weaken with distance.
  Rigidbody2DExtensions::AddExplosionForce(near, 100, Vector3::zero(), 10, 5);
  Rigidbody2DExtensions::AddExplosionForce(far, 100, Vector3::zero(), 10, 5);
  Rigidbody2DExtensions::AddExplosionForce(none, 100, Vector3::zero(), 0, 5);
  ctx.Frame(kStep);
  EXPECT_EQ(none->velocity(), Vector2::zero()) << "no radius, no uplift";
  EXPECT_NEAR(ForceFrom(near).x, 30, 1e-3f);
  EXPECT_NEAR(ForceFrom(near).y, 40 + 50, 1e-3f);
  EXPECT_NEAR(ForceFrom(far).x, 0, 1e-3f);
  EXPECT_NEAR(ForceFrom(far).y, 50, 1e-3f);
}

TEST_F(Physics2DExtensionsTest, ThePictureShapesBecomeTheColliderPaths) {
  auto sprite = engine::Sprite::Create(nullptr);
  // Two unit squares with a gap between x = 1 and x = 3, so a query can tell the second path from
  // the first.
  sprite->SetPhysicsShapes({{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{3, 0}, {4, 0}, {4, 1}, {3, 1}}});
  auto* collider = ctx.Create("collider")->AddComponent<engine::PolygonCollider2D>();
  RuzaduVaved::PolygonCollider2DExtensions::UpdatePhysicsShape(collider, *sprite);
  // Fatal on failure, because GetPath(1) below needs a second path.
  ASSERT_EQ(collider->pathCount(), 2);
  EXPECT_EQ(collider->GetPath(1), sprite->GetPhysicsShape(1));
  EXPECT_NE(engine::Physics2D::OverlapPoint({3.5f, 0.5f}), nullptr);
  EXPECT_EQ(engine::Physics2D::OverlapPoint({0, -0.25f}), nullptr) << "the default square is gone";

  // A sprite without shapes must clear the collider. If old paths were merely overwritten one by
  // one, both squares would survive here.
  RuzaduVaved::PolygonCollider2DExtensions::UpdatePhysicsShape(collider, *engine::Sprite::Create(nullptr));
  EXPECT_EQ(collider->pathCount(), 0);
  EXPECT_EQ(engine::Physics2D::OverlapPoint({3.5f, 0.5f}), nullptr);
}

}  // namespace
