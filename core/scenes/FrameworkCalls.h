#pragma once

#include <exception>
#include <functional>
#include <map>
#include <string>

namespace RuzaduVaved::Framework::Settings {
class ZorvikFrameworkSettings;
}

namespace RuzaduVaved {

// The framework calls of the level flow, in one place until the framework's own facade is in
// the tree. Without an observer: settings from the settings asset, an interstitial is never
// shown (its completion runs at once with false), the rating is not ready, the reports are
// logged.
class FrameworkCalls {
 public:
  using Extras = std::map<std::string, std::string>;
  enum class StartType { First = 0, Retry = 1, Continue = 2 };
  enum class EndType { Success = 0, Fail = 1, Quit = 2, Skip = 3 };

  // Sees every call instead of the default behaviour (tests).
  struct Observer {
    virtual ~Observer() = default;
    virtual void ShowInterstitial(const std::string& placement, std::function<void(bool)> onComplete,
                                  bool shouldCheckRating) = 0;
    virtual bool ReadyToShowRating(bool isPlayerHappy) = 0;
    virtual void SetCurrentScene(const std::string& scene) = 0;
    virtual void TrackCrash(const std::string& what) = 0;
    virtual void OnGameStarted(int levelIndex, const std::string& levelId, StartType type, const Extras& extras) = 0;
    virtual void OnGamePlayed(int levelIndex, const std::string& levelId, EndType type, const Extras& extras,
                              bool canShowAd) = 0;
  };
  static void SetObserver(Observer* observer);

  static Framework::Settings::ZorvikFrameworkSettings* Settings();
  static void ShowInterstitial(const std::string& placement, std::function<void(bool)> onComplete,
                               bool shouldCheckRating = true);
  static bool ReadyToShowRating(bool isPlayerHappy);
  static void SetCurrentScene(const std::string& scene);
  static void TrackCrash(const std::exception& exception);
  static void OnGameStarted(int levelIndex, const std::string& levelId, StartType type, const Extras& extras);
  static void OnGamePlayed(int levelIndex, const std::string& levelId, EndType type, const Extras& extras,
                           bool canShowAd = true);
};

}  // namespace RuzaduVaved
