/*
 * Checks the views that present the stats: the profile bars, the result row and the muscle mass
 * panel with its stars, arrow and percentage. The widgets are built in code and wired by hand, as
 * the views expect their references to be set before `Init`. Texts of a bar are right at once
 * while its fill follows later, and the panel fills its stars one after another, so the tests
 * compare states at chosen times. Stats and targets come from the shared fixture's service.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "character/stats/Arrow.h"
#include "character/stats/CharacterProfileDataController.h"
#include "character/stats/CharacterProfileUIController.h"
#include "character/stats/CharacterStatsController.h"
#include "character/stats/MuscleMassPanelController.h"
#include "character/stats/Star.h"
#include "character/stats/StatsProfilerVisualData.h"
#include "engine/async/Run.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "tests/character/stats/StatsFixture.h"

namespace duz::test {
namespace {

using RuzaduVaved::Arrow;
using RuzaduVaved::CharacterProfileDataController;
using RuzaduVaved::CharacterProfileUIController;
using RuzaduVaved::CharacterStatsController;
using RuzaduVaved::MuscleMassPanelController;
using RuzaduVaved::Star;
using RuzaduVaved::StatsProfilerVisualData;
using Calc = StatsTargetAmountSetting::CalculationType;

// The image has to be of the filled type for its fill amount to decide how much of it is drawn;
// bars and stars both use this helper.
engine::Image* FilledImage(const std::string& name, engine::Transform* parent) {
  auto* image = engine::UiBuilder::CreatePanel(name, parent, engine::Color(1, 1, 1, 1));
  image->SetType(engine::Image::Type::Filled);
  image->SetFillMethod(engine::Image::FillMethod::Horizontal);
  return image;
}

class StatViewsTest : public StatsFixture {
 protected:
  engine::Transform* Root() { return engine::UiBuilder::CreateRect("root", nullptr)->transform(); }
};

// A bar as the profile builds it: the view on the root, the data part below it, which the test
// leaves to the view to initialise.
TEST_F(StatViewsTest, BarShowsValueOverTargetAndFillsToTheRatio) {
  // The growth is 0 throughout, so the targets do not depend on the draft index. The 100.9 is
  // there to show that the text drops the fraction, and the two zeros test a ratio without a
  // divisor.
  targets->targetAmountSettings = {{StatsType::Fame, 0, 3200, Calc::Linear},
                                   {StatsType::Health, 0, 800, Calc::Linear},
                                   {StatsType::Skill, 0, 100.9f, Calc::Linear},
                                   {StatsType::Fans, 0, 0, Calc::Linear},
                                   {StatsType::Happiness, 0, 0, Calc::Linear}};
  Start();
  stats->Fame(1500);
  stats->Health(640);
  stats->Skill(250);
  stats->Fans(5);
  auto visual = std::make_shared<StatsProfilerVisualData>();
  visual->fillSpeed = 2.0f;
  visual->fillEase = engine::Ease::Linear;
  // The entries are deliberately not in the order of the cases or led by fame, so a view that took
  // its row number for the stat would show the wrong value.
  const StatsType order[] = {StatsType::Happiness, StatsType::Fame, StatsType::Health, StatsType::Skill, StatsType::Fans};
  for (int i = 0; i < 5; ++i) {
    visual->datas.push_back({order[i], engine::Color(0.1f * static_cast<float>(i), 0.5f, 0.5f, 1), nullptr,
                             "bar " + std::to_string(i)});
  }
  struct Case {
    int entry;
    const char* text;
    float fill;
  };
  // The first number of a case is the index into `visual->datas`. Entry 1 is fame, so 1500 of 3200
  // gives a fill of 0.46875 and the shortened text.
  const Case cases[] = {
      {1, "1.50k / 3.20k", 1500.0f / 3200.0f},
      {2, "640 / 800", 0.8f},
      {3, "250 / 100", 1.0f},  // above the target: a full bar
      {4, "5 / 0", 1.0f},      // no target and a value: full
      {0, "0 / 0", 0.0f},      // no target and no value: empty
  };
  std::vector<CharacterProfileUIController*> views;
  for (const Case& c : cases) {
    engine::Transform* root = Root();
    auto* view = root->gameObject()->AddComponent<CharacterProfileUIController>();
    view->scriptable = visual.get();
    view->fillImage = FilledImage("fill", root);
    view->barName = engine::UiBuilder::CreateText("name", root, "");
    view->targetText = engine::UiBuilder::CreateText("target", root, "");
    auto* data = engine::GameObject::Create("data", root)->AddComponent<CharacterProfileDataController>();
    data->scriptable = visual.get();
    // View and data part refer to each other, and both links must be in place before `Init`, which
    // asks the data part for its numbers and shows them.
    view->dataController = data;
    data->uiController = view;
    view->Init(c.entry);
    EXPECT_EQ(view->targetText->text(), c.text) << c.entry;
    EXPECT_EQ(view->barName->text(), "bar " + std::to_string(c.entry));
    EXPECT_EQ(view->fillImage->color(), visual->datas[static_cast<std::size_t>(c.entry)].color);
    // `Init` is given only the entry's index, so the stat type must have been looked up from the
    // visual data during that call.
    EXPECT_EQ(data->statsType, order[c.entry]) << "the view read its data part's own stat";
    // The bar starts empty even though its text is already final.
    EXPECT_EQ(view->fillImage->fillAmount(), 0.0f);
    views.push_back(view);
  }
  // 0.2 s is still inside the wait of 0.25 s. The following second brings the total to 1.2 s,
  // which leaves 0.95 s for even a full bar to fill.
  ctx.Seconds(0.2f);
  EXPECT_EQ(views[0]->fillImage->fillAmount(), 0.0f) << "the fill waits a quarter second";
  ctx.Seconds(1.0f);
  for (std::size_t i = 0; i < views.size(); ++i) {
    EXPECT_NEAR(views[i]->fillImage->fillAmount(), cases[i].fill, 1e-5) << cases[i].text;
  }
}

// The row puts the sign, the amount and the name together in that order. The amount arrives as
// finished text, and the sign comes from the flag alone, so a loss is passed as a positive number.
TEST_F(StatViewsTest, ResultRowWritesTheGainWithItsSign) {
  Start();
  engine::Transform* root = Root();
  auto* row = root->gameObject()->AddComponent<CharacterStatsController>();
  row->statText = engine::UiBuilder::CreateText("text", root, "");
  row->icon = engine::UiBuilder::CreatePanel("icon", root, engine::Color(1, 1, 1, 1), {10, 10});
  row->SetText(true, "Fame", "1.50k");
  EXPECT_EQ(row->statText->text(), "+ 1.50k Fame");
  row->SetText(false, "Happiness", "5");
  EXPECT_EQ(row->statText->text(), "- 5 Happiness");
  row->SetTextColor(engine::Color(1, 0, 0, 1));
  EXPECT_EQ(row->statText->color(), engine::Color(1, 0, 0, 1));
}

class MuscleMassPanelTest : public StatViewsTest {
 protected:
  // Builds a panel with its references set but does not call `Init`, so a test can set the fitness
  // first and decide when the stars are made.
  MuscleMassPanelController* MakePanel() {
    engine::Transform* root = Root();
    auto* panel = root->gameObject()->AddComponent<MuscleMassPanelController>();
    panel->skin = root->gameObject();
    panel->starParent = engine::UiBuilder::CreateRect("stars", root);
    panel->percentText = engine::UiBuilder::CreateText("percent", root, "");
    auto* arrow = engine::GameObject::Create("arrow", root)->AddComponent<Arrow>();
    arrow->skin = engine::UiBuilder::CreatePanel("arrow skin", arrow->transform(), engine::Color(1, 1, 1, 1));
    panel->arrow = arrow;
    // The template is a function that furnishes a new object, run for each star made from it. Each
    // star therefore has its own fill image, starting empty.
    panel->starTemplate = engine::Prefab("Star", [](engine::GameObject& star) {
      star.AddComponent<engine::RectTransform>();
      engine::Image* fill = FilledImage("fill", star.transform());
      fill->SetFillAmount(0.0f);
      star.AddComponent<Star>()->fillImage = fill;
    });
    return panel;
  }
  // The fills come in the order of `AllStars`, which is the order in which the stars are filled.
  std::vector<float> Fills(MuscleMassPanelController* panel) {
    std::vector<float> out;
    for (auto& star : panel->AllStars) out.push_back(star->fillImage->fillAmount());
    return out;
  }
  // Frames until the panel's fill has ended, in seconds of the test clock.
  float RunToEnd(MuscleMassPanelController* panel, float value, float total) {
    // The fill runs as a task bound to the panel. The limit of 1000 frames turns a fill that never
    // ends into a failed check instead of a hanging test.
    engine::TaskHandle task = engine::Run(panel, panel->SetPanelValues(value, total));
    int frames = 0;
    while (task.running() && frames < 1000) {
      ctx.Frame();
      ++frames;
    }
    EXPECT_FALSE(task.running());
    return static_cast<float>(frames) * GameTestContext::kFrame;
  }
};

// Five stars stand for 100, so each is worth 20. A value of 70 gives three full stars and 10 of 20
// in the fourth, a fill of 0.5.
TEST_F(MuscleMassPanelTest, StarsFillOneAfterTheOtherAndAValueUnderOneStarStillEnds) {
  struct Case {
    float value;
    std::vector<float> fills;
    float seconds;
    const char* text;
  };
  // The total time is divided among the full stars only, and a partial star takes one more share:
  // 70 needs 3 * 1/3 + 1/3 = 4/3 s. With 10 there is no full star to divide by, so the partial
  // star uses the whole second, and 0 ends at once.
  const Case cases[] = {
      {70, {1, 1, 1, 0.5f, 0}, 4.0f / 3.0f, "70%"},  // three stars of a third, then the half star
      {100, {1, 1, 1, 1, 1}, 1.0f, "100%"},
      {10, {0.5f, 0, 0, 0, 0}, 1.0f, "10%"},  // no full star: the half star takes the whole second
      {0, {0, 0, 0, 0, 0}, 0.0f, "0%"},
  };
  Start();
  for (const Case& c : cases) {
    MuscleMassPanelController* panel = MakePanel();
    panel->Init();
    ctx.Frames(2);
    // An assertion that stops the test, because the comparisons below index the expected fills by
    // star.
    ASSERT_EQ(panel->AllStars.size(), 5u);
    EXPECT_EQ(Fills(panel), std::vector<float>(5, 0.0f));
    EXPECT_EQ(panel->percentText->text(), "0%");
    float took = RunToEnd(panel, c.value, 1.0f);
    // The lower bound allows only for rounding. The upper one is wider because the end of each
    // star is noticed on a whole frame, and those delays add up.
    EXPECT_GE(took, c.seconds - 0.01f) << c.value;
    EXPECT_LE(took, c.seconds + 0.15f) << c.value;
    std::vector<float> fills = Fills(panel);
    for (std::size_t i = 0; i < fills.size(); ++i) EXPECT_NEAR(fills[i], c.fills[i], 1e-5) << c.value << " star " << i;
    // The percentage text may finish slightly after the stars, so it is read a little later.
    ctx.Seconds(0.1f);
    EXPECT_EQ(panel->percentText->text(), c.text);
  }
}

TEST_F(MuscleMassPanelTest, TextCountsFromTheValueTheFirstPanelShowedAndTheArrowComesAndGoes) {
  Start();
  // Set before `Init`, so the panel opens on an existing value and shows 20 % as one full star
  // instead of starting empty.
  stats->CurrentFitnessValue(20);
  MuscleMassPanelController* panel = MakePanel();
  panel->Init();
  ctx.Frames(3);
  EXPECT_EQ(panel->percentText->text(), "20%");
  EXPECT_EQ(Fills(panel), (std::vector<float>{1, 0, 0, 0, 0}));
  EXPECT_FALSE(panel->arrow->skin->gameObject()->activeSelf()) << "hidden once its count ended";

  // The saved fitness is already 60 when the panel is told to fill. The text must still count up
  // from the 20 it was showing, not from the new saved value.
  stats->AddCurrentFitnessValue(40, 1.0f);
  engine::Run(panel, panel->SetPanelValues(60, 1.0f));
  ctx.Seconds(0.5f);
  EXPECT_TRUE(panel->arrow->skin->gameObject()->activeSelf());
  // After half of the second the text stands at 20 + (60 - 20) / 2 = 40.
  EXPECT_EQ(panel->percentText->text(), "40%") << "halfway from 20 to 60";
  ctx.Seconds(0.6f);
  EXPECT_EQ(panel->percentText->text(), "60%");
  // The arrow outlasts the count a little, so it is checked 1.5 s after the start and not right
  // when the text reaches 60.
  ctx.Seconds(0.4f);
  EXPECT_FALSE(panel->arrow->skin->gameObject()->activeSelf());
  EXPECT_EQ(Fills(panel), (std::vector<float>{1, 1, 1, 0, 0}));
}

// A star gives a short scale punch when it becomes full. Refilling a panel touches stars that are
// full already, and those must neither punch again nor lose their fill.
TEST_F(MuscleMassPanelTest, AFullStarStaysFullWithoutAPunch) {
  Start();
  MuscleMassPanelController* panel = MakePanel();
  panel->Init();
  ctx.Frame();
  Star* star = panel->AllStars[0].get();
  star->SetFillValue(1.0f, 0.1f);
  bool punched = false;
  for (int i = 0; i < 30; ++i) {
    ctx.Frame();
    // The punch is brief and returns to the normal scale, so one look at the end would miss it;
    // the scale is sampled after each frame and a single deviation is enough.
    punched = punched || star->transform()->localScale() != engine::Vector3::one();
  }
  EXPECT_TRUE(punched) << "filling up to exactly 1 punches";
  ctx.Seconds(0.5f);
  EXPECT_EQ(star->transform()->localScale(), engine::Vector3::one());

  // On a full star the request for 0.4 is ignored: the tween handed back is not active and the
  // fill stays at 1. Callers that wait on the result must accept an inactive tween.
  engine::Tween again = star->SetFillValue(0.4f, 0.5f);
  EXPECT_FALSE(again.IsActive());
  EXPECT_EQ(star->fillImage->fillAmount(), 1.0f);
  for (int i = 0; i < 30; ++i) {
    ctx.Frame();
    // Checked on each of the 30 frames, since a punch could come and go between the first and the
    // last.
    EXPECT_EQ(star->transform()->localScale(), engine::Vector3::one());
  }
}

}  // namespace
}  // namespace duz::test
