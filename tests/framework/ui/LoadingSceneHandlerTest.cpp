/*
 * Checks the loading screen from its parts up to a whole start-up. The first tests drive a
 * progress bar and its shine alone on the test clock, with frame lengths chosen so that positions
 * can be worked out by hand. The later ones boot the framework through the start-up fixture and
 * watch the same bar while the start-up, the scene load and the fade follow one another. The scene
 * to load has to be set before Boot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "framework/ui/LoadingSceneHandler.h"
#include "framework/ui/ProgressBar.h"
#include "framework/ui/ProgressBarShineEffect.h"
#include "tests/framework/facade/StartupFixture.h"

using namespace duz::test;
using RuzaduVaved::Framework::UI::LoadingSceneHandler;
using RuzaduVaved::Framework::UI::ProgressBar;
using RuzaduVaved::Framework::UI::ProgressBarShineEffect;

namespace {

// A bar whose filler is set before it wakes, as a scene or template gives it.
ProgressBar* MakeBar(engine::Image*& fill) {
  fill = engine::UiBuilder::CreatePanel("Fill", nullptr, engine::Color::white());
  // An inactive object holds back the wake-up of a component added to it, so the bar wakes with
  // its filler already in place.
  fill->gameObject()->SetActive(false);
  auto* bar = fill->gameObject()->AddComponent<ProgressBar>();
  bar->filler = fill;
  fill->gameObject()->SetActive(true);
  return bar;
}

// One call of UpdateProgress and the fill it should lead to: the percentage is mapped onto
// begin..end, so 0.5 on 0.5..0.8 gives 0.5 + 0.5 * 0.3 = 0.65.
struct TargetCase {
  float percentage, begin, end, target;
};

// GoogleTest finds this by argument lookup and uses it to print a failing case in words instead of
// raw bytes.
void PrintTo(const TargetCase& c, std::ostream* os) {
  *os << c.percentage << " on " << c.begin << ".." << c.end << " gives " << c.target;
}

class ProgressBarTargetTest : public ::testing::TestWithParam<TargetCase> {
 protected:
  GameTestContext ctx;
};

TEST_P(ProgressBarTargetTest, TheTargetIsTheMappedPercentageKeptInRange) {
  const TargetCase& c = GetParam();
  engine::Image* fill = nullptr;
  ProgressBar* bar = MakeBar(fill);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
  bar->UpdateProgress(c.percentage, c.begin, c.end);
  // The target is known at once, while the image gets there over time; 0.3 s is enough for the
  // move to end.
  EXPECT_FLOAT_EQ(bar->currentFillAmount(), c.target);
  ctx.Seconds(0.3f);
  EXPECT_FLOAT_EQ(fill->fillAmount(), c.target);
}

// Covers both clamps: 1.5 and -1 stop at the ends of their own range, and 2 on 0.5..1.5 stops at
// 1, the most an image can be filled.
INSTANTIATE_TEST_SUITE_P(Targets, ProgressBarTargetTest,
                         ::testing::Values(TargetCase{0.3f, 0.0f, 0.5f, 0.15f}, TargetCase{1.0f, 0.0f, 0.5f, 0.5f},
                                           TargetCase{1.5f, 0.5f, 0.8f, 0.8f}, TargetCase{-1.0f, 0.5f, 0.8f, 0.5f},
                                           TargetCase{0.5f, 0.5f, 0.8f, 0.65f}, TargetCase{2.0f, 0.5f, 1.5f, 1.0f}));

TEST(ProgressBar, ANewTargetGoesOnFromTheFillReachedSoFar) {
  GameTestContext ctx;
  engine::Image* fill = nullptr;
  ProgressBar* bar = MakeBar(fill);
  bar->UpdateProgress(1.0f, 0.0f, 1.0f);
  ctx.Frames(6, 0.01f);  // half of the 0.2 s move
  float reached = fill->fillAmount();
  EXPECT_GT(reached, 0.2f);
  EXPECT_LT(reached, 0.8f);
  bar->UpdateProgress(0.0f, 0.0f, 1.0f);
  ctx.Frame(0.01f);
  // The new move has to start at the fill reached: one frame later it may not have risen, nor have
  // dropped straight to the new target of 0.
  EXPECT_LE(fill->fillAmount(), reached);
  EXPECT_GT(fill->fillAmount(), 0.0f);
  ctx.Seconds(0.3f);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
}

// One sweep runs from x = -320 to 320 in 0.75 s. A first frame of 0.05 s gives -320 + 640 * 0.05 /
// 0.75, about -277.3, and the 14 frames after it complete the 15 that make 0.75 s. The y of 7 is
// there to show that the sweep leaves the height alone.
TEST(ProgressBarShine, SweepsAcrossInItsTimeRestsAndStartsAgainFromTheLeft) {
  GameTestContext ctx;
  engine::RectTransform* rect = engine::UiBuilder::CreateRect("Shine", nullptr);
  rect->SetAnchoredPosition({0, 7});
  rect->gameObject()->AddComponent<ProgressBarShineEffect>();
  const float dt = 0.05f;
  ctx.Frame(dt);  // the sweep starts
  EXPECT_NEAR(rect->anchoredPosition().x, -320.0f + 640.0f * dt / 0.75f, 0.01f);
  ctx.Frames(14, dt);  // 0.75 s in all
  EXPECT_NEAR(rect->anchoredPosition().x, 320.0f, 0.01f);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 7.0f);
  int rested = 0;
  // Counts frames until the shine moves again. The frame that starts the new sweep is counted as
  // well, hence the extra dt in the check below; the cap of 20 ends the loop if it never moves.
  while (rect->anchoredPosition().x == 320.0f && rested < 20) {
    ctx.Frame(dt);
    ++rested;
  }
  EXPECT_NEAR(rested * dt, 0.15f + dt, dt + 1e-4f);
  EXPECT_NEAR(rect->anchoredPosition().x, -320.0f + 640.0f * dt / 0.75f, 0.01f) << "a new sweep from the left";
}

class LoadingScreenTest : public StartupFixture {
 protected:
  LoadingScreenTest() {
    engine::SceneManager::Register("Scenes/Next", [] { engine::GameObject::Create("Next Scene Object"); });
  }
  ProgressBar* Bar() const { return engine::Object::FindObjectOfType<ProgressBar>(); }
};

// Over a whole start-up the bar follows the framework on 0..0.5, then the load on 0.5..0.8, fades
// and the first scene goes.
TEST_F(LoadingScreenTest, TheBarMapsTheStartUpAndTheLoadThenTheScreenFadesAndItsSceneGoes) {
  scene.sceneToLoad = "Scenes/Next";
  Handler* handler = Boot();
  ctx.Frame();  // the loading screen listens from here on; the first reports are on their way
  std::vector<float> framework;
  ProgressBar* bar = Bar();
  ASSERT_NE(bar, nullptr);
  // Subscribed after the loading screen, so the bar has already taken in a report when its target
  // is read here.
  handler->LoadingProgress().ProgressChanged().Subscribe(
      [&framework, bar](auto*, float) { framework.push_back(bar->currentFillAmount()); });
  std::vector<float> load;
  bool faded = false;
  for (int i = 0; i < 300 && engine::SceneManager::GetSceneByName("FirstScene").IsValid(); ++i) {
    ctx.Frame();
    // The bar goes with its scene, so it must not be read once the scene is gone.
    if (!engine::SceneManager::GetSceneByName("FirstScene").IsValid()) break;
    // Targets above 0.5 belong to the scene load; a value that repeats from frame to frame is kept
    // once.
    if (bar->currentFillAmount() > 0.5f && (load.empty() || load.back() != bar->currentFillAmount())) {
      load.push_back(bar->currentFillAmount());
    }
    if (bar->GetComponentInParent<engine::CanvasGroup>()->alpha() < 1.0f) faded = true;
  }
  // Start-up progress is halved onto 0..0.5: the first entry, 0.15, stands for a progress of 0.3
  // and the last, 0.5, for a finished start-up.
  EXPECT_EQ(framework, (std::vector<float>{0.15f, 0.3f, 0.35f, 0.4f, 0.45f, 0.5f}));
  for (float t : load) EXPECT_LE(t, 0.8f);
  EXPECT_FALSE(engine::SceneManager::GetSceneByName("FirstScene").IsValid());
  EXPECT_TRUE(engine::SceneManager::GetSceneByName("Next").isLoaded());
  EXPECT_TRUE(faded);
  int started = 0;
  int done = 0;
  // A status of 0 counts as a start and others as the end: starts may repeat, but there is one end
  // and nothing after it.
  for (const auto& [name, status] : steps()) {
    if (name != "scene_loaded") continue;
    EXPECT_EQ(done, 0) << "a check after the end";
    (status == 0 ? started : done)++;
  }
  EXPECT_GE(started, 1);
  EXPECT_EQ(done, 1);
  // The framework's handler has to outlive the scene that it was booted in.
  EXPECT_EQ(RuzaduVaved::Framework::ZorvikFramework::frameworkHandler(), handler);
}

TEST_F(LoadingScreenTest, AnUnknownSceneToLoadLeavesTheLoadingScreenUpWithAnError) {
  scene.sceneToLoad = "Scenes/Nowhere";
  Handler* handler = Boot();
  ASSERT_TRUE(RunUntilInitialized(handler));
  // Two more seconds give a wrong scene change time to happen, and a message repeated on each
  // frame time to show up in the count.
  ctx.Seconds(2.0f);
  EXPECT_TRUE(engine::SceneManager::GetSceneByName("FirstScene").isLoaded());
  EXPECT_EQ(ctx.log().Count("is not known: the loading screen stays", true), 1);
  EXPECT_EQ(StatusOf("scene_loaded"), -1);
}

}  // namespace
