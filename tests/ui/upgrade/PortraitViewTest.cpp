/*
 * Plays finger gestures on the portrait of the upgrade screen and checks zooming by pinch, turning
 * by drag and the stacking of the UI camera. PinchRig connects a camera and its pinch handler to
 * the touch events, Pinch plays the gesture frame by frame, and the tests then read the zoom, the
 * follow offset and the target position. The render controller keeps isTouching and height in
 * static fields. The pinch tests set these by hand, while the drag test lets a real controller
 * measure its area.
 */
#include <gtest/gtest.h>

#include "engine/cameras/VirtualCamera.h"
#include "engine/gestures/Gestures.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/ExpectNear.h"
#include "engine/ui/RectTransform.h"
#include "ui/upgrade/CharacterUpgradeCameraPinchHandler.h"
#include "ui/upgrade/CharacterUpgradeRenderController.h"
#include "ui/upgrade/CharacterUpgradeRotateController.h"
#include "ui/upgrade/PortraitCamera.h"

namespace duz::test {
namespace {

using RuzaduVaved::CharacterUpgradeCameraPinchHandler;
using RuzaduVaved::CharacterUpgradeRenderController;

class PortraitViewTest : public ::testing::Test, public UiTest {
 protected:
  // Static fields outlive a fixture, so they are cleared before the test, whatever ran earlier,
  // and again after it for the next one.
  PortraitViewTest() { CharacterUpgradeRenderController::ResetForTests(); }
  ~PortraitViewTest() override { CharacterUpgradeRenderController::ResetForTests(); }

  // The view camera following a target 1 m up, wired to the touch library as the scene does.
  CharacterUpgradeCameraPinchHandler* PinchRig() {
    engine::GameObject* target = ctx.Create("Follow Target");
    target->transform()->SetLocalPosition(kTarget);
    engine::GameObject* cameraObject = ctx.Create("View Camera");
    auto* camera = cameraObject->AddComponent<engine::VirtualCamera>();
    camera->SetFollow(target->transform());
    camera->body().followOffset = kOffset;
    auto* pinch = cameraObject->AddComponent<CharacterUpgradeCameraPinchHandler>();
    engine::Gestures::OnFingerDown().Subscribe(pinch, &CharacterUpgradeCameraPinchHandler::OnFingerDown);
    engine::Gestures::OnFingerUpdate().Subscribe(pinch, &CharacterUpgradeCameraPinchHandler::OnFingerUpdate);
    followTarget = target->transform();
    view = camera;
    return pinch;
  }
  // Two fingers about a centre, `from` apart, then moved to `to` apart in steps.
  void Pinch(engine::Vector2 centre, float from, float to, int steps = 4) {
    // Each finger sits half the gap from the centre: a centre at x = 400 and a gap of 100 put them
    // at 350 and 450.
    Down(0, centre - engine::Vector2(from / 2.0f, 0.0f));
    Down(1, centre + engine::Vector2(from / 2.0f, 0.0f));
    // The presses get a frame of their own, so they are handled before the first move.
    Frame();
    for (int i = 1; i <= steps; ++i) {
      // Going from 100 to 160 in 4 steps gives gaps of 115, 130, 145 and 160. The count starts at
      // 1 because the presses already stand at the first gap.
      float gap = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
      Move(0, centre - engine::Vector2(gap / 2.0f, 0.0f));
      Move(1, centre + engine::Vector2(gap / 2.0f, 0.0f));
      Frame();
    }
    Up(0);
    Up(1);
    Frame();
  }

  static constexpr engine::Vector3 kTarget{0.0f, 1.0f, 0.0f};
  static constexpr engine::Vector3 kOffset{0.0f, 0.4f, -3.0f};
  // Both are null until PinchRig fills them in, so a test has to call it before reading them.
  engine::Transform* followTarget = nullptr;
  engine::VirtualCamera* view = nullptr;
};

// A zoom of 1 is the far limit: closing from 300 to 100 pixels there must be held at exactly 1 and
// must not shift the target.
TEST_F(PortraitViewTest, ClosingFingersAtFullZoomOutChangesNothing) {
  auto* pinch = PinchRig();
  // This rig has no render area to set these two fields, so the test stands in for it.
  CharacterUpgradeRenderController::isTouching = true;
  CharacterUpgradeRenderController::height = 300.0f;
  Pinch({400.0f, 500.0f}, 300.0f, 100.0f);
  EXPECT_EQ(pinch->CurrentZoomValue(), 1.0f);
  ExpectNear(view->body().followOffset, kOffset);
  ExpectNear(followTarget->localPosition(), kTarget);
}

TEST_F(PortraitViewTest, SpreadingZoomsInTowardsThePinchAndClosingGoesBackToTheStart) {
  auto* pinch = PinchRig();
  CharacterUpgradeRenderController::isTouching = true;
  CharacterUpgradeRenderController::height = 300.0f;
  // The render area is the top 300 pixels of the 600-pixel screen; its middle is at y = 450.
  Pinch({400.0f, 560.0f}, 100.0f, 160.0f);
  const float zoom = pinch->CurrentZoomValue();
  EXPECT_LT(zoom, 1.0f);
  EXPECT_GT(zoom, 0.0f);
  // The whole offset is scaled, so the camera keeps its direction. A zoom of 0.5 would give (0,
  // 0.2, -1.5).
  ExpectNear(view->body().followOffset, kOffset * zoom);
  EXPECT_GT(followTarget->localPosition().y, kTarget.y) << "a pinch above the middle lifts the target";
  EXPECT_EQ(followTarget->localPosition().x, kTarget.x);

  // This centre lies 110 pixels below the middle, as far as the first lay above it. The zoom goes
  // on from where the first pinch left it instead of starting again at 1.
  Pinch({400.0f, 340.0f}, 100.0f, 160.0f);
  EXPECT_LT(pinch->CurrentZoomValue(), zoom);
  EXPECT_LT(followTarget->localPosition().y, kTarget.y + 1.0f);

  // Closed far enough, the zoom is back at 1 and the target where it began.
  Pinch({400.0f, 450.0f}, 400.0f, 40.0f, 8);
  EXPECT_EQ(pinch->CurrentZoomValue(), 1.0f);
  ExpectNear(view->body().followOffset, kOffset);
  ExpectNear(followTarget->localPosition(), kTarget);
}

TEST_F(PortraitViewTest, PinchesOffTheCharacterOrBeforeTheAreaIsMeasuredDoNotMoveTheTarget) {
  auto* pinch = PinchRig();
  // isTouching is still false after the reset, so the same spread that zooms elsewhere must do
  // nothing.
  Pinch({400.0f, 560.0f}, 100.0f, 160.0f);
  EXPECT_EQ(pinch->CurrentZoomValue(), 1.0f) << "not on the character";

  CharacterUpgradeRenderController::isTouching = true;
  // With no height there is no middle to measure the pinch from, so the zoom changes but the
  // target stays put.
  CharacterUpgradeRenderController::height = 0.0f;
  Pinch({400.0f, 560.0f}, 100.0f, 160.0f);
  EXPECT_LT(pinch->CurrentZoomValue(), 1.0f);
  ExpectNear(followTarget->localPosition(), kTarget);
}

TEST_F(PortraitViewTest, ADragOnTheRenderAreaTurnsTheCharacterAndOneOffItDoesNot) {
  engine::RectTransform* area = engine::UiBuilder::CreateRect("Render Area", root);
  engine::GameObject* areaObject = area->gameObject();
  // Anchored from half height to the top with no extra size, the area covers the upper 300 of 600
  // pixels.
  area->SetAnchorMin({0.0f, 0.5f});
  area->SetAnchorMax({1.0f, 1.0f});
  area->SetSizeDelta({0.0f, 0.0f});
  // Fully transparent, yet still an image that touches can land on.
  areaObject->AddComponent<engine::Image>()->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
  areaObject->AddComponent<CharacterUpgradeRenderController>();
  engine::GameObject* character = ctx.Create("Character");
  auto* rotate = character->AddComponent<RuzaduVaved::CharacterUpgradeRotateController>();
  // Frames for the controller to measure its area before the height is read.
  Frame();
  Frame();
  EXPECT_FLOAT_EQ(CharacterUpgradeRenderController::height, 300.0f);

  // Press, move and release each get their own frame, so each is handled as a separate event.
  auto drag = [&](engine::Vector2 from, float dx) {
    Down(0, from);
    Frame();
    Move(0, from + engine::Vector2(dx, 0.0f));
    Frame();
    Up(0);
    Frame();
  };
  // A start at y = 100 lies in the lower half, below the area, which begins at y = 300.
  drag({400.0f, 100.0f}, 100.0f);
  EXPECT_FALSE(CharacterUpgradeRenderController::isTouching);
  ExpectNear(character->transform()->eulerAngles(), engine::Vector3(0.0f, 0.0f, 0.0f));

  // Angles are read back between 0 and 360, so 60 degrees to the left appears as 300.
  drag({400.0f, 450.0f}, 100.0f);
  // Screen pixels at 160 dpi are scaled pixels: 100 of them turn it 60 degrees to the left.
  EXPECT_NEAR(character->transform()->eulerAngles().y, 360.0f - 100.0f * rotate->rotateMultiplier, 0.01f);
  EXPECT_FALSE(CharacterUpgradeRenderController::isTouching);
}

TEST_F(PortraitViewTest, TheUiCameraIsStackedOnceOnTheRenderCamera) {
  engine::GameObject* uiObject = ctx.Create("UI Camera");
  // The stack is checked right after PortraitCamera is added, with no call in between, so the tag
  // and the overlay type have to be in place before that.
  uiObject->SetTag("UICamera");
  auto* ui = uiObject->AddComponent<engine::Camera>();
  ui->SetRenderType(engine::CameraRenderType::Overlay);
  engine::GameObject* renderObject = ctx.Create("Render Camera");
  auto* render = renderObject->AddComponent<engine::Camera>();
  auto* portrait = renderObject->AddComponent<RuzaduVaved::PortraitCamera>();
  EXPECT_EQ(render->cameraStack(), (std::vector<engine::Camera*>{ui}));
  // With false the camera is added to the stack, and one that is already there must not appear
  // twice.
  portrait->SetOverlayCamera(ui, false);
  EXPECT_EQ(render->cameraStack().size(), 1u);
  auto* other = ctx.Create("Other")->AddComponent<engine::Camera>();
  other->SetRenderType(engine::CameraRenderType::Overlay);
  // With true the new camera takes the place of the whole stack.
  portrait->SetOverlayCamera(other, true);
  EXPECT_EQ(render->cameraStack(), (std::vector<engine::Camera*>{other}));
}

}  // namespace
}  // namespace duz::test
