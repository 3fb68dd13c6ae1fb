/*
 * Checks the conversions between world, viewport, screen and canvas positions on a screen of fixed
 * size, with cameras placed so that the results can be worked out by hand. Some conversions look
 * up the main camera by its tag, so the order in which a test creates tagged and untagged cameras
 * decides which one is used. Where a result is awkward to compute, it is projected back through
 * the engine's own camera and compared with the input.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/utilities/CameraExtensions.h"
#include "core/utilities/Vector3Extensions.h"
#include "engine/core/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "tests/support/GameTestContext.h"

namespace {

using engine::Camera;
using engine::Vector2;
using engine::Vector3;
using RuzaduVaved::CameraExtensions;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// An 800 x 600 screen (aspect 4:3).
class CameraExtensionsTest : public ::testing::Test {
 protected:
  CameraExtensionsTest() { engine::Screen::SetSize(800, 600); }

  // Only a camera made with main set to true gets the tag, and it has it before the component is
  // added. Other cameras have to be passed to the conversions explicitly.
  Camera* MakeCamera(const char* name, Vector3 position, Vector3 euler, bool main = false) {
    engine::GameObject* go = ctx.Create(name);
    go->transform()->SetPosition(position);
    go->transform()->SetEulerAngles(euler);
    if (main) go->SetTag("MainCamera");
    return go->AddComponent<Camera>();
  }

  // Half the view 5 high and 20/3 wide at the origin, looking along +z.
  Camera* OrthographicMain() {
    Camera* camera = MakeCamera("ortho", Vector3::zero(), Vector3::zero(), true);
    camera->SetOrthographic(true);
    return camera;
  }

  duz::test::GameTestContext ctx;
};

TEST_F(CameraExtensionsTest, PlanePointsLieOnTheViewportRayAtTheGivenDepth) {
  Camera* camera = MakeCamera("camera", {1, 2, -10}, {10, 30, 0});
  const Vector2 viewportPoints[] = {{0.5f, 0.5f}, {0, 0}, {1, 1}, {0.25f, 0.8f}};
  for (Vector2 v : viewportPoints) {
    for (float depth : {2.0f, 7.5f}) {
      Vector3 world = CameraExtensions::ViewportToWorldPlanePoint(*camera, depth, v);
      // Projecting the point back must return the viewport position, with the depth as z. Depth is
      // measured along the view direction, so corner points have the same depth as the centre.
      ExpectNear(camera->WorldToViewportPoint(world), {v.x, v.y, depth});
      EXPECT_NEAR(CameraExtensions::CameraToPointDepth(*camera, world), depth, 1e-4f);
    }
  }
  // Half of a vertical field of view of 60 degrees. The horizontal half-angle follows from the
  // aspect: atan(4/3 * tan 30°), about 37.6 degrees.
  float tanHalf = std::tan(30.0f * engine::Mathf::Deg2Rad);
  Vector2 corner = CameraExtensions::ViewportPointToAngle(*camera, {1, 1});
  EXPECT_NEAR(corner.x, std::atan(4.0f / 3.0f * tanHalf), 1e-6f);
  EXPECT_NEAR(corner.y, 30.0f * engine::Mathf::Deg2Rad, 1e-6f);
  EXPECT_EQ(CameraExtensions::ViewportPointToAngle(*camera, {0.5f, 0.5f}), Vector2::zero());
}

TEST_F(CameraExtensionsTest, ScreenPointsAreReadThroughTheMainCamera) {
  Camera* other = MakeCamera("other", {0, 0, 0}, {0, 0, 0});
  // Without a main camera the screen is read through the given one: x 200 is a quarter across.
  Vector3 own = CameraExtensions::ScreenToWorldPlanePoint(*other, 4, {200, 300});
  // 200 / 800 gives 0.25 and 300 / 600 gives 0.5.
  ExpectNear(own, CameraExtensions::ViewportToWorldPlanePoint(*other, 4, {0.25f, 0.5f}));

  // The main camera covers the left half of the screen, so x 200 is the middle of its view.
  Camera* main = MakeCamera("main", {50, 0, 0}, {0, 90, 0}, true);
  main->SetRect({0, 0, 0.5f, 1});
  // The main camera is 400 pixels wide, so 200 / 400 is its centre. It only turns the pixel into a
  // viewport position; the point itself lies 4 in front of the other camera, whatever the main
  // camera's own place and rotation.
  ExpectNear(CameraExtensions::ScreenToWorldPlanePoint(*other, 4, {200, 300}), {0, 0, 4});
}

TEST_F(CameraExtensionsTest, VisibilityNeedsTheViewportAndTheFrontOfTheCamera) {
  Camera* camera = OrthographicMain();
  // The edges belong to the view: y = 5 and the corner at x = -20/3 are seen, while 5.01 and 7
  // (above 6.67) are not. The last point lies inside the view's width and height but behind the
  // camera.
  const struct {
    Vector3 position;
    bool visible;
  } cases[] = {
      {{0, 0, 1}, true},  {{0, 5, 1}, true},   {{0, 5.01f, 1}, false}, {{-20.0f / 3.0f, -5, 1}, true},
      {{7, 0, 1}, false}, {{0, 0, -1}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RuzaduVaved::Vector3Extensions::IsVisibleToCamera(c.position, camera), c.visible)
        << c.position.x << "," << c.position.y << "," << c.position.z;
    EXPECT_EQ(CameraExtensions::CanSee(camera, c.position), c.visible);
  }
  engine::Transform* t = ctx.Create("seen")->transform();
  t->SetPosition({1, 1, 3});
  EXPECT_TRUE(CameraExtensions::CanSee(camera, t));
  // The cast selects the overload that takes a transform. A missing target or a missing camera
  // counts as not seen.
  EXPECT_FALSE(CameraExtensions::CanSee(camera, static_cast<const engine::Transform*>(nullptr)));
  EXPECT_FALSE(CameraExtensions::CanSee(nullptr, t));
}

TEST_F(CameraExtensionsTest, CanvasPositionsAreRelativeToTheCanvasCentre) {
  engine::Canvas* canvas = engine::UiBuilder::CreateCanvas("Canvas");
  engine::RectTransform* nestedRect = engine::UiBuilder::CreateRect("nested", canvas->transform(), {100, 100});
  engine::Canvas* nested = nestedRect->gameObject()->AddComponent<engine::Canvas>();
  Vector3 world(10.0f / 3.0f, -2.5f, 10);  // viewport (0.75, 0.25)

  EXPECT_EQ(CameraExtensions::WorldToCanvas(*canvas, world), Vector2::zero()) << "no camera at all";
  OrthographicMain();
  // The canvas is as large as the screen: (0.75 - 0.5) * 800 = 200 and (0.25 - 0.5) * 600 = -150.
  // The nested canvas below is 100 x 100, so the same viewport point gives 25 and -25 there.
  EXPECT_EQ(CameraExtensions::WorldToCanvas(*canvas, world), Vector2(200, -150));
  EXPECT_EQ(CameraExtensions::WorldToCanvas(*nested, world), Vector2(25, -25));
  EXPECT_EQ(CameraExtensions::WorldToRootCanvas(*nested, world), Vector2(200, -150));

  // Another camera, looking from the other side, sees the point elsewhere.
  Camera* behind = MakeCamera("behind", {0, 0, 20}, {0, 180, 0});
  behind->SetOrthographic(true);
  Vector2 seen = CameraExtensions::WorldToCanvas(*canvas, world, behind);
  // Turned by 180 degrees about y, this camera has its right side towards -x. The horizontal
  // offset changes sign and the vertical one stays.
  EXPECT_NEAR(seen.x, -200, 1e-3f);
  EXPECT_NEAR(seen.y, -150, 1e-3f);
}

TEST_F(CameraExtensionsTest, WorldToScreenSpaceLandsOnTheCanvasOverThePoint) {
  Camera* camera = OrthographicMain();
  Vector3 world(10.0f / 3.0f, -2.5f, 10);  // screen (600, 150)
  engine::Canvas* overlay = engine::UiBuilder::CreateCanvas("Overlay");
  // An overlay canvas is laid out in pixels, so the result is the screen point itself: 0.75 * 800
  // and 0.25 * 600.
  ExpectNear(CameraExtensions::WorldToScreenSpace(*camera, *overlay, world), {600, 150, 0});

  engine::Canvas* onCamera = engine::UiBuilder::CreateCanvas("On camera");
  Camera* uiCamera = MakeCamera("ui camera", {100, 0, 0}, {0, 0, 0});
  onCamera->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
  onCamera->SetWorldCamera(uiCamera);
  onCamera->SetPlaneDistance(30);
  // Brings the canvas up to date with the mode, camera and distance just set, before its plane is
  // used.
  engine::Canvas::ForceUpdateCanvases();
  Vector3 onPlane = CameraExtensions::WorldToScreenSpace(*camera, *onCamera, world);
  // For a canvas on a camera the result is a world position on the canvas plane. Seen through the
  // canvas's own camera it must cover the same pixel, at the plane distance of 30.
  ExpectNear(uiCamera->WorldToScreenPoint(onPlane), {600, 150, 30}, 1e-2f);
}

}  // namespace
