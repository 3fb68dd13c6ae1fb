/*
 * Captures the framework's log lines and wraps the ad classes so that a test can check both what
 * was logged and which calls were made in which order. Each wrapper that holds a recorder writes
 * its entry first and then, apart from the banner's InitializeAd, runs the real base method, so
 * the framework's own logic still acts. TestAdService replaces the SDK start, consent and
 * readiness steps with stubs that finish at once, and offers switches for the rating hook. Ads and
 * service given the same recorder pointer write into one timeline.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/common/ZorvikLog.h"
#include "framework/settings/ZorvikFrameworkSettings.h"
#include "services/ads/AdService.h"
#include "services/ads/BannerAd.h"
#include "services/ads/RewardedVideoAd.h"
#include "services/ads/ZorvikInterstitialAd.h"
#include "services/ads/ZorvikPortfolioAd.h"
#include "tests/support/GameTestContext.h"
#include "tests/support/Recorder.h"

namespace duz::test::ads {

namespace A = RuzaduVaved::Framework::Ads;
using Settings = RuzaduVaved::Framework::Settings::ZorvikFrameworkSettings;
using Extras = RuzaduVaved::Framework::Analytics::ExtraParams;

// The framework's tagged lines ("Tag: message"), in order.
class ZorvikLines {
 public:
  // Resets the log before subscribing, so that capture starts from the log's reset state. The
  // handler captures this, so lines reach the object built here; a copy would get no new ones.
  ZorvikLines() {
    RuzaduVaved::Framework::Common::ZorvikLog::ResetForTests();
    RuzaduVaved::Framework::Common::ZorvikLog::OnLog.Subscribe(
        [this](const std::string& tag, const std::string& message) { lines.push_back(tag + ": " + message); });
  }
  ~ZorvikLines() { RuzaduVaved::Framework::Common::ZorvikLog::ResetForTests(); }
  bool Has(const std::string& text) const { return std::find(lines.begin(), lines.end(), text) != lines.end(); }
  // rfind with start 0 can match only at index 0, so this is a starts-with test. An empty prefix
  // matches as soon as one line exists.
  bool HasPrefix(const std::string& prefix) const {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  }
  int Count(const std::string& text) const { return static_cast<int>(std::count(lines.begin(), lines.end(), text)); }
  std::vector<std::string> lines;
};

// Ad objects of a mediation that only records what the service asks of it.
class TestBanner : public A::BannerAd {
 public:
  // rec is borrowed and used without a null check, so it must be set and must outlive the banner.
  TestBanner(Recorder* rec) : BannerAd(nullptr, "banner-unit", true), rec(rec) {}
  std::string Mediation() const override { return "Test"; }
  void InitializeAd() override { rec->Add("banner.InitializeAd"); }
  void Show() override {
    rec->Add("banner.Show");
    BannerAd::Show();
  }
  void Hide() override {
    rec->Add("banner.Hide");
    BannerAd::Hide();
  }
  Recorder* rec;
};

class TestInterstitial : public A::ZorvikInterstitialAd {
 public:
  TestInterstitial(Recorder* rec, bool autoFetch = true) : ZorvikInterstitialAd(nullptr, "inter-unit", autoFetch), rec(rec) {}
  std::string Mediation() const override { return "Test"; }
  void Fetch() override {
    rec->Add("inter.Fetch");
    ZorvikInterstitialAd::Fetch();
  }
  void Show(std::string placement, Extras extras) override {
    // Reads placement before the next line moves it away; swapped, the entry would be built from a
    // moved-from string.
    rec->Add("inter.Show " + placement);
    ZorvikInterstitialAd::Show(std::move(placement), std::move(extras));
  }
  Recorder* rec;
};

class TestPortfolio : public A::ZorvikPortfolioAd {
 public:
  TestPortfolio() : ZorvikPortfolioAd(nullptr, "portfolio-unit", true) {}
  std::string Mediation() const override { return "Test"; }
};

class TestRewarded : public A::RewardedVideoAd {
 public:
  TestRewarded(Recorder* rec, bool autoFetch = true)
      : RewardedVideoAd(nullptr, "Test", "rewarded-unit", autoFetch, nullptr), rec(rec) {}
  void Fetch() override {
    rec->Add("rewarded.Fetch");
    RewardedVideoAd::Fetch();
  }
  void Show(std::string placement, Extras extras) override {
    rec->Add("rewarded.Show " + placement);
    RewardedVideoAd::Show(std::move(placement), std::move(extras));
  }
  Recorder* rec;
};

// The service over the recording ad objects; the rating hook records (and can fail).
class TestAdService : public A::AdService {
 public:
  using AdService::AdService;
  std::string TAG() const override { return "TestAds"; }
  engine::Task<> Init(engine::Transform*) override { co_return; }
  // Sets a static of AdService, so the value outlives this object until something resets it.
  void OnInitialized() override { isSdkInitialized = true; }
  bool ShouldShowConsent() override { return false; }
  void SetConsent(bool) override {}
  engine::Task<> GameReadyToStart() override { co_return; }

  Recorder* rec = nullptr;
  bool ratingThrows = false;
  bool useRealRating = false;

 protected:
  // useRealRating wins over the other switches. Otherwise the call is recorded, if there is a
  // recorder, before the throw, so a failing hook still leaves its entry.
  bool ReadyToShowRating(bool isPlayerHappy) override {
    if (useRealRating) return AdService::ReadyToShowRating(isPlayerHappy);
    if (rec) rec->Add(std::string("rating ") + (isPlayerHappy ? "true" : "false"));
    if (ratingThrows) throw std::runtime_error("rating failed");
    return false;
  }
};

// A test clock stepped in quarters of a second, so the unscaled time is exact.
inline void AdvanceTo(GameTestContext& ctx, float t) {
  while (engine::Time::unscaledTime() < t) ctx.Frame(0.25f);
}

}  // namespace duz::test::ads
