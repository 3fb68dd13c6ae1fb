/*
 * These tests check the on-screen currency counter: how an amount becomes text, how the shown
 * number runs towards the stored one, and how flying pieces add to it as they land. The account
 * changes at once, while the label follows over time, so the tests compare the two at chosen
 * steps. The fixture builds settings, service and currency in that order, then each test adds the
 * counters it needs. The piece pool and save store are static and are cleared at the end of each
 * test.
 */
#include "core/currency/panel/CurrencyPanelHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/currency/CurrencyService.h"
#include "core/registry/ZorvikSettings.h"
#include "core/save/SaveService.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/input/InputFeed.h"
#include "engine/pool/Pool.h"
#include "engine/ui/UiBuilder.h"
#include "tests/support/CommaLocale.h"
#include "tests/ui/panels/PanelTestSupport.h"
#include "ui/rewards/ZorvikFlowPiece.h"

namespace {

using RuzaduVaved::ZorvikSettings;
using RuzaduVaved::CurrencySystem::CurrencyPanelHandler;
using RuzaduVaved::CurrencySystem::CurrencyScriptable;
using RuzaduVaved::CurrencySystem::CurrencyService;
using RuzaduVaved::CurrencySystem::ZorvikCurrency;
using RuzaduVaved::SaveSystem::SaveService;
using RuzaduVaved::ZorvikFlow::ZorvikFlowHandler;

TEST(CurrencyPanelText, FollowsTheDefinitionWhateverTheProcessLocale) {
  // The process locale uses a decimal comma while this object lives, so text that followed the
  // locale would fail the expected points and thousands commas.
  duz::test::CommaLocale comma;
  struct Case {
    bool abbreviate;
    bool format;
    const char* special;
    double value;
    const char* text;
  };
  // Amounts are rounded to whole numbers: 0.4 gives 0 and 1234.6 gives 1235. Abbreviating starts
  // at a thousand, so 1500 becomes 1.50k but 999 stays as it is. In a special format the number
  // takes the place of {0}, and a format of blanks counts as none.
  const Case cases[] = {
      {false, false, "", 0, "0"},
      {false, false, "", 0.4, "0"},
      {false, false, "", 1234.6, "1235"},
      {false, true, "", 1234567.4, "1,234,567"},
      {false, true, "", 0, "0"},
      {true, false, "", 1500, "1.50k"},
      {true, true, "", 999, "999"},
      {false, false, "${0}", 12, "$12"},
      {false, false, "{0} coins", 0, "0 coins"},
      {false, false, "  ", 7, "7"},
  };
  CurrencyScriptable definition;
  for (const Case& c : cases) {
    definition.willAbbrivate = c.abbreviate;
    definition.willFormat = c.format;
    definition.specialFormat = c.special;
    EXPECT_EQ(CurrencyPanelHandler::FormatAmount(definition, c.value), c.text) << c.value << " " << c.special;
  }
}

// A currency service with "Money", and counters of it on a 540 x 960 canvas, each with an icon,
// a label and a flow handler.
class CurrencyPanelTest : public ::testing::Test {
 protected:
  CurrencyPanelTest() {
    engine::Screen::SetSize(540, 960);
    SaveService::ResetForTests();
    money = std::make_shared<CurrencyScriptable>("Money");
    money->key = "Money";
    // A piece needs its icon child as well as the component, so the prefab builds both each time
    // one is spawned.
    money->zorvikPiece = engine::Prefab("piece", [](engine::GameObject& root) {
      engine::UiBuilder::CreateRect("icon", root.transform(), {40, 40});
      root.AddComponent<RuzaduVaved::ZorvikFlow::ZorvikFlowPiece>();
    });
    auto settings = std::make_shared<ZorvikSettings>();
    settings->currencyScriptables.emplace_back(money.get());
    engine::Resources::Override(ZorvikSettings::kResourceName, settings);
    service = t.ctx.Create("currency")->AddComponent<CurrencyService>();
    // Only a plain pointer is kept, so it is valid for as long as the service holds the currency.
    currency = service->GetCurrency("Money").get();
  }
  ~CurrencyPanelTest() override {
    // No test in this fixture may log an error, so the check sits here and covers all of them.
    EXPECT_TRUE(t.ctx.log().Messages(engine::LogLevel::Error).empty());
    engine::Pool::Clear();
    SaveService::ResetForTests();
  }
  // The counter is put together asleep, because its definition, label and icon must be set before
  // it wakes. The three steps after Appear let it settle and show the saved amount before the test
  // goes on.
  CurrencyPanelHandler* Counter(const char* name) {
    auto* panel = t.MakeAsleep<CurrencyPanelHandler>(name, [](engine::GameObject& go) {
      go.AddComponent<ZorvikFlowHandler>();
    });
    panel->currencyScriptable = money.get();
    panel->currencyText = engine::UiBuilder::CreateText("amount", panel->transform(), "", 40);
    panel->currencyIcon = engine::UiBuilder::CreatePanel("icon", panel->transform(), engine::Color(1, 1, 1, 1), {60, 60});
    t.Wake(panel);
    panel->Appear();
    t.Steps(3);
    return panel;
  }
  static std::string Text(CurrencyPanelHandler* panel) { return panel->currencyText->text(); }
  // Time moves in whole steps, so the quotient is rounded. Cutting it off could lose a step when
  // the division lands just below a whole number.
  void Seconds(float s) { t.Steps(static_cast<int>(std::lround(s / duz::test::PanelTest::kStep))); }

  duz::test::PanelTest t;
  std::shared_ptr<CurrencyScriptable> money;
  CurrencyService* service = nullptr;
  ZorvikCurrency* currency = nullptr;
};

TEST_F(CurrencyPanelTest, CountsUpOverASecondAndANewChangeJumpsToTheFirstTarget) {
  currency->Currency(100);
  CurrencyPanelHandler* counter = Counter("counter");
  EXPECT_EQ(Text(counter), "100") << "the saved amount at appearance";

  // A count takes its first step at once, with the last frame's time.
  const float firstStep = duz::test::PanelTest::kStep;
  currency->AddCurrency(100);
  EXPECT_TRUE(counter->IsCounting());
  // The count runs from 100 to 200 over one second. The step already taken inside AddCurrency is
  // subtracted, so exactly half a second has been counted and the label reads 150.
  Seconds(0.5f - firstStep);
  EXPECT_EQ(Text(counter), "150");

  // The account goes from 200 to 250. The running count is at 150 and jumps to 200, its own
  // target; half a second later the new one is halfway from 200 to 250, at 225.
  currency->AddCurrency(50);
  EXPECT_EQ(counter->ShownCurrency(), 200) << "the interrupted count jumps to its end";
  Seconds(0.5f - firstStep);
  EXPECT_EQ(Text(counter), "225") << "and the new one counts from there over a full second";
  Seconds(0.5f);
  EXPECT_EQ(Text(counter), "250");
  // Two spare steps let the count finish, as the label can already read 250 while the count is
  // still running.
  t.Steps(2);
  EXPECT_FALSE(counter->IsCounting());
  EXPECT_EQ(counter->ShownCurrency(), 250);
}

TEST_F(CurrencyPanelTest, InstantChangesAndChangesWhileInactiveShowAtOnce) {
  CurrencyPanelHandler* counter = Counter("counter");
  currency->AddCurrency(40, true);
  EXPECT_EQ(Text(counter), "40");
  EXPECT_FALSE(counter->IsCounting());

  currency->AddCurrency(10);
  // The count from 40 to 50 has only just begun. Switching the panel off must not leave the shown
  // number somewhere in between.
  counter->gameObject()->SetActive(false);
  EXPECT_EQ(counter->ShownCurrency(), 50) << "a count cut short by the panel going ends at its target";
  // This change comes while the panel is inactive. The account moves to 55, and the counter
  // catches up only when it appears again.
  currency->AddCurrency(5);
  counter->gameObject()->SetActive(true);
  counter->Appear();
  t.Steps(3);
  EXPECT_EQ(Text(counter), "55") << "a counter shown again reads the saved amount";
}

TEST_F(CurrencyPanelTest, FlowsFlyTheOverrideCountAndEveryCounterAddsEachLanding) {
  CurrencyPanelHandler* first = Counter("first");
  CurrencyPanelHandler* second = Counter("second");
  int completions = 0;
  currency->AddCurrency(90, engine::Vector2(0, -300), [&] { ++completions; }, 3);
  EXPECT_EQ(currency->Currency(), 90) << "stored at once";
  EXPECT_EQ(Text(first), "0") << "shown as the pieces land";
  // Both counters are on screen, but one flow of three pieces spawns three and not six.
  EXPECT_EQ(engine::Pool::SpawnedCount(money->zorvikPiece), 3);

  // The flow is over when no piece is left in the air. The limit of 600 steps keeps a piece that
  // never lands from hanging the test.
  for (int i = 0; i < 600 && engine::Pool::SpawnedCount(money->zorvikPiece) > 0; ++i) t.Steps(1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Text(first), "90");
  EXPECT_EQ(Text(second), "90") << "only the last counter flies the pieces, but both hear them land";

  // The second counter was the one flying the pieces. When it disappears the first does not take
  // over, so the next flow completes inside AddCurrency and the account reaches 110 while the
  // first label still reads 90.
  second->Disappear();
  t.Steps(3);
  currency->AddCurrency(20, engine::Vector2(0, 0), [&] { ++completions; });
  EXPECT_EQ(completions, 2) << "no counter carries flows once the flying one is gone";
  EXPECT_EQ(Text(first), "90");
}

TEST_F(CurrencyPanelTest, TheDeveloperKeyAddsFiveHundred) {
  CurrencyPanelHandler* counter = Counter("counter");
  engine::InputFeed::KeyDown(engine::KeyCode::A);
  // The key is held for a single step, so the amount is added once. The account has it right away,
  // and the label reaches 500 only after the pieces have landed.
  t.Steps(1);
  engine::InputFeed::KeyUp(engine::KeyCode::A);
  EXPECT_EQ(currency->Currency(), 500);
  for (int i = 0; i < 600 && engine::Pool::SpawnedCount(money->zorvikPiece) > 0; ++i) t.Steps(1);
  EXPECT_EQ(Text(counter), "500");
}

}  // namespace
