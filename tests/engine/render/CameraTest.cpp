/*
 * Checks the camera's conversions between world, screen and viewport space, its rays, and the
 * upkeep of the camera list and overlay stack. The conversions are tested twice: as round trips
 * over many camera set-ups, which catch functions that disagree with each other, and against
 * values worked out by hand, which catch errors that cancel out in a round trip. Tests set a
 * portrait screen of 540 by 960 where pixel values or the aspect ratio matter.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::GameTestContext;

namespace {
// Compares each component on its own, since the projections go through floating-point matrices and
// do not come back exact.
void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

Camera* MakeCamera(GameTestContext& ctx, const char* name = "Camera") {
  GameObject* go = ctx.Create(name);
  return go->AddComponent<Camera>();
}
}  // namespace

TEST(Camera, WorldScreenAndViewportRoundTrips) {
  GameTestContext ctx;
  Screen::SetSize(540, 960);
  struct Case {
    const char* name;
    bool ortho;
    Rect viewport;
    Vector3 position;
    Vector3 euler;
  };
  // Turned cameras and partial viewports are included because a missing rotation or viewport
  // offset would go unnoticed with a straight, full-screen camera.
  const Case cases[] = {
      {"perspective", false, {0, 0, 1, 1}, {0, 1, -10}, {10, 0, 0}},
      {"perspective turned", false, {0, 0, 1, 1}, {3, 2, 1}, {20, 135, 5}},
      {"orthographic", true, {0, 0, 1, 1}, {0, 0, -5}, {0, 0, 0}},
      {"orthographic turned", true, {0, 0, 1, 1}, {-2, 4, 0}, {90, 0, 0}},
      {"perspective in a viewport", false, {0.25f, 0.5f, 0.5f, 0.5f}, {0, 0, -3}, {0, 30, 0}},
      {"orthographic in a viewport", true, {0.1f, 0.0f, 0.3f, 0.7f}, {1, 1, -1}, {0, -45, 0}},
  };
  const Vector3 points[] = {{0, 0, 0}, {1.5f, -2.0f, 3.0f}, {-4, 3, 8}, {0.3f, 0.1f, -0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cameras from earlier cases stay in the scene; each conversion uses only the camera it is
    // called on.
    Camera* cam = MakeCamera(ctx);
    cam->SetOrthographic(c.ortho);
    cam->SetRect(c.viewport);
    cam->transform()->SetPosition(c.position);
    cam->transform()->SetEulerAngles(c.euler);
    for (Vector3 p : points) {
      Vector3 screen = cam->WorldToScreenPoint(p);
      ExpectNear(cam->ScreenToWorldPoint(screen), p);
      Vector3 viewport = cam->WorldToViewportPoint(p);
      // The viewport result is kept because the two checks below compare the direct
      // screen-viewport conversions with the results that came by way of the world.
      ExpectNear(cam->ViewportToWorldPoint(viewport), p);
      ExpectNear(cam->ScreenToViewportPoint(screen), viewport);
      ExpectNear(cam->ViewportToScreenPoint(viewport), screen);
      // z is the distance in front of the camera
      EXPECT_NEAR(screen.z, Vector3::Dot(p - c.position, cam->transform()->forward()), 1e-3f);
    }
  }
}

TEST(Camera, KnownProjections) {
  GameTestContext ctx;
  Screen::SetSize(540, 960);
  Camera* cam = MakeCamera(ctx);
  cam->transform()->SetPosition({0, 0, -10});
  // A point straight ahead lands in the middle of the screen, 10 units deep.
  ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {270, 480, 10});
  // The top edge of a 60-degree view at distance 10 is 10 * tan(30°) up.
  float top = 10.0f * std::tan(30.0f * Mathf::Deg2Rad);
  // That is about 5.77 units up, which maps to viewport y = 1.
  ExpectNear(cam->WorldToViewportPoint({0, top, 0}), {0.5f, 1.0f, 10.0f});
  // Right is +x on screen.
  EXPECT_GT(cam->WorldToScreenPoint({1, 0, 0}).x, 270.0f);

  cam->SetOrthographic(true);
  // The size is half the visible height, so y = 4 is the top edge.
  cam->SetOrthographicSize(4.0f);
  ExpectNear(cam->WorldToViewportPoint({0, 4, 0}), {0.5f, 1.0f, 10.0f});
  // Half the width is 4 * 0.5625 = 2.25 units, the right edge. The point at z = 3 is 13 units
  // deep, but in an orthographic view depth does not shift x or y.
  ExpectNear(cam->WorldToViewportPoint({4 * 540.0f / 960.0f, 0, 3}), {1.0f, 0.5f, 13.0f});

  // A target texture replaces the screen as the source of the pixel size: 100 / 50 gives an aspect
  // of 2.
  cam->SetTargetTexture(std::make_shared<RenderTexture>(100, 50));
  EXPECT_EQ(cam->pixelWidth(), 100);
  EXPECT_EQ(cam->pixelHeight(), 50);
  EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
}

TEST(Camera, ScreenPointRayPassesThroughThePointItCameFrom) {
  GameTestContext ctx;
  Screen::SetSize(540, 960);
  // A perspective ray fans out from the camera while orthographic rays all run parallel to its
  // forward axis, so both kinds are tried.
  for (bool ortho : {false, true}) {
    Camera* cam = MakeCamera(ctx);
    cam->SetOrthographic(ortho);
    cam->transform()->SetPosition({2, 5, -8});
    cam->transform()->LookAt(Vector3{0, 0, 0});
    const Vector3 target{0.7f, -0.4f, 1.3f};
    Vector3 screen = cam->WorldToScreenPoint(target);
    Ray ray = cam->ScreenPointToRay(screen);
    // The ray starts on the near plane and reaches the target at its depth.
    EXPECT_NEAR(Vector3::Dot(ray.origin - cam->transform()->position(), cam->transform()->forward()), cam->nearClipPlane(), 1e-3f);
    // Projecting onto the direction gives the distance along the ray, which holds only for a
    // direction of unit length.
    float along = Vector3::Dot(target - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), target);
    if (ortho) ExpectNear(ray.direction, cam->transform()->forward());
  }
  // A ray through the middle of the screen goes straight ahead.
  Camera* cam = MakeCamera(ctx);
  Ray mid = cam->ViewportPointToRay({0.5f, 0.5f, 0});
  ExpectNear(mid.direction, {0, 0, 1});
}

TEST(Camera, MainAllCamerasAndTheOverlayStack) {
  GameTestContext ctx;
  Camera* a = MakeCamera(ctx, "a");
  Camera* b = MakeCamera(ctx, "b");
  Camera* c = MakeCamera(ctx, "c");
  a->SetDepth(5);
  b->SetDepth(-1);
  c->SetDepth(5);
  EXPECT_EQ(Camera::main(), nullptr);
  c->gameObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), c);
  // Sorted by depth, lowest first. Cameras a and c share depth 5 and keep their order of creation.
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b, a, c}));
  c->SetEnabled(false);
  // The tag alone is not enough: a disabled camera does not count as main and also drops out of
  // the list.
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCamerasCount(), 2);
  c->SetEnabled(true);
  b->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{a, c}));

  EXPECT_TRUE(a->AddOverlayCamera(c));
  // Refused because c is already in the stack; the next line is refused because a camera cannot
  // overlay itself.
  EXPECT_FALSE(a->AddOverlayCamera(c));
  EXPECT_FALSE(a->AddOverlayCamera(a));
  EXPECT_TRUE(a->AddOverlayCamera(b));
  // The stack follows the order of adding, not depth: c with 5 comes before b with -1. It also
  // accepts b although its object is inactive.
  EXPECT_EQ(a->cameraStack(), (std::vector<Camera*>{c, b}));
  a->RemoveOverlayCamera(c);
  EXPECT_EQ(a->cameraStack(), (std::vector<Camera*>{b}));
  Object::Destroy(b->gameObject());
  // Destroying a camera removes it from the stacks it was in, so no dead pointer is left there.
  EXPECT_TRUE(a->cameraStack().empty());
  a->AddOverlayCamera(c);
  a->ClearOverlayCameras();
  EXPECT_TRUE(a->cameraStack().empty());
}
