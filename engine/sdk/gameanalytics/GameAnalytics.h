#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/sdk/common/SdkCallLog.h"
#include "engine/sdk/common/SdkParameter.h"
#include "engine/sdk/gameanalytics/GameAnalyticsEnums.h"
#include "engine/sdk/gameanalytics/GameAnalyticsSettings.h"

namespace engine {

// The game analytics SDK. Initialize is synchronous and needs the running platform's game and
// secret keys in the settings. Events are checked as the service checks them and sent only
// once initialised; an event sent before, or one that breaks a rule, is dropped with a warning.
// Rules: a design event id is 1 to 5 parts joined by ':'; design and progression parts are 1 to
// 64 letters, digits, blanks or "-_.()!?"; a progression has 1 to 3 parts; the status, ad
// action and ad type must not be Undefined; a custom field whose key is not 1 to 64 letters,
// digits or '_' is left out (the event still goes). Every call is recorded in order, with
// whether it was sent, and appended to analytics/gameanalytics.jsonl. Per-engine state.
class GameAnalytics {
 public:
  static GameAnalyticsSettings& SettingsGA();
  static void Initialize();
  static bool Initialized();

  static void NewDesignEvent(const std::string& eventName, std::optional<float> eventValue = std::nullopt,
                             const SdkParameters& customFields = {});
  // progression: 1 to 3 parts, the first the widest.
  static void NewProgressionEvent(GAProgressionStatus status, const std::vector<std::string>& progression,
                                  std::optional<int> score = std::nullopt, const SdkParameters& customFields = {});
  static void NewAdEvent(GAAdAction action, GAAdType type, const std::string& sdkName, const std::string& placement,
                         const SdkParameters& customFields = {});

  // Sends every revenue report of the ad mediation SDK as an impression event from now on.
  static void SubscribeMaxImpressions();

  static const std::vector<SdkCall>& Calls();

  static std::string_view PlatformName(RuntimePlatform platform);
};

}  // namespace engine
