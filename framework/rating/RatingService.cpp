/*
 * Counts rating opportunities in the player preferences and decides at each whether to prompt.
 * Until Initialize has run with rating enabled, the counting calls return false at once. The
 * stored show count selects the rule for a first or a later prompt, and both rules end in
 * TryToShow. The forced calls skip the switch and the counters.
 */
#include "framework/rating/RatingService.h"

#include "engine/async/Task.h"
#include "engine/async/Waits.h"
#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/RateMePrompt.h"
#include "framework/common/ZorvikLog.h"

namespace RuzaduVaved::Framework::Rating {

// Static and given shared state, so the wait does not depend on the service still existing.
engine::Task<> RatingService::RestoreStoreAddress(std::shared_ptr<TestingRestore> restore, int generation) {
  co_await engine::Delay(1.0f);
  // Only the last call's wait puts the address back, so a second call within the second does not
  // take the test address for the one to keep.
  if (restore->generation != generation || !restore->kept) co_return;
  engine::RateMePrompt::SetStoreAddress(*restore->kept);
  restore->kept.reset();
}

void RatingService::Initialize() {
  isEnabled = settings->IsAppRaterEnabled();
  minimumGamesPlayed = settings->AppRaterMinimumNumberOfGamesPlayed();
  firstRatingThreshold = settings->FirstRatingThreshold();
  if (!isEnabled) return;
  const std::string& id = engine::Application::identifier();
  engine::RateMePrompt::Conditions conditions;
  conditions.postponeCooldownSeconds = settings->AppRaterPostponeCooldownInSeconds();
  conditions.requiresInternet = true;
  engine::RateMePrompt::Texts texts{"Like the game?", "Would you like to rate us?", "Rate", "Later", ""};
  engine::RateMePrompt::Options options;
  options.iosInAppReviewEnabled = true;
  engine::RateMePrompt::Initialize(engine::RateMePrompt::BuildStoreAddress(id, id), conditions, texts, options);
}

bool RatingService::OnReadyToShowRating(bool isPlayerHappy) {
  if (!isEnabled) return false;
  if (ShowCount() != 0) {
    // A minimum below 1 rules out every prompt after the first, and such calls are not counted.
    if (minimumGamesPlayed < 1) {
      Log("Cant Show.");
      return false;
    }
    CheckCount(CheckCount() + 1);
    // With a minimum of 3, the first two calls stop here. If the third comes from an unhappy
    // player, the count is kept, so the next happy call prompts.
    if (CheckCount() < minimumGamesPlayed) {
      Log("Cant Show.");
      return false;
    }
    if (!isPlayerHappy) {
      Log("Cant Show. Not Highscore nor level complete!");
      return false;
    }
  } else {
    CheckCount(CheckCount() + 1);
    if (CheckCount() < firstRatingThreshold || !isPlayerHappy) return false;
  }
  // Restarts the count before the attempt, whether or not the prompt then appears.
  CheckCount(0);
  return TryToShow();
}

bool RatingService::TryToShow() {
  if (!isEnabled) return false;
  Log("Trying To Show Rating!");
  // Stored whatever Show returns, so one attempt ends the first-prompt rule for good.
  engine::PlayerPrefs::SetInt(kShowCountKey, 1);
  return engine::RateMePrompt::Show();
}

bool RatingService::WillShowFirstRating() const {
  // The + 1 anticipates the increment in OnReadyToShowRating: with a threshold of 3 and a stored
  // count of 2, the next call can prompt if the player is happy.
  return isEnabled && ShowCount() == 0 && CheckCount() + 1 >= firstRatingThreshold;
}

void RatingService::ForceShow() { engine::RateMePrompt::ForceShow(); }

void RatingService::ForceShowTesting() {
  if (!testingRestore->kept) testingRestore->kept = engine::RateMePrompt::storeAddress();
  // Outdates earlier waits: after two quick calls the wait holding 1 ends without effect and the
  // one holding 2 restores the address.
  int generation = ++testingRestore->generation;
  engine::RateMePrompt::SetStoreAddress(engine::RateMePrompt::BuildStoreAddress(testStoreIdentifier, testStoreIdentifier));
  ForceShow();
  RestoreStoreAddress(testingRestore, generation).Forget();
}

int RatingService::CheckCount() const { return engine::PlayerPrefs::GetInt(kCheckCountKey, 0); }
void RatingService::CheckCount(int value) { engine::PlayerPrefs::SetInt(kCheckCountKey, value); }
// A missing key reads as 0, so a new player falls under the first-prompt rule.
int RatingService::ShowCount() const { return engine::PlayerPrefs::GetInt(kShowCountKey, 0); }

void RatingService::Log(std::string_view message) const {
  Common::ZorvikLog::Log(TAG, engine::Format::Apply("Rating Interval: {0} - Current Count: {1} -- {2}",
                                                    minimumGamesPlayed, CheckCount(), message));
}

}  // namespace RuzaduVaved::Framework::Rating
