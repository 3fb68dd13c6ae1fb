/*
 * Decides whether an interstitial may show now. AreConditionsMet takes one of two paths, chosen by
 * the stored first-interstitial flag: the rules before the first one, or the pacing between later
 * ones. InterstitialDisplayed and RewardedVideoDisplayed feed it by moving the times and the game
 * counter, so both must be reported for the pacing to hold. Times are unscaled seconds, unaffected
 * by a paused or slowed game.
 */
#include "services/ads/InterstitialAdDisplayConditions.h"

#include "engine/core/Invariant.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/common/ZorvikLog.h"
#include "framework/settings/ZorvikFrameworkSettings.h"

namespace RuzaduVaved::Framework::Ads {

namespace {
using FrameworkSettings = ::RuzaduVaved::Framework::Settings::ZorvikFrameworkSettings;

std::string Text(float value) { return engine::Invariant::ToString(value); }
std::string Text(double value) { return engine::Invariant::ToString(value); }
std::string Text(int value) { return std::to_string(value); }
void Log(const std::string& message) {
  Common::ZorvikLog::Log(InterstitialAdDisplayConditions::TAG, message);
}
}  // namespace

InterstitialAdDisplayConditions::InterstitialAdDisplayConditions(const FrameworkSettings* settings)
    : settings_(settings) {}

const FrameworkSettings& InterstitialAdDisplayConditions::settings() const {
  // Stands in when the constructor was given null, so the getters work without a settings object.
  static const FrameworkSettings defaults;
  return settings_ ? *settings_ : defaults;
}

bool InterstitialAdDisplayConditions::IsFirstInterstitialDisplayed() {
  return engine::PlayerPrefs::GetInt(IsFirstInterstitialDisplayedKey, 0) != 0;
}

void InterstitialAdDisplayConditions::IsFirstInterstitialDisplayed(bool) {
  engine::PlayerPrefs::SetInt(IsFirstInterstitialDisplayedKey, 1);
}

double InterstitialAdDisplayConditions::timeBeforeFirstInterstitial() const {
  return settings().TimeBeforeFirstInterstitial();
}
int InterstitialAdDisplayConditions::levelsBeforeFirstInterstitial() const {
  return settings().LevelsBeforeFirstInterstitial();
}
double InterstitialAdDisplayConditions::interstitialFrequency() const { return settings().InterstitialFrequency(); }
int InterstitialAdDisplayConditions::maxGameCountForInterstitial() const {
  return settings().MaxGameCountForInterstitial();
}
double InterstitialAdDisplayConditions::delayBetweenRewardedVideoAndInterstitial() const {
  return settings().DelayBetweenRewardedVideoAndInterstitial();
}

bool InterstitialAdDisplayConditions::AreConditionsMet() const {
  // Time and counter are read once, so the tests and most log lines below use the same values.
  const float t = engine::Time::unscaledTime();
  const int games = gamesPlayedSinceLastInterstitial;
  if (IsFirstInterstitialDisplayed()) {
    // Both times start at -1 after a launch, so the gap is then t + 1: with a frequency of 60, the
    // first moment that passes is t = 59.
    const float sinceInterstitial = t - lastInterstitialTime;
    const float sinceRewarded = t - lastRewardedVideoTime;
    Log("Time since last interstitial ad : " + Text(sinceInterstitial) + "s / " + Text(interstitialFrequency()) + "s");
    Log("Time since last rewarded video ad : " + Text(sinceRewarded) + "s / " +
        Text(delayBetweenRewardedVideoAndInterstitial()) + "s");
    Log("Games played since last interstitial ad : " + Text(games) + " / " + Text(maxGameCountForInterstitial()));
    // The frequency is a hard gate: no number of played games gets past it.
    if (sinceInterstitial < interstitialFrequency()) {
      Log("Conditions are not met, not showing an interstitial.");
      return false;
    }
    Log("Time since last interstitial is OK to display a new one.");
    // Either reason is enough here. With a frequency of 30, a delay of 60 and a maximum of 3
    // games, a rewarded video paid at 100 makes both gaps 40 at time 140: the frequency passes,
    // the delay does not, so the ad shows only if at least 3 games were played.
    if (sinceRewarded >= delayBetweenRewardedVideoAndInterstitial() || games >= maxGameCountForInterstitial()) {
      Log("Time since last rewarded video or Games played since last interstitial is OK to display an interstitial.");
      return true;
    }
    Log("A rewarded video was played recently...");
    Log("Conditions are not met, not showing an interstitial.");
    return false;
  }
  // Before the first interstitial both minimums must be reached. With 120 seconds and 3 levels
  // required, 150 seconds and 2 games still refuse.
  if (t < timeBeforeFirstInterstitial() || games < levelsBeforeFirstInterstitial()) {
    Log("Not showing interstitial (only played " + Text(t) + "s / " + Text(timeBeforeFirstInterstitial()) +
        "s and at level: " + Text(games) + " / " + Text(levelsBeforeFirstInterstitial()) +
        "before first interstitial).");
    return false;
  }
  if (t - lastRewardedVideoTime < delayBetweenRewardedVideoAndInterstitial()) {
    Log("First interstitial is skipped. Player watched a Rewarded.");
    return false;
  }
  Log("Showing first interstitial after " + Text(t) + "s / " + Text(timeBeforeFirstInterstitial()) + "s");
  return true;
}

void InterstitialAdDisplayConditions::InterstitialDisplayed(bool) {
  // Storing the flag moves later tests, in this launch and the following ones, to the pacing
  // branch.
  IsFirstInterstitialDisplayed(true);
  gamesPlayedSinceLastInterstitial = 0;
  lastInterstitialTime = engine::Time::unscaledTime();
}

void InterstitialAdDisplayConditions::RewardedVideoDisplayed(bool completed) {
  // An unfinished video leaves both times alone, so it does not postpone the next interstitial.
  if (!completed) return;
  Log("Rewarded Videos Delay Fullscreen is enabled. Delaying the next interstitial by " +
      Text(delayBetweenRewardedVideoAndInterstitial()) + "...");
  const float t = engine::Time::unscaledTime();
  lastRewardedVideoTime = t;
  // Moving this time as well makes the frequency count from the video. The game counter is kept,
  // so games played before the video still count towards the maximum.
  lastInterstitialTime = t;
}

std::string InterstitialAdDisplayConditions::ToString() const {
  return "Interstitial display conditions = " + Text(timeBeforeFirstInterstitial()) +
         "s before the first interstitial, " + Text(interstitialFrequency()) + "s OR " +
         Text(maxGameCountForInterstitial()) + " max games between two interstitial ads.";
}

}  // namespace RuzaduVaved::Framework::Ads
