/*
 * Checks toggles, sliders, scroll views and canvases by feeding pointer input at screen positions
 * and reading back widget state, and by casting rays through the event system. Each test builds
 * its own UiTest, whose 800 x 600 overlay canvas at scale 1 makes a centred widget sit around
 * pixel (400, 300), with y growing upwards. Input is seen only in the next frame, and layout needs
 * a frame too, so the tests step one after building rows or feeding a finger. The setters on
 * sliders and scroll positions are read back at once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using duz::test::UiTest;

namespace {

// Rows of a scroll view's content: 50 high for its layout.
void AddRows(ScrollRect* scroll, int count) {
  for (int i = 0; i < count; ++i) {
    RectTransform* row = UiBuilder::CreateRect("row", scroll->content(), {200, 50});
    row->gameObject()->AddComponent<Graphic>();
    row->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(50);
  }
}

// Averages two opposite corners, so the result is the middle whatever the pivot. On the overlay
// canvas world units are pixels, so it can be passed straight to Tap.
Vector2 Centre(const RectTransform* rt) {
  Vector3 c[4];
  rt->GetWorldCorners(c);
  return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

}  // namespace

TEST(Toggle, ClicksFlipItAndAGroupKeepsOneOn) {
  UiTest ui;
  auto* group = UiBuilder::CreateRect("group", ui.root, {800, 600})->gameObject()->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<int> changes(3, 0);
  for (int i = 0; i < 3; ++i) {
    Toggle* t = UiBuilder::CreateToggle("t", group->transform(), "option", {160, 30});
    // Puts the toggles at screen y 400, 300 and 200, far enough apart for a tap to reach just one
    // of them.
    t->rectTransform()->SetAnchoredPosition({0, 100.0f - 100.0f * static_cast<float>(i)});
    t->SetGroup(group);
    t->onValueChanged().Subscribe([&changes, i](bool) { ++changes[static_cast<std::size_t>(i)]; });
    toggles.push_back(t);
  }
  // The group makes its first choice when it starts, which takes a frame.
  ui.Frame();
  // Not allowed to switch all off, the group turned the first on as it started.
  EXPECT_TRUE(toggles[0]->isOn());
  EXPECT_EQ(group->ActiveToggles().size(), 1u);
  // A toggle that is off keeps its mark but tints it fully transparent.
  EXPECT_FLOAT_EQ(toggles[1]->graphic()->tint().a, 0.0f);

  ui.Tap(Centre(toggles[2]->rectTransform()));
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[2]->isOn());
  // Clicking the one that is on cannot switch the last one off.
  ui.Tap(Centre(toggles[2]->rectTransform()));
  EXPECT_TRUE(toggles[2]->isOn());

  group->SetAllowSwitchOff(true);
  // With switching off allowed, the same tap that did nothing before now leaves the group with
  // none on.
  ui.Tap(Centre(toggles[2]->rectTransform()));
  EXPECT_FALSE(group->AnyTogglesOn());

  toggles[1]->SetInteractable(false);
  ui.Tap(Centre(toggles[1]->rectTransform()));
  EXPECT_FALSE(toggles[1]->isOn());
  toggles[1]->SetIsOnWithoutNotify(true);
  // Toggle 1 was never switched by the group or the blocked tap, and the silent setter turns it on
  // without an event, so its count is still 0.
  EXPECT_EQ(changes[1], 0);
}

TEST(Slider, PointerSetsTheValueAlongTheTrackAndTheFillFollows) {
  UiTest ui;
  Slider* slider = UiBuilder::CreateSlider("s", ui.root, {200, 20});  // screen x 300..500
  slider->SetMinValue(0);
  slider->SetMaxValue(10);
  std::vector<float> values;
  slider->onValueChanged().Subscribe([&](float v) { values.push_back(v); });

  // A press alone sets the value, before any drag: (350 - 300) / 200 is 0.25 of the track, which
  // is 2.5 on the 0 to 10 range.
  ui.Down(0, {350, 300});
  ui.Frame();
  EXPECT_FLOAT_EQ(slider->value(), 2.5f);
  ui.Move(0, {450, 300});
  ui.Frame();
  EXPECT_FLOAT_EQ(slider->value(), 7.5f);
  // Beyond the right end of the track the value is held at the maximum.
  ui.Move(0, {900, 300});
  ui.Frame();
  EXPECT_FLOAT_EQ(slider->value(), 10.0f);
  ui.Up(0);
  ui.Frame();
  // One event for each change of value; the release changes nothing and adds none.
  EXPECT_EQ(values, (std::vector<float>{2.5f, 7.5f, 10.0f}));

  slider->SetWholeNumbers(true);
  // Whole numbers round 3.4 to 3, and fill and handle are placed from the rounded value: 3 / 10 is
  // an anchor of 0.3.
  slider->SetValue(3.4f);
  EXPECT_FLOAT_EQ(slider->value(), 3.0f);
  EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax().x, 0.3f);
  EXPECT_FLOAT_EQ(slider->handleRect()->anchorMin().x, 0.3f);
  // Reversed, the fill grows from the right edge, so its free end is its left anchor at 1 - 0.3.
  // The value stays 3.
  slider->SetDirection(Slider::Direction::RightToLeft);
  EXPECT_FLOAT_EQ(slider->fillRect()->anchorMin().x, 0.7f);
  // Normalized input is clamped to 1 before it is mapped to the range.
  slider->SetNormalizedValue(2.0f);
  EXPECT_FLOAT_EQ(slider->value(), 10.0f);
}

TEST(ScrollRect, NormalizedPositionMapsTheContentAcrossTheView) {
  UiTest ui;
  ScrollRect* scroll = UiBuilder::CreateScrollView("scroll", ui.root, {200, 200});
  RectTransform* content = scroll->content();
  AddRows(scroll, 10);
  ui.Frame();
  ASSERT_FLOAT_EQ(content->rect().height, 500);
  // The content starts at the top: vertical position 1.
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);

  // The content can travel 500 - 200 = 300. Position 1 is the top at y 0, position 0 the bottom at
  // y 300, and 0.5 lies at y 150.
  scroll->SetVerticalNormalizedPosition(0.0f);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 300);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 150);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-5f);

  // Content no bigger than the view reads 0 or 1 and does not move.
  ScrollRect* small = UiBuilder::CreateScrollView("small", ui.root, {100, 100});
  AddRows(small, 1);
  ui.Frame();
  EXPECT_FLOAT_EQ(small->verticalNormalizedPosition(), 0.0f);
}

TEST(ScrollRect, TheMouseWheelOverTheViewScrollsIt) {
  UiTest ui;
  ScrollRect* scroll = UiBuilder::CreateScrollView("scroll", ui.root, {200, 200});  // screen y 200..400
  AddRows(scroll, 10);
  ui.Frame();
  // The wheel carries no position of its own; the view that scrolls is the one under the pointer,
  // so the pointer is moved there a frame earlier.
  engine::InputFeed::PointerMove(400, 300);
  ui.Frame();
  float before = scroll->content()->anchoredPosition().y;
  engine::InputFeed::Wheel({0, -1});  // one step down the list
  ui.Frame();
  EXPECT_GT(scroll->content()->anchoredPosition().y, before);
  engine::InputFeed::PointerMove(10, 10);  // outside the view
  ui.Frame();
  // The baseline is read again once the pointer has left, so the first step does not count in the
  // comparison.
  float outside = scroll->content()->anchoredPosition().y;
  engine::InputFeed::Wheel({0, -1});
  ui.Frame();
  EXPECT_FLOAT_EQ(scroll->content()->anchoredPosition().y, outside);
}

TEST(ScrollRect, DraggingMovesTheContentElasticallyAndInertiaGlidesOn) {
  UiTest ui;
  ScrollRect* scroll = UiBuilder::CreateScrollView("scroll", ui.root, {200, 200});  // screen y 200..400
  AddRows(scroll, 10);
  ui.Frame();
  std::vector<Vector2> reported;
  scroll->onValueChanged().Subscribe([&](Vector2 p) { reported.push_back(p); });

  // Drag up by 100 pixels: the content follows once past the drag threshold.
  ui.Down(0, {400, 250});
  ui.Frame();
  // Small steps with a frame each let the drag threshold be passed and give the scroll view a
  // speed to glide on with after release.
  for (int y = 270; y <= 350; y += 20) {
    ui.Move(0, {400, static_cast<float>(y)});
    ui.Frame();
  }
  float dragged = scroll->content()->anchoredPosition().y;
  // The first move to y 270 only starts the drag; from there to 350 is 80. That is within the 300
  // of travel, so no elastic resistance takes part.
  EXPECT_NEAR(dragged, 80, 1e-3f);  // from where the drag began (20 past the press)
  ui.Up(0);
  ui.Frame();
  ui.Frame();
  float glided = scroll->content()->anchoredPosition().y;
  EXPECT_GT(glided, dragged);
  EXPECT_GT(scroll->velocity().y, 0.0f);
  // Long enough for the glide to die out; the velocity must end at exactly zero, not merely close
  // to it.
  ui.ctx.Seconds(3);
  EXPECT_EQ(scroll->velocity(), Vector2::zero());
  EXPECT_FALSE(reported.empty());

  // Pulled past the top it resists, then springs back.
  scroll->SetVerticalNormalizedPosition(1.0f);
  ui.Down(0, {400, 300});
  ui.Frame();
  ui.Move(0, {400, 200});
  ui.Frame();
  ui.Move(0, {400, 100});
  ui.Frame();
  float pulled = scroll->content()->anchoredPosition().y;
  EXPECT_LT(pulled, 0.0f);
  // The finger went down 200 pixels, so a content above -190 has moved less than the finger did.
  EXPECT_GT(pulled, -200.0f + 10.0f);
  ui.Up(0);
  ui.Frame();
  ui.ctx.Seconds(2);
  EXPECT_NEAR(scroll->content()->anchoredPosition().y, 0.0f, 1.0f);

  // Clamped movement stops at the edge.
  scroll->movementType = ScrollRect::MovementType::Clamped;
  ui.Down(0, {400, 300});
  ui.Frame();
  ui.Move(0, {400, 100});
  ui.Frame();
  // The same 200 pixel pull as before, but the content may not leave y 0 even while the finger is
  // held.
  EXPECT_NEAR(scroll->content()->anchoredPosition().y, 0.0f, 0.01f);
  ui.Up(0);
  ui.Frame();
}

TEST(Canvas, CameraCanvasesSitInFrontOfTheirCameraAndAreHitThroughIt) {
  UiTest ui;
  GameObject* camObject = ui.ctx.Create("camera");
  auto* camera = camObject->AddComponent<Camera>();
  camera->SetFieldOfView(90.0f);
  Canvas* canvas = UiBuilder::CreateCanvas("Camera Canvas");
  canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->SetPlaneDistance(10.0f);
  canvas->SetWorldCamera(camera);
  RectTransform* croot = canvas->rectTransform();
  // Setting the camera places the canvas at once, at the plane distance along the camera's view
  // direction.
  EXPECT_EQ(croot->position(), Vector3(0, 0, 10));
  // 90 degrees: the view is 20 units high at 10 units, so 600 canvas units span 20.
  EXPECT_NEAR(croot->lossyScale().x, 20.0f / 600.0f, 1e-6f);
  EXPECT_EQ(croot->rect().size(), Vector2(800, 600));

  Button* button = UiBuilder::CreateButton("b", croot, "Hit", {100, 100});
  // Anchors and pivot in the top right corner make the button cover screen x 700 to 800 and y 500
  // to 600. The point (750, 550) is its middle, while (650, 450) misses it.
  button->rectTransform()->SetAnchors({1, 1}, {1, 1});
  button->rectTransform()->SetPivot({1, 1});
  button->rectTransform()->SetAnchoredPosition({0, 0});
  int clicks = 0;
  button->onClick().Subscribe([&] { ++clicks; });
  auto hits = ui.eventSystem->RaycastAll({750, 550});
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front().gameObject, button->gameObject());
  // The hit lies on the canvas plane in the world, not at the screen position.
  EXPECT_NEAR(hits.front().worldPosition.z, 10.0f, 1e-3f);
  EXPECT_TRUE(ui.eventSystem->RaycastAll({650, 450}).empty());
  ui.Tap({750, 550});
  EXPECT_EQ(clicks, 1);

  // The canvas follows its camera; an overlay in the same place is in front of it.
  camObject->transform()->SetPosition({5, 0, 0});
  // Following a camera that moved happens in a frame, unlike the first placement.
  ui.Frame();
  EXPECT_EQ(croot->position(), Vector3(5, 0, 10));
  Graphic* overlay = UiBuilder::CreatePanel("overlay", ui.root, Color::white(), {100, 100});
  // An overlay takes screen pixels as its world position, which puts the panel over the button.
  // The hits come front first, so it must lead the list.
  overlay->rectTransform()->SetPosition({750, 550, 0});
  EXPECT_EQ(ui.eventSystem->RaycastAll({750, 550}).front().gameObject, overlay->gameObject());
}

TEST(Canvas, WorldCanvasesAreHitThroughTheMainCamera) {
  UiTest ui;
  GameObject* camObject = ui.ctx.Create("camera");
  // This canvas is given no camera, so the one with this tag is used to cast the ray.
  camObject->SetTag("MainCamera");
  camObject->AddComponent<Camera>()->SetFieldOfView(60.0f);
  Canvas* canvas = UiBuilder::CreateCanvas("World");
  canvas->SetRenderMode(RenderMode::WorldSpace);
  RectTransform* croot = canvas->rectTransform();
  croot->SetSizeDelta({200, 100});
  croot->SetPosition({0, 0, 20});
  // At this scale the canvas is 2 x 1 world units, centred 20 units ahead, so the ray through the
  // middle of the screen strikes it at distance 20.
  croot->SetLocalScale({0.01f, 0.01f, 0.01f});
  Graphic* panel = UiBuilder::CreatePanel("panel", croot, Color::white(), {200, 100});
  auto hits = ui.eventSystem->RaycastAll({400, 300});
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].gameObject, panel->gameObject());
  EXPECT_NEAR(hits[0].distance, 20.0f, 1e-3f);
  // Turned away from the camera it is not hit.
  croot->SetEulerAngles({0, 180, 0});
  EXPECT_TRUE(ui.eventSystem->RaycastAll({400, 300}).empty());
}
