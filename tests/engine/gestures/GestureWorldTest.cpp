/*
 * Checks gestures that pass through a perspective camera: world points and deltas of a finger,
 * dragging at a fixed depth or along a plane, and picking by colliders. Expected places are mostly
 * found by projecting world points to the screen, touching there, and projecting the result back.
 * The fixture sets the screen size and the main camera that the finger calls use when they are
 * given none. The tests may then move that camera, but must do so before they take screen points
 * from it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/gestures/DragTranslate.h"
#include "engine/gestures/Gestures.h"
#include "engine/gestures/SelectByFinger.h"
#include "engine/gestures/FingerSelectable.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::ExpectNear;
using duz::test::GameTestContext;

namespace {

// A 540 x 960 screen seen by a main camera at the origin looking along +z (60 degrees high).
class GestureWorldTest : public ::testing::Test {
 protected:
  GestureWorldTest() {
    // Puts the screen centre at (270, 480), the pixel the camera looks straight through.
    Screen::SetSize(540, 960);
    GameObject* eye = ctx.Create("Camera");
    eye->SetTag("MainCamera");
    camera = eye->AddComponent<Camera>();
    Gestures::SetEnabled(true);  // the layer exists before the first touch
  }
  // World units per screen pixel at a distance.
  static float UnitsPerPixel(float distance) { return 2.0f * distance * Mathf::Tan(30.0f * Mathf::Deg2Rad) / 960.0f; }

  GameTestContext ctx;
  Camera* camera = nullptr;
};

TEST_F(GestureWorldTest, FingerWorldPointsAndDeltaThroughTheCamera) {
  InputFeed::FingerDown(0, {270, 480});
  ctx.Frame();
  InputFeed::FingerMove(0, {370, 480});
  ctx.Frame();
  Finger* f = Gestures::fingers().at(0);
  ExpectNear(f->GetStartWorldPosition(10), {0, 0, 10});
  // At distance 10 the view is 2 * 10 * tan(30) = 11.55 units high, so a pixel is about 0.012
  // units and the 100 pixels about 1.2. At distance 20 the same move is twice as long.
  ExpectNear(f->GetWorldDelta(10), {100 * UnitsPerPixel(10), 0, 0});
  ExpectNear(f->GetWorldDelta(20), {100 * UnitsPerPixel(20), 0, 0});
  // The camera is at the origin, so the ray must point straight at the finger's world point.
  ExpectNear(f->GetRay().direction, (f->GetWorldPosition(10) - camera->transform()->position()).normalized());

  // With no camera at all, screen pixels are world units.
  camera->gameObject()->SetActive(false);
  ExpectNear(f->GetWorldDelta(10), {100, 0, 0});
  // The distance that was passed in becomes z.
  ExpectNear(f->GetWorldPosition(3), {370, 480, 3});
}

TEST_F(GestureWorldTest, ScreenDragKeepsTheObjectUnderTheFingerAtItsDepth) {
  GameObject* ball = ctx.Create("Ball");
  ball->transform()->SetPosition({0, 0, 10});
  ball->AddComponent<DragTranslate>();
  InputScript().Drag({270, 480}, {370, 530}, 0.1f).Play();
  ctx.Seconds(0.5f);
  // The third value is the depth, which must still be 10. The tolerance is looser because x and y
  // are in pixels here.
  ExpectNear(camera->WorldToScreenPoint(ball->transform()->position()), {370, 530, 10}, 1e-2f);
}

TEST_F(GestureWorldTest, PlaneDragSlidesOnTheGroundUnderTheFinger) {
  camera->transform()->SetPosition({0, 10, -10});
  // Looking 45 degrees down from (0, 10, -10), the camera has the world origin, where the piece
  // stands, at the centre of its view.
  camera->transform()->SetRotation(Quaternion::Euler(45, 0, 0));
  GameObject* piece = ctx.Create("Piece");
  auto* drag = piece->AddComponent<DragTranslate>();
  // No plane is set, so the drag uses the default one, the ground at y 0.
  drag->mode = DragTranslate::Mode::Plane;
  const Vector3 start = camera->WorldToScreenPoint({0, 0, 0});
  InputScript().Drag({start.x, start.y}, {start.x - 80, start.y + 120}, 0.1f).Play();
  ctx.Seconds(0.5f);
  const Vector3 p = piece->transform()->position();
  EXPECT_NEAR(p.y, 0.0f, 1e-4f);
  // The 120 pixels lead to a z of about 3.4. Equal pixel steps cover unequal stretches of a
  // slanted plane, so the exact check is made on the screen below.
  EXPECT_GT(p.z, 0.5f);  // up the screen is away from the camera
  const Vector3 seen = camera->WorldToScreenPoint(p);
  EXPECT_NEAR(seen.x, start.x - 80, 1e-2f);
  EXPECT_NEAR(seen.y, start.y + 120, 1e-2f);
}

TEST_F(GestureWorldTest, WithoutAPickerTheNearestColliderIsSelected) {
  GameObject* front = ctx.Create("Front");
  front->transform()->SetPosition({0, 0, 10});
  front->AddComponent<BoxCollider>();
  GameObject* back = ctx.Create("Back");
  back->transform()->SetPosition({0, 0, 20});
  back->AddComponent<BoxCollider>()->SetSize({4, 4, 4});
  GameObject* part = ctx.Create("Part", back->transform());  // the hit lands on a child of the selectable
  part->transform()->SetLocalPosition({0, 3, 0});
  part->AddComponent<SphereCollider>();
  auto* a = front->AddComponent<FingerSelectable>();
  auto* b = back->AddComponent<FingerSelectable>();
  auto* selector = ctx.Create("Selector")->AddComponent<SelectByFinger>();
  // Press and lift need separate frames, or the press could be missed; the extra frame lets the
  // finger leave before the next touch.
  auto touch = [&](Vector2 p) {
    InputFeed::FingerDown(0, p);
    ctx.Frame();
    InputFeed::FingerUp(0);
    ctx.Frames(2);
  };
  auto above = [&](Vector3 world) {
    const Vector3 s = camera->WorldToScreenPoint(world);
    return Vector2(s.x, s.y);
  };

  // The ray through the centre meets both boxes, and the nearer one must win.
  touch({270, 480});
  EXPECT_TRUE(a->isSelected());
  EXPECT_FALSE(b->isSelected());
  // The big box is 4 wide, so its near face is at z 18 and reaches x 2. On the way there the ray
  // passes z 10 at x 0.83, beside the front box.
  touch(above({1.5f, 0, 18}));  // past the front box, on the big one behind
  EXPECT_FALSE(a->isSelected());
  EXPECT_TRUE(b->isSelected());
  touch({20, 20});
  EXPECT_FALSE(b->isSelected());
  // The ray is at y 2.7 when it reaches z 18, above the big box's top at y 2, so only the sphere
  // on the child can be hit. The selectable is then found on its parent.
  touch(above({0, 3, 20}));
  EXPECT_TRUE(b->isSelected());

  front->SetLayer(5);
  // Every layer but 5. The front box no longer blocks the ray, so the same centre touch reaches
  // the big box behind it.
  selector->layerMask = LayerMask(~(1 << 5));
  touch({270, 480});
  EXPECT_FALSE(a->isSelected());
  EXPECT_TRUE(b->isSelected());
}

TEST_F(GestureWorldTest, TheTwoDimensionalSearchLooksWhereTheRayMeetsTheFlatWorld) {
  camera->transform()->SetPosition({0, 0, -10});
  GameObject* coin = ctx.Create("Coin");
  coin->transform()->SetPosition({2, 1, 0});
  coin->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
  const Vector3 s = camera->WorldToScreenPoint({2, 1, 0});
  EXPECT_EQ(Gestures::Pick(PickSpace::World2D, {s.x, s.y}, LayerMask()), coin);
  // The centre ray meets z 0 at the origin, about 2.2 units from the coin's middle and well
  // outside its radius of 0.5.
  EXPECT_EQ(Gestures::Pick(PickSpace::World2D, {270, 480}, LayerMask()), nullptr);
  EXPECT_EQ(Gestures::Pick(PickSpace::Ui, {s.x, s.y}, LayerMask()), nullptr);  // no UI
}

}  // namespace
