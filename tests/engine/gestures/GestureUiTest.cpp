/*
 * Checks gestures against real UI elements: whether a finger is over the UI, selecting through the
 * UI search, and dragging elements on overlay and camera canvases. The fixture adds one panel and
 * a main camera to the UiTest canvas and runs a frame, so each test starts with the layout in
 * place. Drags are compared in screen pixels, as canvas units and world units differ from them by
 * canvas mode and scale.
 */
#include <gtest/gtest.h>

#include "engine/gestures/DragTranslate.h"
#include "engine/gestures/FingerFilter.h"
#include "engine/gestures/FingerSelectable.h"
#include "engine/gestures/Gestures.h"
#include "engine/gestures/SelectByFinger.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using duz::test::UiTest;

namespace {

// The 800 x 600 overlay canvas of UiTest with a 200 x 100 panel centred at (600, 500), and a
// main camera in the scene that overlay elements must not be seen through.
class GestureUiTest : public ::testing::Test {
 protected:
  GestureUiTest() {
    GameObject* eye = ui.ctx.Create("Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<Camera>()->transform()->SetPosition({0, 0, -10});
    panel = UiBuilder::CreatePanel("Panel", ui.root, Color::white(), {200, 100});
    // Centred here, the panel covers x 500 to 700 and y 450 to 550; the touch points below are
    // chosen by that.
    panel->rectTransform()->SetPosition({600, 500, 0});
    Gestures::SetEnabled(true);  // the layer exists before the first touch
    ui.Frame();
  }
  UiTest ui;
  Graphic* panel = nullptr;
};

TEST_F(GestureUiTest, FingersKnowWhetherTheyBeganOnTheUi) {
  ui.Down(0, {600, 500});
  ui.Down(1, {100, 100});
  ui.Frame();
  const auto& fingers = Gestures::fingers();
  ASSERT_EQ(fingers.size(), 2u);
  EXPECT_TRUE(fingers[0]->startedOverUi());
  EXPECT_FALSE(fingers[1]->startedOverUi());
  // A default filter leaves out fingers that began on the UI, so only finger 1 remains.
  ASSERT_EQ(FingerFilter().GetFingers().size(), 1u);
  EXPECT_EQ(FingerFilter().GetFingers()[0]->index(), 1);

  // Now inside the panel. startedOverUi keeps the answer from the first touch, while IsOverUi
  // looks at the present position.
  ui.Move(1, {590, 480});
  ui.Frame();
  EXPECT_TRUE(fingers[1]->IsOverUi());
  panel->gameObject()->SetActive(false);
  // No frame has run since the panel was hidden, so the answer has to come from the UI as it is
  // now, not from a stored result.
  EXPECT_FALSE(fingers[1]->IsOverUi());
}

TEST_F(GestureUiTest, SelectByFingerFindsUiObjects) {
  UiBuilder::CreatePanel("Icon", panel->transform(), Color::white(), {40, 40});
  auto* selectable = panel->gameObject()->AddComponent<FingerSelectable>();
  auto* selector = ui.ctx.Create("Selector")->AddComponent<SelectByFinger>();
  selector->space = PickSpace::Ui;
  ui.Tap({600, 500});  // on the icon, a child of the selectable panel
  EXPECT_TRUE(selectable->isSelected());
  ui.Tap({100, 100});
  EXPECT_FALSE(selectable->isSelected());
}

TEST_F(GestureUiTest, DragTranslateMovesOverlayElementsByScreenPixels) {
  ui.canvas->GetComponent<CanvasScaler>()->scaleFactor = 2.0f;
  ui.Frame();
  RectTransform* card = UiBuilder::CreateRect("Card", ui.root, {100, 100});
  card->SetAnchoredPosition({0, 0});
  card->gameObject()->AddComponent<DragTranslate>();
  ui.Frame();
  const Vector3 before = card->position();
  // An overlay element's position is in pixels, so it moves by the full (60, 40). Its anchored
  // position is in canvas units, and at scale factor 2 the 60 pixels become 30.
  InputScript().Drag({100, 100}, {160, 140}, 0.1f).Play();
  ui.ctx.Seconds(0.5f);
  EXPECT_NEAR(card->position().x - before.x, 60.0f, 1e-3f);
  EXPECT_NEAR(card->position().y - before.y, 40.0f, 1e-3f);
  EXPECT_NEAR(card->anchoredPosition().x, 30.0f, 1e-3f);  // canvas units are two pixels
}

TEST_F(GestureUiTest, DragTranslateKeepsCameraCanvasElementsUnderTheFinger) {
  GameObject* eye = ui.ctx.Create("UI Camera");
  Camera* uiCamera = eye->AddComponent<Camera>();
  eye->transform()->SetPosition({5, 0, 0});
  ui.canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  ui.canvas->SetWorldCamera(uiCamera);
  ui.Frame();
  RectTransform* card = UiBuilder::CreateRect("Card", ui.root, {100, 100});
  card->gameObject()->AddComponent<DragTranslate>();
  ui.Frame();
  // The drag starts at the card's own screen point, so the card should end where the finger does.
  // The result is projected back through the canvas, which avoids working out the world distance.
  // The main camera stands elsewhere, and a move measured through it would come out at another
  // scale.
  const Vector2 start = ui.canvas->WorldToScreenPoint(card->position());
  InputScript().Drag(start, start + Vector2(-120, 70), 0.1f).Play();
  ui.ctx.Seconds(0.5f);
  const Vector2 now = ui.canvas->WorldToScreenPoint(card->position());
  EXPECT_NEAR(now.x, start.x - 120, 1e-2f);
  EXPECT_NEAR(now.y, start.y + 70, 1e-2f);
}

}  // namespace
