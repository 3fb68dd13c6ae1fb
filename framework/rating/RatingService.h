#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "framework/settings/ZorvikFrameworkSettings.h"

namespace RuzaduVaved::Framework::Rating {

// Decides when the player is asked to rate the game. It counts the moments at which a prompt could
// come in the preferences ("RatingService.CheckCount", and "RatingService.ShowCount", 1 for ever
// once a prompt was tried) and asks the rate-me package to prompt when its rules allow:
// the first prompt at the first-rating threshold of checks, later ones every minimum number of
// games, each only while the player is happy.
class RatingService {
 public:
  static inline const std::string TAG = "RuzaduVaved.Framework.RatingService";
  static constexpr const char* kCheckCountKey = "RatingService.CheckCount";
  static constexpr const char* kShowCountKey = "RatingService.ShowCount";

  void Construct(Settings::ZorvikFrameworkSettings* settings) { this->settings = settings; }
  // Copies the switches from the settings and, when enabled, sets up the rate-me package.
  void Initialize();

  // True when the prompt was shown.
  bool OnReadyToShowRating(bool isPlayerHappy);
  bool TryToShow();
  bool WillShowFirstRating() const;
  void ForceShow();
  // Forces the prompt on the store page of testStoreIdentifier, and puts the app's page back one
  // second (scaled time) later.
  void ForceShowTesting();

  // The store identifier that ForceShowTesting points at (per build).
  std::string testStoreIdentifier = "com.ruzaduvaved.ratingtest";

 private:
  struct TestingRestore;
  static engine::Task<> RestoreStoreAddress(std::shared_ptr<TestingRestore> restore, int generation);
  int CheckCount() const;
  void CheckCount(int value);
  int ShowCount() const;
  void Log(std::string_view message) const;

  // The address to put back after ForceShowTesting, kept from the first of several calls.
  struct TestingRestore {
    std::optional<std::string> kept;
    int generation = 0;
  };

  Settings::ZorvikFrameworkSettings* settings = nullptr;
  std::shared_ptr<TestingRestore> testingRestore = std::make_shared<TestingRestore>();
  bool isEnabled = false;
  int minimumGamesPlayed = 0;
  int firstRatingThreshold = 0;
};

}  // namespace RuzaduVaved::Framework::Rating
