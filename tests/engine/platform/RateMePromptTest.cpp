/*
 * Checks when the rating prompt may appear and what each answer does to later prompts. A fixture
 * pins the wall clock and owns the game context; each test calls SetUp itself to initialise the
 * prompt, scripts the headless dialogs, calls Show and reads back the dialogs shown and the calls
 * recorded. A scripted answer is delivered in a later frame, so its effect can be checked only
 * after ctx.Frame(). A held dialog is answered by AnswerPending instead.
 */
#include "engine/platform/RateMePrompt.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Browser.h"
#include "engine/platform/SystemDialogs.h"
#include "tests/support/GameTestContext.h"

namespace {

using engine::RateMePrompt;
using engine::SystemDialog;

class RateMePromptTest : public ::testing::Test {
 protected:
  RateMePromptTest() { engine::WallClock::SetOverride(engine::WallClock::TimePoint{} + std::chrono::hours(500000)); }
  // Drops the pinned time again, since the override is static and would carry over into other
  // tests of the same process.
  ~RateMePromptTest() override { engine::WallClock::SetOverride(std::nullopt); }

  // Takes arguments, so it hides gtest's virtual SetUp() instead of overriding it, and gtest does
  // not run it by itself. The first test depends on that: it calls Show() before anything is
  // initialised. Answers are button positions in the text list: 0 rates, 1 postpones, 2 rejects.
  void SetUp(double cooldown = 300, std::string reject = "") {
    RateMePrompt::Conditions conditions;
    conditions.postponeCooldownSeconds = cooldown;
    conditions.requiresInternet = true;
    RateMePrompt::Initialize("https://store/page", conditions, {"Like the game?", "Would you like to rate us?", "Rate", "Later", reject},
                             {true});
  }
  const std::vector<SystemDialog>& shown() { return engine::SystemDialogs::headless().shown(); }

  duz::test::GameTestContext ctx;
};

TEST_F(RateMePromptTest, AndroidReviewFlowShowsTheStoreCardAndFallsBackToTheDialogOnError) {
  EXPECT_FALSE(RateMePrompt::Show()) << "not set up yet";
  SetUp();
  EXPECT_TRUE(RateMePrompt::Show());
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(shown()[0].kind, SystemDialog::kStoreReview);
  EXPECT_TRUE(engine::Browser::lastOpenedUrl().empty()) << "the store card opens nothing";

  // The failed flow adds no second store card to shown(), so the fallback dialog is entry 1.
  RateMePrompt::SetReviewFlow(RateMePrompt::ReviewFlow::Fails);
  engine::SystemDialogs::headless().SetAnswer(SystemDialog::kRateMe, 1);
  EXPECT_TRUE(RateMePrompt::Show());
  ctx.Frame();
  ASSERT_EQ(shown().size(), 2u);
  EXPECT_EQ(shown()[1].kind, SystemDialog::kRateMe);
  EXPECT_EQ(shown()[1].title, "Like the game?");
  EXPECT_EQ(shown()[1].message, "Would you like to rate us?");
  EXPECT_EQ(shown()[1].buttons, (std::vector<std::string>{"Rate", "Later"})) << "an empty reject text has no button";
  EXPECT_EQ(RateMePrompt::Recorded().Lines(),
            (std::vector<std::string>{"Show(refused, not initialized)", "Initialize(https://store/page)", "Show(shown)",
                                      "ReviewFlow(completed)", "Show(shown)", "ReviewFlow(failed)",
                                      "Dialog(Like the game?)", "Postpone()"}));
}

TEST_F(RateMePromptTest, PostponeCooldownAndInternetGateLaterPrompts) {
  SetUp(300);
  RateMePrompt::SetReviewFlow(RateMePrompt::ReviewFlow::Fails);
  engine::SystemDialogs::headless().SetAnswer(SystemDialog::kRateMe, 1);
  ASSERT_TRUE(RateMePrompt::Show());
  ctx.Frame();
  // The postponement starts when the answer lands in the frame above. At 299 of 300 seconds Show
  // is still refused; one second later the cooldown is over, so the next refusal can come only
  // from the missing connection.
  engine::WallClock::Advance(std::chrono::seconds(299));
  EXPECT_FALSE(RateMePrompt::Show());
  engine::WallClock::Advance(std::chrono::seconds(1));
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  EXPECT_FALSE(RateMePrompt::Show());
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_TRUE(RateMePrompt::Show());
  auto lines = RateMePrompt::Recorded().Lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Show(refused, cooldown)"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Show(refused, no internet)"), 1);
}

TEST_F(RateMePromptTest, RateOpensTheStorePageAndRejectEndsThePromptsToo) {
  for (int button : {0, 2}) {
    // Without the reset, the rated state of the first round would make Show refuse in the second.
    RateMePrompt::ResetForTests();
    SetUp(0, "No thanks");
    RateMePrompt::SetReviewFlow(RateMePrompt::ReviewFlow::Fails);
    engine::SystemDialogs::headless().SetAnswer(SystemDialog::kRateMe, button);
    ASSERT_TRUE(RateMePrompt::Show());
    EXPECT_FALSE(RateMePrompt::rated()) << "the player answers in a later frame";
    ctx.Frame();
    EXPECT_EQ(RateMePrompt::rated(), button == 0);
    EXPECT_EQ(RateMePrompt::refused(), button == 2);
    EXPECT_FALSE(RateMePrompt::Show()) << "button " << button;
  }
  // One address for both rounds: button 0 opened the page, button 2 opened nothing.
  EXPECT_EQ(engine::Browser::Recorded().Lines(), (std::vector<std::string>{"OpenUrl(https://store/page)"}));
  RateMePrompt::ForceShow();
  EXPECT_EQ(shown().back().kind, SystemDialog::kRateMe) << "forcing ignores every condition";
}

TEST_F(RateMePromptTest, HeldDialogWaitsForThePlayer) {
  SetUp();
  RateMePrompt::SetReviewFlow(RateMePrompt::ReviewFlow::Fails);
  engine::SystemDialogs::headless().SetHolding(true);
  ASSERT_TRUE(RateMePrompt::Show());
  EXPECT_FALSE(RateMePrompt::rated());
  // The answer takes effect inside this call, with no frame in between. The second call returns
  // false because no dialog is waiting any more.
  ASSERT_TRUE(engine::SystemDialogs::headless().AnswerPending(0));
  EXPECT_TRUE(RateMePrompt::rated());
  EXPECT_FALSE(engine::SystemDialogs::headless().AnswerPending(0));
}

TEST_F(RateMePromptTest, StoreAddressPerPlatform) {
  // The store id is ignored here and the package name is percent-encoded: the space becomes %20
  // and the slash %2F.
  EXPECT_EQ(RateMePrompt::BuildStoreAddress("123", "com.a b/c"), "https://play.google.com/store/apps/details?id=com.a%20b%2Fc");
  engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
  EXPECT_EQ(RateMePrompt::BuildStoreAddress("123", "com.a"), "https://apps.apple.com/app/id123");
  SetUp();
  EXPECT_TRUE(RateMePrompt::Show());
  EXPECT_EQ(RateMePrompt::Recorded().Lines().back(), "StoreReview()");
}

}  // namespace
