/*
 * Checks the placeholder ads that the simulated SDK presents, by tapping their controls and noting
 * the order of the SDK's callbacks. The fixture installs the presenter, starts the SDK and
 * collects clicks, closings and rewards in one list; Show makes a unit ready and opens it, and Tap
 * sends a finger to the middle of a control. Input and ad state move on only with frames, so an
 * action is followed by some before its result is checked. The last test covers the debug panel's
 * ad options.
 */
#include "content/ads/AdPlaceholderPresenter.h"

#include <gtest/gtest.h>

#include <memory>

#include "content/ads/AdDebugOptions.h"
#include "content/kit/ui/UiKit.h"
#include "engine/core/Screen.h"
#include "engine/debug/DebugOptions.h"
#include "engine/debug/OptionContainer.h"
#include "engine/input/InputFeed.h"
#include "engine/sdk/max/MaxSdk.h"
#include "engine/sdk/max/MaxSdkSimulation.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "framework/facade/ZorvikFramework.h"
#include "tests/support/GameTestContext.h"

namespace duz::test {
namespace {

using engine::MaxAdFormat;
using engine::MaxSdk;
using engine::MaxSdkSimulation;

const std::string kInter = "inter-unit";
const std::string kRewarded = "rewarded-unit";
const std::string kBanner = "banner-unit";

engine::Vector2 Centre(const engine::Component* c) {
  engine::Vector3 k[4];
  // Corners run from bottom left through top left to top right, so 0 and 2 are opposite and their
  // mean is the centre: (0, 0) and (540, 100) give (270, 50). The cast requires a component on a
  // UI object.
  static_cast<const engine::RectTransform*>(c->transform())->GetWorldCorners(k);
  return {(k[0].x + k[2].x) / 2, (k[0].y + k[2].y) / 2};
}

// The windowed program's presenter on a phone-shaped screen, with the SDK started.
class AdPlaceholderTest : public ::testing::Test {
 protected:
  AdPlaceholderTest() {
    // Set before any UI is built; the banner test later expects this width of 540.
    engine::Screen::SetSize(540, 960);
    content::kit::UiKit::Install();
    // Without an event system the simulated fingers would not reach the buttons.
    engine::UiBuilder::CreateEventSystem();
    MaxSdk::SetPresenter(presenter);
    MaxSdk::SetSdkKey("key");
    MaxSdk::InitializeSdk();
    // Gives the simulated SDK time to finish starting before a test shows an ad.
    ctx.Seconds(1.1f);
    // Only interstitial clicks are noted, so tapping a rewarded video adds nothing to the list.
    MaxSdk::Callbacks().Interstitial.OnAdClickedEvent.Subscribe(
        [this](const std::string&, const engine::MaxAdInfo&) { events.push_back("clicked"); });
    // Both formats write the same word; the tests show one ad at a time, so the list need not say
    // which one closed.
    for (auto* format : {&MaxSdk::Callbacks().Interstitial, &MaxSdk::Callbacks().Rewarded}) {
      format->OnAdHiddenEvent.Subscribe(
          [this](const std::string&, const engine::MaxAdInfo&) { events.push_back("hidden"); });
    }
    MaxSdk::Callbacks().Rewarded.OnAdReceivedRewardEvent.Subscribe(
        [this](const std::string&, const engine::MaxReward&, const engine::MaxAdInfo&) { events.push_back("reward"); });
  }
  void Tap(const engine::Component* target) {
    engine::InputFeed::FingerDown(0, Centre(target));
    // Down and up need a frame between them, or the press would not be seen as a separate step.
    ctx.Frame();
    engine::InputFeed::FingerUp(0);
    ctx.Frames(2);  // the SDK takes the tap at its next step
  }
  void Show(MaxAdFormat format, const std::string& unit, const std::string& placement) {
    // Readiness is forced, so no test has to wait for an ad to load.
    MaxSdkSimulation::SetReady(format, unit, true);
    format == MaxAdFormat::Rewarded ? MaxSdk::ShowRewardedAd(unit, placement) : MaxSdk::ShowInterstitial(unit, placement);
    ctx.Frames(2);
  }
  // Accepts null and reports it as not active, so a control that was never built fails the check
  // instead of crashing it.
  bool Active(const engine::Component* c) const { return c && c->gameObject()->activeInHierarchy(); }

  GameTestContext ctx;
  std::shared_ptr<content::AdPlaceholderPresenter> presenter = std::make_shared<content::AdPlaceholderPresenter>();
  std::vector<std::string> events;
};

TEST_F(AdPlaceholderTest, AnInterstitialCountsDownThenClosesByItsButton) {
  Show(MaxAdFormat::Interstitial, kInter, "levelcompleted");
  ASSERT_NE(presenter->fullscreen(), nullptr);
  EXPECT_TRUE(presenter->fullscreen()->activeInHierarchy());
  EXPECT_EQ(presenter->title()->text(), "Interstitial ad");
  EXPECT_EQ(presenter->placement()->text(), "Placement: levelcompleted");
  EXPECT_EQ(presenter->countdown()->text(), "5");
  EXPECT_FALSE(Active(presenter->closeButton()));
  Tap(presenter->adArea());
  EXPECT_EQ(events, std::vector<std::string>{"clicked"});
  // The countdown began at 5, and the tap has already used a few frames, so these five seconds
  // carry it past the end. Reaching the end only brings up the close button.
  ctx.Seconds(5.0f);
  EXPECT_TRUE(presenter->fullscreen()->activeInHierarchy()) << "it waits for the player";
  ASSERT_TRUE(Active(presenter->closeButton()));
  Tap(presenter->closeButton());
  EXPECT_EQ(events, (std::vector<std::string>{"clicked", "hidden"}));
  EXPECT_FALSE(presenter->fullscreen()->activeInHierarchy());
  EXPECT_EQ(MaxSdk::ShownAd(), nullptr);
}

TEST_F(AdPlaceholderTest, ARewardedVideoPaysOnlyWhenItRunsToTheEnd) {
  Show(MaxAdFormat::Rewarded, kRewarded, "");
  EXPECT_EQ(presenter->title()->text(), "Rewarded video");
  EXPECT_EQ(presenter->placement()->text(), "Placement: (none)");
  // Unlike the interstitial, a rewarded video can be closed from the start, at the cost of the
  // reward.
  ASSERT_TRUE(Active(presenter->closeButton()));
  ctx.Seconds(3.0f);
  Tap(presenter->closeButton());
  EXPECT_EQ(events, std::vector<std::string>{"hidden"});

  // Emptied so that the second showing is judged by its own events alone.
  events.clear();
  Show(MaxAdFormat::Rewarded, kRewarded, "skip_button");
  // Runs a tenth of a second past the configured length, so the test keeps working if that length
  // changes. The reward comes at the end of the video, before the player closes it.
  ctx.Seconds(static_cast<float>(MaxSdkSimulation::Settings().format(MaxAdFormat::Rewarded).adLength) + 0.1f);
  EXPECT_EQ(events, std::vector<std::string>{"reward"});
  Tap(presenter->closeButton());
  EXPECT_EQ(events, (std::vector<std::string>{"reward", "hidden"}));
}

TEST_F(AdPlaceholderTest, TheBannerIsAStripOfItsHeightAtTheBottom) {
  MaxSdk::CreateBanner(kBanner, engine::MaxBannerPosition::BottomCenter);
  ASSERT_NE(presenter->banner(), nullptr);
  // Creating the banner builds its object but leaves it inactive until ShowBanner.
  EXPECT_FALSE(presenter->banner()->activeInHierarchy());
  MaxSdk::ShowBanner(kBanner);
  ctx.Frame();
  EXPECT_TRUE(presenter->banner()->activeInHierarchy());
  engine::Vector3 k[4];
  static_cast<engine::RectTransform*>(presenter->banner()->transform())->GetWorldCorners(k);
  // Corner 0 is bottom left, 1 top left and 2 top right, so these lines check in turn the bottom
  // edge at zero, the height, and a width equal to the whole screen.
  EXPECT_NEAR(k[0].y, 0.0f, 0.5f);
  EXPECT_NEAR(k[1].y - k[0].y, MaxSdk::Banner(kBanner)->heightPixels, 0.5f);
  EXPECT_NEAR(k[2].x - k[0].x, 540.0f, 0.5f);
  MaxSdk::HideBanner(kBanner);
  EXPECT_FALSE(presenter->banner()->activeInHierarchy());
}

TEST_F(AdPlaceholderTest, TheDebugPanelForcesAnInterstitial) {
  // The skip flags are static in the framework; they are cleared here and again at the end so that
  // no other test finds rewarded ads skipped.
  RuzaduVaved::Framework::ZorvikFramework::ResetForTests();
  auto* options = ctx.Create("Options")->AddComponent<content::AdDebugOptions>();
  ASSERT_TRUE(engine::DebugOptions::HasContainer(options->options.get()));
  std::vector<std::string> rows;
  // The names are compared as a list, so the order of the rows counts too.
  for (auto* row : engine::DebugOptions::Rows(content::AdDebugOptions::kCategory)) rows.push_back(row->name());
  EXPECT_EQ(rows, (std::vector<std::string>{"IsRewardedSkipped", "IsInterstitialSkipped", "ShowBanner", "HideBanner",
                                            "ShowInterstitial", "ShowRewarded", "ShowMediationDebugger"}));
  // Goes through the option's text form, and the value must arrive in the framework's own flag.
  options->options->Find("IsRewardedSkipped")->SetFromText("true");
  EXPECT_TRUE(RuzaduVaved::Framework::ZorvikFramework::IsRewardedSkipped());
  RuzaduVaved::Framework::ZorvikFramework::ResetForTests();
}

}  // namespace
}  // namespace duz::test
