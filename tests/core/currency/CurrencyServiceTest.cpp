/*
 * These tests check how currency amounts are changed, reported, looked up and saved. Currencies
 * are built from definitions listed in a settings resource, which each test overrides just before
 * it creates the service. A change is stored at once and then reported either to the
 * visible-update listeners or, when it carries a start position and someone listens for it, to the
 * flow listener. The static save store and registry are reset around each test.
 */
#include "core/currency/CurrencyService.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "core/registry/ZorvikSettings.h"
#include "core/save/SaveService.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "tests/support/GameTestContext.h"

namespace {

using RuzaduVaved::Zorvik;
using RuzaduVaved::ZorvikSettings;
using RuzaduVaved::CurrencySystem::CurrencyScriptable;
using RuzaduVaved::CurrencySystem::CurrencyService;
using RuzaduVaved::CurrencySystem::ZorvikCurrency;
using RuzaduVaved::SaveSystem::SaveService;

class CurrencyServiceTest : public ::testing::Test {
 protected:
  CurrencyServiceTest() {
    engine::Application::SetPersistentDataPath(ctx.TempDir());
    SaveService::ResetForTests();
    Zorvik::ResetForTests();
    money = Definition("Money");
    gems = Definition("Gems");
  }
  ~CurrencyServiceTest() override {
    SaveService::ResetForTests();
    Zorvik::ResetForTests();
  }
  // The key is copied into the constructor first and moved into the field afterwards; the other
  // way round the constructor would get an emptied string.
  std::shared_ptr<CurrencyScriptable> Definition(std::string key) {
    auto definition = std::make_shared<CurrencyScriptable>(key);
    definition->key = std::move(key);
    return definition;
  }
  // The override must be in place before the component is added, because the service builds its
  // list from it. The settings take plain pointers, so the caller has to keep the definitions
  // alive; the fixture members do that.
  CurrencyService* MakeService(std::vector<std::shared_ptr<CurrencyScriptable>> definitions) {
    auto settings = std::make_shared<ZorvikSettings>();
    for (const auto& d : definitions) settings->currencyScriptables.emplace_back(d.get());
    engine::Resources::Override(ZorvikSettings::kResourceName, settings);
    return ctx.Create("currency")->AddComponent<CurrencyService>();
  }

  duz::test::GameTestContext ctx;
  std::shared_ptr<CurrencyScriptable> money;
  std::shared_ptr<CurrencyScriptable> gems;
};

TEST_F(CurrencyServiceTest, ChangesAreClampedAtZeroAndReportedAsStored) {
  struct Case {
    double start;
    double add;
    double stored;
    double reported;
  };
  // The reported change is the stored amount minus the old one, not the amount asked for. Starting
  // at 300 and adding -1000 would give -700, which is raised to 0, so the report is 0 - 300 =
  // -300. Starting at 0 and adding -5 stores 0 and still sends one report, with a change of 0.
  const Case cases[] = {
      {300, -1000, 0, -300},  // a clamped spend reports what left the account
      {300, -300, 0, -300},
      {300, -120, 180, -120},
      {0, 250.5, 250.5, 250.5},
      {0, -5, 0, 0},
  };
  CurrencyService* service = MakeService({money});
  auto currency = service->GetCurrency("Money");
  ASSERT_NE(currency, nullptr);
  EXPECT_EQ(currency->saveKey(), "Zorvik.CurrencyService.Currencies.Money");
  EXPECT_EQ(currency->Currency(), 0) << "a fresh installation";

  std::vector<std::pair<double, bool>> heard;
  currency->OnVisibleCurrencyUpdate.Subscribe([&](double change, bool instant) { heard.emplace_back(change, instant); });
  for (const Case& c : cases) {
    currency->Currency(c.start);
    // Setting the start amount may report a change of its own, so the list is emptied to leave
    // only the report from AddCurrency.
    heard.clear();
    double result = currency->AddCurrency(c.add);
    EXPECT_EQ(result, c.stored) << c.start << " + " << c.add;
    // The fallback of -1 can't be a stored amount, since amounts stop at 0. A missing entry is
    // therefore not mistaken for a saved zero.
    EXPECT_EQ(SaveService::Get<double>("Zorvik.CurrencyService.Currencies.Money", -1), c.stored);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, c.reported) << c.start << " + " << c.add;
    EXPECT_FALSE(heard[0].second);
  }
  // The last case left the account at 0, so setting it to 40 reports a change of 40, here with the
  // instant flag passed through.
  currency->SetCurrency(40, true);
  EXPECT_EQ(heard.back(), std::make_pair(40.0 - 0.0, true));
}

TEST_F(CurrencyServiceTest, FlowFormGoesToTheFlowListenerAndCompletesAtOnceWithoutOne) {
  CurrencyService* service = MakeService({money});
  auto currency = service->GetCurrency();
  int completions = 0;
  currency->AddCurrency(30, engine::Vector2(1, 2), [&] { ++completions; });
  EXPECT_EQ(completions, 1) << "no counter carries the pieces, so nothing would ever land";
  EXPECT_EQ(currency->Currency(), 30);

  int visible = 0;
  currency->OnVisibleCurrencyUpdate.Subscribe([&](double, bool) { ++visible; });
  std::vector<double> flows;
  ZorvikCurrency::Completion kept;
  currency->OnCurrencyUpdateZorvikFlow.Subscribe(
      [&](double change, engine::Vector2 from, ZorvikCurrency::Completion done, std::uint32_t count) {
        flows.push_back(change);
        EXPECT_EQ(from, engine::Vector2(3, 4));
        EXPECT_EQ(count, 3u);
        // The completion is kept and not called, so the test can show that the currency leaves the
        // call to its flow listener.
        kept = std::move(done);
      });
  // The account holds 30, so a spend of 50 is cut to 30 and the flow listener hears -30. The
  // visible listener hears nothing, as the change goes to one kind of listener and not both.
  currency->AddCurrency(-50, engine::Vector2(3, 4), [&] { ++completions; }, 3);
  EXPECT_EQ(flows, std::vector<double>{-30});
  EXPECT_EQ(visible, 0);
  EXPECT_EQ(completions, 1) << "the flow handler calls it when the last piece lands";
  ASSERT_TRUE(kept);
  kept();
  EXPECT_EQ(completions, 2);
}

TEST_F(CurrencyServiceTest, LooksCurrenciesUpByKeyDefinitionAndIndex) {
  CurrencyService* service = MakeService({money, gems});
  ASSERT_EQ(service->Currencies().size(), 2u);
  EXPECT_EQ(service->GetCurrency(0)->currencyScriptable(), money.get());
  EXPECT_EQ(service->GetCurrency(1)->currencyScriptable(), gems.get());
  EXPECT_EQ(service->GetCurrency("Gems"), service->GetCurrency(1));
  EXPECT_EQ(service->GetCurrency(gems.get()), service->GetCurrency(1));
  EXPECT_EQ(service->GetCurrency("gems"), nullptr) << "keys are case-sensitive";
  EXPECT_EQ(service->GetCurrency(" Gems"), nullptr);
  auto stranger = Definition("Money");
  EXPECT_EQ(service->GetCurrency(stranger.get()), nullptr) << "the same key in another asset is another currency";
  // With two currencies the valid indexes are 0 and 1. The values just outside on both sides and
  // one far outside all give null.
  for (int index : {-1, 2, 100}) EXPECT_EQ(service->GetCurrency(index), nullptr) << index;
}

TEST_F(CurrencyServiceTest, NoDefinitionsGiveNoCurrencies) {
  CurrencyService* service = MakeService({});
  EXPECT_EQ(service->GetCurrency(), nullptr);
  EXPECT_EQ(service->GetCurrency("Money"), nullptr);
}

TEST_F(CurrencyServiceTest, AmountsSurviveARestartAndANewService) {
  CurrencyService* service = MakeService({money, gems});
  service->GetCurrency("Money")->AddCurrency(1234);
  service->GetCurrency("Gems")->AddCurrency(7);
  SaveService::Write();
  SaveService::ResetForTests();
  engine::Object::Destroy(service->gameObject());
  ctx.Frame();
  Zorvik::ResetForTests();

  // The definitions are listed in reverse order this time. Amounts are saved under their keys, so
  // Money is still 1234, while index 0 now leads to Gems and its 7.
  service = MakeService({gems, money});
  EXPECT_EQ(service->GetCurrency("Money")->Currency(), 1234);
  EXPECT_EQ(service->GetCurrency(0)->Currency(), 7) << "the list follows the settings' order";
}

}  // namespace
