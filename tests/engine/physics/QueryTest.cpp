/*
 * Checks rays, sphere casts, line casts and overlap queries against a small scene whose distances
 * can be worked out by hand. The fixture lines up three unit boxes on the z axis, and a test then
 * changes layers, transforms or meshes, or adds further shapes away from that line, before it
 * queries. Most queries run without a frame in between, so the physics side has to pick up pending
 * changes by itself. Expected distances come from an object's centre less its half size.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/core/Screen.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using duz::test::PhysicsTest;

namespace {

// Along +z from the origin: a trigger at 3, a box at 5 and, created first, a box at 8.
class QueryTest : public PhysicsTest {
 protected:
  // The entry faces lie at 7.5, 2.5 and 4.5. Creation order differs from distance order, so a
  // query that returned hits as created would fail the nearest and sorted checks. Members
  // initialise in declaration order, so keep these lines as they are.
  GameObject* far = Box("far", {0, 0, 8});
  GameObject* trigger = Box("trigger", {0, 0, 3}, Vector3::one(), true);
  GameObject* box = Box("box", {0, 0, 5});
};

TEST_F(QueryTest, RaycastHitsTheNearestBoxWithOrWithoutTriggers) {
  // The two UseGlobal rows follow the global flag, while the Ignore and Collide rows each set the
  // flag the other way to show that the argument wins. The trigger's face is at 3 - 0.5 = 2.5 and
  // the box's at 5 - 0.5 = 4.5.
  struct Case {
    QueryTriggerInteraction triggers;
    bool globalHitsTriggers;
    const char* expected;
    float distance;
  } cases[] = {
      {QueryTriggerInteraction::UseGlobal, true, "trigger", 2.5f},
      {QueryTriggerInteraction::UseGlobal, false, "box", 4.5f},
      {QueryTriggerInteraction::Ignore, true, "box", 4.5f},
      {QueryTriggerInteraction::Collide, false, "trigger", 2.5f},
  };
  for (const Case& c : cases) {
    Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, Mathf::Infinity,
                                 Physics::DefaultRaycastLayers, c.triggers));
    EXPECT_EQ(hit.collider->name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    // The ray starts at the origin and runs along +z, so the hit's z equals the distance.
    EXPECT_EQ(hit.point, Vector3(0, 0, c.distance));
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    // None of the boxes has a body, so the hit's transform falls back to that of the collider
    // itself.
    EXPECT_EQ(hit.rigidbody(), nullptr);
    EXPECT_EQ(hit.transform(), hit.collider->transform());
  }
  RaycastHit hit;
  // The nearest face is at 2.5, half a unit beyond this limit.
  EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 2.0f)) << "out of reach";
  EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::back(), hit));
}

TEST_F(QueryTest, RaycastAllIsSortedByDistance) {
  std::vector<RaycastHit> hits = Physics::RaycastAll(Vector3::zero(), Vector3::forward());
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider->name(), "trigger");
  EXPECT_EQ(hits[1].collider->name(), "box");
  EXPECT_EQ(hits[2].collider->name(), "far");
  EXPECT_NEAR(hits[2].distance, 7.5f, 1e-3f);
  // With the trigger ignored, the limit of 6 admits the box at 4.5 and cuts off the far one at
  // 7.5.
  EXPECT_EQ(Physics::RaycastAll(Vector3::zero(), Vector3::forward(), 6.0f, Physics::DefaultRaycastLayers,
                                QueryTriggerInteraction::Ignore)
                .size(),
            1u);
}

TEST_F(QueryTest, LayerMaskSkipsLayers) {
  box->SetLayer(8);
  trigger->SetLayer(Physics::kIgnoreRaycastLayer);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
  EXPECT_EQ(hit.collider->name(), "box") << "the default mask leaves out Ignore Raycast";
  // Clearing bit 8 takes out the box as well, while the trigger stays out through its own layer,
  // so the ray goes on to the far box.
  ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, Mathf::Infinity, Physics::DefaultRaycastLayers & ~(1 << 8)));
  EXPECT_EQ(hit.collider->name(), "far");
  // The mask holds one bit per layer. This one admits layer 3 alone, where no box was put.
  EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, Mathf::Infinity, 1 << 3));
}

TEST_F(QueryTest, LinecastStopsAtItsEnd) {
  RaycastHit hit;
  // The line ends at 4, short of the box's face at 4.5. The second line ends 0.1 past that face.
  // Triggers are ignored because the one at 2.5 would otherwise stop both.
  EXPECT_FALSE(Physics::Linecast(Vector3::zero(), {0, 0, 4}, hit, Physics::DefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore));
  ASSERT_TRUE(Physics::Linecast(Vector3::zero(), {0, 0, 4.6f}, hit, Physics::DefaultRaycastLayers,
                                QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider->name(), "box");
}

TEST_F(QueryTest, QueriesSeeWhatChangedThisFrame) {
  // No frame and no SyncTransforms follow the move or the new ball, so the raycast itself has to
  // see both.
  box->transform()->SetPosition({0, 0, 20});
  GameObject* fresh = Ball("fresh", {0, 0, 1}, 0.25f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
  EXPECT_EQ(hit.collider->name(), "fresh");
  // The ball's near side is at 1 - 0.25 = 0.75.
  EXPECT_NEAR(hit.distance, 0.75f, 1e-3f);
  fresh->SetActive(false);
  std::vector<RaycastHit> hits = Physics::RaycastAll(Vector3::zero(), Vector3::forward());
  // The inactive ball drops out and the three boxes remain. The moved box now sorts last, at 20 -
  // 0.5 = 19.5, behind the far one at 7.5.
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[2].collider->name(), "box");
  EXPECT_NEAR(hits[2].distance, 19.5f, 1e-3f);
}

TEST_F(QueryTest, HitOnAChildColliderNamesTheBody) {
  GameObject* body = ctx.Create("body");
  body->transform()->SetPosition({0, 5, 0});
  Body(body, true);
  // The part has a collider but no body, so the hit must find the body on its parent. The scene
  // sits at y = 5 to keep the ray clear of the fixture's boxes.
  GameObject* part = Box("part", {0, 5, 2});
  // Parenting keeps the world position: the part stays at z = 2, and its face is met at 1.5.
  part->transform()->SetParent(body->transform());
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::forward(), hit));
  EXPECT_EQ(hit.collider, part->GetComponent<Collider>());
  EXPECT_EQ(hit.rigidbody(), body->GetComponent<Rigidbody>());
  EXPECT_EQ(hit.transform(), body->transform());
  EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
}

TEST_F(QueryTest, SphereCastAndShapes) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast(Vector3::zero(), 0.5f, Vector3::forward(), hit, Mathf::Infinity,
                                  Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider->name(), "box");
  // The distance is how far the sphere's centre travels. Its front touches the face at 4.5 when
  // the centre is at 4.5 - 0.5 = 4, while the hit point lies on the face itself.
  EXPECT_NEAR(hit.distance, 4.0f, 0.02f);
  EXPECT_NEAR(hit.point.z, 4.5f, 0.02f);

  GameObject* capsule = ctx.Create("capsule");
  capsule->transform()->SetPosition({10, 0, 0});
  auto* cap = capsule->AddComponent<CapsuleCollider>();
  cap->SetRadius(0.5f);
  cap->SetHeight(3.0f);
  // The height includes the round caps, so the top is at 3 / 2 = 1.5 and the ray from y = 5
  // travels 3.5. Caps added on top of the height would give 3.
  ASSERT_TRUE(Physics::Raycast({10, 5, 0}, Vector3::down(), hit));
  EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);

  GameObject* mesh = ctx.Create("mesh");
  mesh->transform()->SetPosition({-10, 0, 0});
  mesh->transform()->SetLocalScale({2, 2, 2});
  mesh->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::CreatePrimitive(PrimitiveType::Cube));
  // No mesh is handed to the collider, so it has to take the one from the MeshFilter added before
  // it. The scale of 2 puts the cube's top at y = 1, hence the distance of 4 from y = 5.
  mesh->AddComponent<MeshCollider>();
  ASSERT_TRUE(Physics::Raycast({-10, 5, 0}, Vector3::down(), hit));
  EXPECT_EQ(hit.collider->name(), "mesh");
  EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
}

TEST_F(QueryTest, MeshColliderFollowsMeshEdits) {
  auto mesh = Mesh::CreatePrimitive(PrimitiveType::Cube);
  GameObject* go = ctx.Create("hull");
  go->transform()->SetPosition({0, -10, 0});
  // The hull lies at y = -10, and the rays start at y = -5, below the fixture's boxes. Its top is
  // at -9.5 at first, which gives 4.5.
  auto* collider = go->AddComponent<MeshCollider>();
  collider->SetConvex(true);
  collider->SetSharedMesh(mesh);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, -5, 0}, Vector3::down(), hit));
  EXPECT_NEAR(hit.distance, 4.5f, 0.01f);
  // The edit is made on a separate list and takes effect through SetVertices. The collider is not
  // told of it, yet the next ray must meet the doubled cube, whose top is at -9, after 4.
  std::vector<Vector3> v = mesh->vertices();
  for (Vector3& p : v) p *= 2.0f;
  mesh->SetVertices(v);
  ASSERT_TRUE(Physics::Raycast({0, -5, 0}, Vector3::down(), hit));
  EXPECT_NEAR(hit.distance, 4.0f, 0.01f);
}

TEST_F(QueryTest, RayFromTheCameraThroughTheScreenCentre) {
  // The size makes {400, 300} the exact centre, so the ray runs along the camera's forward axis.
  // The camera keeps its default pose, at the origin and facing +z, which points it at the boxes.
  Screen::SetSize(800, 600);
  GameObject* eye = ctx.Create("camera");
  auto* camera = eye->AddComponent<Camera>();
  RaycastHit hit;
  ASSERT_TRUE(Physics::RaycastFromCamera(*camera, {400, 300}, hit));
  EXPECT_EQ(hit.collider->name(), "trigger");
  ASSERT_TRUE(Physics::RaycastFromCamera(*camera, {400, 300}, hit, Mathf::Infinity, Physics::DefaultRaycastLayers,
                                         QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider->name(), "box");
  EXPECT_EQ(hit.point, Vector3(0, 0, 4.5f));
  EXPECT_FALSE(Physics::RaycastFromCamera(*camera, {0, 0}, hit)) << "the corner ray passes the boxes";
}

TEST_F(QueryTest, OverlapSphereAndBox) {
  // Sorting the names keeps the checks free of the order in which an overlap query returns its
  // colliders.
  auto names = [](const std::vector<Collider*>& found) {
    std::vector<std::string> out;
    for (Collider* c : found) out.push_back(c->name());
    std::sort(out.begin(), out.end());
    return out;
  };
  using V = std::vector<std::string>;
  // The sphere spans z from 2.8 to 5.2. It reaches the trigger, which ends at 3.5, and the box,
  // which begins at 4.5.
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 4}, 1.2f)), (V{"box", "trigger"}));
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 4}, 1.2f, Physics::AllLayers, QueryTriggerInteraction::Ignore)),
            (V{"box"}));
  // From 3.6 to 4.4 the sphere fits in the gap between trigger and box.
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 4}, 0.4f)), V{});
  box->SetLayer(8);
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 4}, 1.2f, 1 << 8)), (V{"box"}));
  // The second argument holds half extents: the box covers z from 6.5 - 2 = 4.5 to 8.5, enough for
  // both the box and the far one.
  EXPECT_EQ(names(Physics::OverlapBox({0, 0, 6.5f}, {0.2f, 0.2f, 2.0f})), (V{"box", "far"}));
  // A quarter turn about y lays the long side along x. Along z only 6.3 to 6.7 is left, inside the
  // gap from 5.5 to 7.5.
  EXPECT_EQ(names(Physics::OverlapBox({0, 0, 6.5f}, {0.2f, 0.2f, 2.0f}, Quaternion::Euler(0, 90, 0))), V{});
}

TEST_F(QueryTest, BoundsFollowScaleAndMoves) {
  box->transform()->SetLocalScale({2, 1, 1});
  // The bounds are in world space, so the unit box scaled by 2 along x measures 2 there.
  Bounds b = box->GetComponent<Collider>()->bounds();
  EXPECT_EQ(b.center, Vector3(0, 0, 5));
  EXPECT_EQ(b.size(), Vector3(2, 1, 1));
  box->transform()->SetPosition({1, 2, 3});
  // Brings the move over to the physics side without running a frame.
  Physics::SyncTransforms();
  EXPECT_EQ(box->GetComponent<Collider>()->bounds().center, Vector3(1, 2, 3));
}

}  // namespace
