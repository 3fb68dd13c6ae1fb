/*
 * Stands in for the ad service: calls are written to the recorder as text, and shows answer at
 * once from fields the test sets. Everything happens inside the call, so no frames have to be
 * stepped to get a show's result. Init is the exception, since its outcome follows a script.
 */
#pragma once

#include <string>

#include "framework/services/IAdService.h"
#include "tests/support/services/ScriptedStep.h"

namespace duz::test {

// Records every call; shows answer with the set results at once. Tests raise the events.
class FakeAdService : public RuzaduVaved::Framework::Ads::IAdService, public RecordingDouble {
 public:
  using ExtraParams = RuzaduVaved::Framework::Analytics::ExtraParams;
  using RecordingDouble::RecordingDouble;

  StepScript init;
  // Also decides the result of ForceToShowInterstitial.
  bool interstitialResult = true;
  bool rewardedResult = true;
  // Answers HasRewardedVideo only. ShowRewarded does not look at it and reports rewardedResult
  // even while this is false; the same goes for hasInterstitial and ShowInterstitial.
  bool hasRewarded = false;
  bool hasInterstitial = false;
  // Stays as the test sets it; showing an ad does not put it back to zero.
  int secondsSinceLastAd = 0;
  int interstitialCounter = 0;

  engine::Task<> Init(engine::Transform*) override {
    Record("Ads.Init");
    return ScriptedTask(init, "Ads.Init");
  }
  // std::to_string turns the bool into a digit, so consent is recorded as "Ads.SetConsent 1" and a
  // refusal as "Ads.SetConsent 0".
  void SetConsent(bool consent) override { Record("Ads.SetConsent " + std::to_string(consent)); }
  void OnApplicationPaused(bool paused) override { Record("Ads.OnApplicationPaused " + std::to_string(paused)); }
  void ShowInterstitial(std::string placement, CompleteCallback onComplete, StartCallback onStart,
                        bool shouldCheckRating, ExtraParams extras) override {
    // Recorded before the callbacks run, so whatever they record comes after this line. The start
    // callback comes before the completion, and either may be empty.
    Record("Ads.ShowInterstitial " + placement + " " + std::to_string(shouldCheckRating) + " " + extras.dump());
    if (onStart) onStart();
    if (onComplete) onComplete(interstitialResult);
  }
  void ForceToShowInterstitial(CompleteCallback onComplete) override {
    Record("Ads.ForceToShowInterstitial");
    if (onComplete) onComplete(interstitialResult);
  }
  void ShowRewarded(std::string placement, CompleteCallback onComplete, ExtraParams extras) override {
    Record("Ads.ShowRewarded " + placement + " " + extras.dump());
    if (onComplete) onComplete(rewardedResult);
  }
  void ShowBanner() override { Record("Ads.ShowBanner"); }
  void HideBanner() override { Record("Ads.HideBanner"); }
  void StartAutoRefresh() override { Record("Ads.StartAutoRefresh"); }
  void StopAutoRefresh() override { Record("Ads.StopAutoRefresh"); }
  void DestroyAds() override { Record("Ads.DestroyAds"); }
  // This and the two Has queries leave no record, so code that polls them does not disturb an
  // assertion on the order of calls.
  int GetSecondsSinceLastAd() override { return secondsSinceLastAd; }
  void IncreaseInterstitialCounter() override {
    // Counted as well as recorded, so a test can check the number without searching the calls.
    ++interstitialCounter;
    Record("Ads.IncreaseInterstitialCounter");
  }
  void OnGameStarted() override { Record("Ads.OnGameStarted"); }
  bool HasRewardedVideo() override { return hasRewarded; }
  bool HasInterstitial() override { return hasInterstitial; }
  void ShowMediationDebugger() override { Record("Ads.ShowMediationDebugger"); }
};

}  // namespace duz::test
