/*
 * Drives the on-screen hand with simulated pointer input and checks its picture, place, visibility
 * and saved settings. FingerTest builds a canvas with two corner markers and three pictures, and
 * MakeOverlay puts a filled-in overlay on it. Settings go through the overlay into SaveService and
 * onto both images, and FingerDebugOptions reaches the same settings from outside. Pointer events
 * take effect on the frames that follow, so the tests step time after each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/save/SaveService.h"
#include "engine/core/GameObject.h"
#include "engine/debug/DebugOption.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "tests/support/GameTestContext.h"
#include "ui/finger/FingerController.h"
#include "ui/finger/FingerDebugOptions.h"

namespace {

using RuzaduVaved::FingerController;
using RuzaduVaved::FingerDebugOptions;
using RuzaduVaved::SaveSystem::SaveService;

// An overlay canvas with corner markers inset from the screen's corners, and the overlay on an
// object made inactive first so that the test can fill its editor data before it wakes.
class FingerTest {
 public:
  static constexpr float kStep = 1.0f / 64.0f;

  FingerTest() {
    // Saved settings and the singleton are global, so both are cleared before the overlay is made
    // and again at the end. Otherwise one test's settings would be the next one's defaults.
    SaveService::ResetForTests();
    FingerController::ResetSingletonState();
    canvas = engine::UiBuilder::CreateCanvas("Canvas");
    bottomLeft = engine::UiBuilder::CreateRect("Bottom Left", canvas->transform());
    // Together with the other marker at (520, 940) this spans an area 500 wide and 900 high. A
    // pointer at fraction f of the screen belongs at 20 + 500 * f across and 40 + 900 * f up.
    bottomLeft->SetPosition({20, 40, 0});
    topRight = engine::UiBuilder::CreateRect("Top Right", canvas->transform());
    topRight->SetPosition({520, 940, 0});
    for (int i = 0; i < 3; ++i) {
      // The widths are 40, 50 and 60, so an image's size tells which picture it took. The pivot at
      // the top middle shows whether the sprite's pivot is taken over too.
      pictures.push_back(engine::Sprite::Create(std::make_shared<engine::Texture2D>(40 + 10 * i, 80),
                                                engine::Rect(0, 0, 40.0f + 10.0f * i, 80), {0.5f, 1.0f}));
    }
  }
  ~FingerTest() {
    FingerController::ResetSingletonState();
    SaveService::ResetForTests();
  }

  FingerController* MakeOverlay(bool destroyOnStart = false) {
    engine::GameObject* go = engine::UiBuilder::CreateRect("Finger", canvas->transform())->gameObject();
    go->SetActive(false);
    // The shadow is made before the hand, so as the earlier sibling it is drawn behind it.
    auto* shadow = engine::UiBuilder::CreateRect("Shadow", go->transform())->gameObject()->AddComponent<engine::Image>();
    auto* hand = engine::UiBuilder::CreateRect("Hand", go->transform())->gameObject()->AddComponent<engine::Image>();
    auto* overlay = go->AddComponent<FingerController>();
    overlay->handSprites = pictures;
    overlay->handImage = hand;
    overlay->shadowImage = shadow;
    overlay->screenPosBottomLeft = bottomLeft;
    overlay->screenPosTopRight = topRight;
    overlay->destroyOnStart = destroyOnStart;
    // The component wakes here with its fields filled. The object may be inactive again when this
    // returns, because the overlay applies the saved setting, which is off by default.
    go->SetActive(true);
    return overlay;
  }

  // Counts frames, whereas Seconds runs as many as the time needs. One step is enough for a
  // pointer event to be handled, but tweens need Seconds.
  void Steps(int n) { ctx.Frames(n, kStep); }
  void Seconds(float s) { ctx.Seconds(s, kStep); }

  duz::test::GameTestContext ctx;
  engine::Canvas* canvas = nullptr;
  engine::RectTransform* bottomLeft = nullptr;
  engine::RectTransform* topRight = nullptr;
  std::vector<std::shared_ptr<engine::Sprite>> pictures;
};

TEST(FingerController, ThePictureIndexWrapsAroundItsPictures) {
  struct Row {
    int written;
    int stored;
  };
  // With three pictures, 5 wraps to 2 and 3 to 0. Negative values wrap from the end: -4 leaves a
  // remainder of -1, and adding 3 gives 2.
  const Row rows[] = {{0, 0}, {2, 2}, {5, 2}, {3, 0}, {-1, 2}, {-4, 2}};
  FingerTest t;
  FingerController* overlay = t.MakeOverlay();
  for (const Row& row : rows) {
    overlay->ImageIndex(row.written);
    EXPECT_EQ(SaveService::Get<std::int32_t>("Zorvik.FingerController.ImageIndex"), row.stored) << row.written;
    EXPECT_EQ(overlay->ImageIndex(), row.stored);
  }
  // Written straight into the save, past the setter, so the getter has to wrap as well: 7 gives 1,
  // and -7 gives 2.
  SaveService::Set<std::int32_t>("Zorvik.FingerController.ImageIndex", 7);
  EXPECT_EQ(overlay->ImageIndex(), 1);
  SaveService::Set<std::int32_t>("Zorvik.FingerController.ImageIndex", -7);
  EXPECT_EQ(overlay->ImageIndex(), 2);

  // Without pictures the hand keeps its picture and 0 is stored.
  overlay->ImageIndex(1);
  // With an empty list there is no count to wrap by, so this case needs its own path. Picture 1
  // was applied just before, and the last check finds it still on the hand.
  overlay->handSprites.clear();
  overlay->ImageIndex(5);
  EXPECT_EQ(SaveService::Get<std::int32_t>("Zorvik.FingerController.ImageIndex"), 0);
  EXPECT_EQ(overlay->ImageIndex(), 0);
  EXPECT_EQ(overlay->handImage->sprite(), t.pictures[1]);
}

TEST(FingerController, SettingsAreSavedAndAppliedAtOnce) {
  FingerTest t;
  FingerController* overlay = t.MakeOverlay();
  EXPECT_FALSE(overlay->gameObject()->activeSelf());  // off by default
  EXPECT_FALSE(overlay->IsAlwaysActive());
  EXPECT_FLOAT_EQ(overlay->Scale(), 1.0f);
  EXPECT_FLOAT_EQ(overlay->Rotation(), 0.0f);
  // These three are set while the object is still inactive, and the images must have them all the
  // same.
  overlay->ImageIndex(1);
  overlay->Scale(1.5f);
  overlay->Rotation(20.0f);
  overlay->IsActive(true);
  EXPECT_TRUE(overlay->gameObject()->activeSelf());
  EXPECT_TRUE(SaveService::Get<bool>("Zorvik.FingerController.IsActive"));
  EXPECT_FLOAT_EQ(SaveService::Get<float>("Zorvik.FingerController.Scale"), 1.5f);
  EXPECT_FLOAT_EQ(SaveService::Get<float>("Zorvik.FingerController.Rotation"), 20.0f);
  // The hand and its shadow take the same picture, size, pivot, scale and rotation.
  for (engine::Image* image : {overlay->handImage.get(), overlay->shadowImage.get()}) {
    EXPECT_EQ(image->sprite(), t.pictures[1]);
    // Picture 1 is 40 + 10 wide and 80 high.
    EXPECT_EQ(image->rectTransform()->sizeDelta(), engine::Vector2(50, 80));
    EXPECT_EQ(image->rectTransform()->pivot(), engine::Vector2(0.5f, 1.0f));
    EXPECT_FLOAT_EQ(image->transform()->localScale().x, 1.5f);
    EXPECT_NEAR(image->transform()->localEulerAngles().z, 20.0f, 0.01f);
  }
  t.Steps(1);  // hidden until touched
  EXPECT_FLOAT_EQ(overlay->handImage->color().a, 0.0f);
  overlay->IsAlwaysActive(true);
  t.Steps(1);
  EXPECT_FLOAT_EQ(overlay->handImage->color().a, 1.0f);
  EXPECT_FLOAT_EQ(overlay->shadowImage->color().a, 0.25f);
}

TEST(FingerController, ATouchShowsAndPressesTheHandWhereItIsAndLiftingHidesIt) {
  FingerTest t;
  FingerController* overlay = t.MakeOverlay();
  overlay->IsActive(true);
  t.Steps(1);
  // The middle of the screen, so the hand should land in the middle of the marked area, at (270,
  // 490).
  engine::InputFeed::PointerDown(0, 270, 480);
  t.Steps(1);
  engine::Vector3 at = overlay->handImage->transform()->position();
  EXPECT_NEAR(at.x, 20 + 500 * 0.5f, 0.01f);
  EXPECT_NEAR(at.y, 40 + 900 * 0.5f, 0.01f);
  // The shadow sits lower left by 4.5 % of the hand's size.
  engine::Vector3 shadow = overlay->shadowImage->transform()->localPosition();
  engine::Vector3 hand = overlay->handImage->transform()->localPosition();
  // The picture in use is 40 by 80, so the shadow is 1.8 to the left and 3.6 lower.
  EXPECT_NEAR(hand.x - shadow.x, 40 * 0.045f, 0.01f);
  EXPECT_NEAR(hand.y - shadow.y, 80 * 0.045f, 0.01f);
  // Long enough for the hand to show and to press, with a little to spare. The wait after lifting
  // has the same two parts in reverse.
  t.Seconds(0.15f + 0.2f + 0.05f);
  EXPECT_FLOAT_EQ(overlay->handImage->color().a, 1.0f);
  EXPECT_NEAR(overlay->handImage->transform()->localScale().x, 0.9f, 0.001f);

  engine::InputFeed::PointerMove(600, -50);  // outside the screen: the corner markers bound it
  t.Steps(1);
  at = overlay->handImage->transform()->position();
  // The pointer is beyond the right edge and below the bottom, so x stops at the right marker and
  // y at the lower one.
  EXPECT_NEAR(at.x, 520.0f, 0.01f);
  EXPECT_NEAR(at.y, 40.0f, 0.01f);

  engine::InputFeed::PointerUp(0, 600, -50);
  t.Seconds(0.2f + 0.15f + 0.05f);
  EXPECT_NEAR(overlay->handImage->transform()->localScale().x, 1.0f, 0.001f);
  EXPECT_FLOAT_EQ(overlay->handImage->color().a, 0.0f);
  engine::InputFeed::PointerMove(100, 100);  // not held: the hand stays
  t.Steps(1);
  EXPECT_NEAR(overlay->handImage->transform()->position().x, 520.0f, 0.01f);
}

TEST(FingerController, AlwaysShownItFollowsThePointerAndOnlyPresses) {
  FingerTest t;
  FingerController* overlay = t.MakeOverlay();
  overlay->IsAlwaysActive(true);
  overlay->IsActive(true);
  // No button is down. The pointer is a tenth of the way across and up, which puts the hand at
  // (70, 130).
  engine::InputFeed::PointerMove(54, 96);
  t.Steps(1);
  EXPECT_NEAR(overlay->handImage->transform()->position().x, 20 + 500 * 0.1f, 0.01f);
  EXPECT_NEAR(overlay->handImage->transform()->position().y, 40 + 900 * 0.1f, 0.01f);
  engine::InputFeed::PointerDown(0, 54, 96);
  // Shorter than the wait in the touch test, since a hand that is always shown has only the press
  // to play.
  t.Seconds(0.25f);
  EXPECT_NEAR(overlay->handImage->transform()->localScale().x, 0.9f, 0.001f);
  EXPECT_FLOAT_EQ(overlay->handImage->color().a, 1.0f);
  engine::InputFeed::PointerUp(0, 54, 96);
  t.Seconds(0.25f);
  EXPECT_NEAR(overlay->handImage->transform()->localScale().x, 1.0f, 0.001f);
  EXPECT_FLOAT_EQ(overlay->handImage->color().a, 1.0f);
}

TEST(FingerController, AsSpecifiedItRemovesItselfWhenItStartsAndTheOptionsFallBack) {
  FingerTest t;
  FingerController* overlay = t.MakeOverlay(true);
  FingerDebugOptions options;
  // The instance is known although the overlay's object is inactive, so the options can reach it
  // to switch it on.
  EXPECT_TRUE(FingerController::HasInstance());
  options.IsHandActive(true);  // the object wakes, starts and is destroyed
  EXPECT_TRUE(overlay->gameObject()->activeSelf());
  // Starting and being destroyed happen in the frames after activation, not inside the call above.
  t.Steps(2);
  EXPECT_FALSE(FingerController::HasInstance());

  // With the overlay gone the options answer with fixed defaults, even though the hand was
  // switched on a moment ago.
  EXPECT_FALSE(options.IsHandActive());
  EXPECT_FALSE(options.IsHandAlwaysActive());
  EXPECT_FLOAT_EQ(options.Scale(), 1.0f);
  EXPECT_EQ(options.ImageIndex(), 0);
  EXPECT_FLOAT_EQ(options.HandRotation(), 0.0f);
  options.Scale(3.0f);
  // Without an overlay the write is dropped. The save still has no such key, and the default of 1
  // passed here comes back.
  EXPECT_FLOAT_EQ(SaveService::Get<float>("Zorvik.FingerController.Scale", 1.0f), 1.0f);
  options.IsHandActive(false);
  EXPECT_TRUE(t.ctx.log().Has("Can't find FingerController instance in the scene! Drag it to under UI Canvas."));
}

TEST(FingerDebugOptions, TheRowsReadAndWriteTheOverlaysSettings) {
  FingerTest t;
  FingerController* overlay = t.MakeOverlay();
  FingerDebugOptions options;
  for (engine::DebugOption* row : options.options()) EXPECT_EQ(row->category(), "FingerController");
  ASSERT_NE(options.Find("Scale"), nullptr);
  EXPECT_TRUE(options.Find("Scale")->SetFromText("9"));  // clamped to the range
  // The row's limit of 5 is applied before the value reaches the overlay.
  EXPECT_FLOAT_EQ(overlay->Scale(), 5.0f);
  EXPECT_TRUE(options.Find("ImageIndex")->SetFromText("4"));
  // The index is wrapped and not clamped: 4 with three pictures gives 1.
  EXPECT_EQ(overlay->ImageIndex(), 1);
  EXPECT_TRUE(options.Find("HandRotation")->SetFromText("45"));
  EXPECT_FLOAT_EQ(overlay->Rotation(), 45.0f);
  EXPECT_TRUE(options.Find("IsHandAlwaysActive")->SetFromText("True"));
  EXPECT_TRUE(overlay->IsAlwaysActive());
  EXPECT_TRUE(options.Find("IsHandActive")->SetFromText("True"));
  EXPECT_TRUE(overlay->gameObject()->activeSelf());
  EXPECT_EQ(options.Find("IsHandActive")->GetText(), "True");
}

}  // namespace
