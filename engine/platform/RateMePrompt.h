#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/WallClock.h"
#include "engine/platform/PlatformCallLog.h"

namespace engine {

// The rate-me package: asks the player to rate the game in the store when its conditions allow.
//
// Show checks the conditions (set up, not rated or refused before, internet when required, the
// postpone cooldown, the minimum session and custom-event counts, the delays after install and
// after launch), records the time and shows: on Android the store's in-app review flow, falling
// back to the package's own dialog when the flow reports an error; on the iPhone the system review
// request when enabled, otherwise the dialog. The dialog (through SystemDialogs) has the rate and
// postpone buttons and, when its text is not empty, the reject button: rate opens the store page
// and ends all later prompts, postpone starts the cooldown, reject ends all later prompts.
// The package's statistics last for the process. Every call and outcome is recorded. Main thread only.
class RateMePrompt {
 public:
  struct Conditions {
    int minimumSessionCount = 0;
    int minimumCustomEventCount = 0;
    double delayAfterInstallSeconds = 0.0;
    double delayAfterLaunchSeconds = 0.0;
    double postponeCooldownSeconds = 0.0;
    bool requiresInternet = false;
  };
  struct Texts {
    std::string title;
    std::string message;
    std::string rateButton;
    std::string postponeButton;
    std::string rejectButton;
  };
  struct Options {
    bool iosInAppReviewEnabled = false;
  };
  // What the store's in-app review flow does when started (scripting).
  enum class ReviewFlow { Completes, Fails };

  // Also counts a session; the first call of the process is the install time.
  static void Initialize(std::string storeAddress, const Conditions& conditions, const Texts& texts,
                         const Options& options);
  static bool initialized();
  // Whether a prompt was shown.
  static bool Show();
  // Shows a prompt now, whatever the conditions.
  static void ForceShow();

  // The store page of the app: Android uses the Play application id, escaped for a web address;
  // the iPhone the App Store id.
  static std::string BuildStoreAddress(std::string_view appStoreId, std::string_view playApplicationId);
  static const std::string& storeAddress();
  static void SetStoreAddress(std::string address);

  static void IncrementCustomEventCount();
  static bool rated();
  static bool refused();
  static std::optional<WallClock::TimePoint> lastShown();

  static void SetReviewFlow(ReviewFlow flow);

  static const PlatformCallLog& Recorded();
  static void ResetForTests();
};

}  // namespace engine
