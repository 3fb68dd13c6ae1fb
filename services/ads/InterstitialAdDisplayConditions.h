#pragma once

#include <string>

namespace RuzaduVaved::Framework::Settings {
class ZorvikFrameworkSettings;
}

namespace RuzaduVaved::Framework::Ads {

// The pacing rules of interstitials: whether one may show now, from the unscaled time since the
// application started, the time since the last interstitial and since the last rewarded video that
// paid, and the games played since the last interstitial. The settings are read at every test, so
// remote values apply at once. The counter and the two times start afresh at every launch; only
// the first-interstitial flag is kept, in the preferences.
class InterstitialAdDisplayConditions {
 public:
  static inline const std::string TAG = "AdDisplayConditions";
  static inline const std::string IsFirstInterstitialDisplayedKey =
      "RuzaduVaved.Framework.AdDisplaymentConditions.IsFirstInterstitialDisplayed";

  explicit InterstitialAdDisplayConditions(const ::RuzaduVaved::Framework::Settings::ZorvikFrameworkSettings* settings);

  // Whether an interstitial has completed on this device before. Setting it stores 1, whatever
  // the value given.
  static bool IsFirstInterstitialDisplayed();
  static void IsFirstInterstitialDisplayed(bool value);

  bool AreConditionsMet() const;
  // An interstitial completed (the flag is ignored).
  void InterstitialDisplayed(bool shown);
  // A rewarded video ended; one that paid restarts the interstitial frequency too.
  void RewardedVideoDisplayed(bool completed);
  void IncreaseInterstitialCounter() { ++gamesPlayedSinceLastInterstitial; }

  double timeBeforeFirstInterstitial() const;
  int levelsBeforeFirstInterstitial() const;
  double interstitialFrequency() const;
  int maxGameCountForInterstitial() const;
  double delayBetweenRewardedVideoAndInterstitial() const;

  std::string ToString() const;

  int gamesPlayedSinceLastInterstitial = 0;
  float lastInterstitialTime = -1.0f;   // unscaled seconds
  float lastRewardedVideoTime = -1.0f;  // unscaled seconds

 private:
  const ::RuzaduVaved::Framework::Settings::ZorvikFrameworkSettings& settings() const;

  const ::RuzaduVaved::Framework::Settings::ZorvikFrameworkSettings* settings_;
};

}  // namespace RuzaduVaved::Framework::Ads
