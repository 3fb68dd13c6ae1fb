#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Color.h"
#include "framework/common/ReflectedType.h"
#include "framework/common/ZorvikLogLevel.h"
#include "framework/common/ZorvikPlatformSpecificString.h"
#include "framework/settings/AdUnitDetails.h"
#include "framework/settings/AuthorizationTypeEnum.h"
#include "framework/settings/ConfigDetails.h"
#include "framework/settings/GameAnalyticsKeys.h"
#include "framework/settings/GameKeysData.h"
#include "framework/settings/ReachDayEvent.h"
#include "framework/settings/ReachLevelEvent.h"
#include "framework/settings/ReachLevelEventsData.h"
#include "framework/settings/UserPropertyData.h"

namespace RuzaduVaved::Framework::Settings {

// The framework's one settings object, the data asset "ZorvikFrameworkSettings". Its field table
// (FieldTable: every field in declaration order with its type, access, remote key and validation
// rules) is what the remote-configuration overrides, the validator, the JSON form of the asset and
// the debug options read. Texts may be absent, which stays distinct from the empty text.
class ZorvikFrameworkSettings : public engine::Asset {
 public:
  using Text = std::optional<std::string>;

  ZorvikFrameworkSettings();

  static const Common::ReflectedType& FieldTable();

  // ---- public fields
  ::RuzaduVaved::Framework::Settings::GameAnalyticsKeys GameAnalyticsKeys;
  Text FacebookAppId;
  Text FacebookClientToken;
  float StoreCut = 0.85f;
  std::vector<UserPropertyData> DefaultUserProperties;
  Text AppleStoreId;
  ZorvikPlatformSpecificString GADApplicationIdentifier;
  Common::ZorvikLogLevel LogLevel = Common::ZorvikLogLevel::DEBUG;
  std::vector<Analytics::Settings::ReachLevelEvent> ReachLevelEvents;
  std::vector<Analytics::Settings::ReachDayEvent> ReachDayEvents;
  std::vector<ConfigDetails> DebugOverrideValues;

  // ---- readers of the private fields
  const Text& ActiveGameSetup() const { return activeGameSetup; }
  bool IsOptimizationEnabled() const { return isOptimizationEnabled; }
  int QualityUpdateInterval() const { return qualityUpdateInterval; }
  int LowFPSThreshold() const { return lowFPSThreshold; }
  int LowFPSFramesToIgnoreAtStart() const { return lowFPSFramesToIgnoreAtStart; }
  bool HasAdOnStepComplete() const { return hasAdOnStepComplete; }
  bool CanPlayWithNoInternet() const { return canPlayWithNoInternet; }
  int LevelsBeforeNoInternetPopup() const { return levelsBeforeNoInternetPopup; }
  int DrawInterval() const { return drawInterval; }
  float DrawScale() const { return drawScale; }
  float DrawRadius() const { return drawRadius; }
  int BreakMinForce() const { return breakMinForce; }
  int BreakMaxForce() const { return breakMaxForce; }
  bool HasAdOnGameSceneReload() const { return hasAdOnGameSceneReload; }
  bool HasAdInFirstLevel() const { return hasAdInFirstLevel; }
  bool HasAdOnLevelComplete() const { return hasAdOnLevelComplete; }
  bool HasAdOnMiniGameComplete() const { return hasAdOnMiniGameComplete; }
  int DraftIconIndex() const { return draftIconIndex; }
  int VipIconIndex() const { return vipIconIndex; }
  const Text& MaxSdkKey() const { return maxSdkKey; }
  const Ads::AdUnitDetails& MaxSdkAdUnits() const { return maxSdkAdUnits; }
  const Ads::AdUnitDetails& MaxSdkAdUnitsTest() const { return maxSdkAdUnitsTest; }
  bool MaxAutoShowBanner() const { return maxAutoShowBanner; }
  bool AutoShowBanner() const { return maxAutoShowBanner; }
  float TimeBeforeFirstInterstitial() const { return timeBeforeFirstInterstitial; }
  float InterstitialFrequency() const { return interstitialFrequency; }
  int MaxGameCountForInterstitial() const { return maxGameCountForInterstitial; }
  float DelayBetweenRewardedVideoAndInterstitial() const { return delayBetweenRewardedVideoAndInterstitial; }
  int LevelsBeforeFirstInterstitial() const { return levelsBeforeFirstInterstitial; }
  bool IsAdsEnabled() const { return isAdsEnabled; }
  int MediationType() const { return mediationType; }
  bool ShouldShowTracking() const { return shouldShowTracking; }
  const std::vector<std::string>& AlternateIconPaths() const { return alternateIconPaths; }
  const std::vector<std::string>& AlternateIcons() const { return alternateIconNames; }
  const Text& ClientId() const { return clientId; }
  const Text& ClientSecret() const { return clientSecret; }
  bool HasParlenConfiguration() const { return hasParlenConfiguration; }
  bool HasParlenLiveOpsCalendar() const { return hasParlenLiveOpsCalendar; }
  const Text& LatestAppVersion() const { return latestAppVersion; }
  AuthorizationTypeEnum AuthorizationType() const { return authorizationType; }
  int SessionCountToAuthorize() const { return sessionCountToAuthorize; }
  bool RegisterForRemoteNotifications() const { return registerForRemoteNotifications; }
  int FirstRatingThreshold() const { return firstRatingThreshold; }
  int AppRaterPostponeCooldownInSeconds() const { return appRaterPostponeCooldownInSeconds; }
  int AppRaterMinimumNumberOfGamesPlayed() const { return appRaterMinimumNumberOfGamesPlayed; }
  bool IsAppRaterEnabled() const { return isAppRaterEnabled; }

  static constexpr engine::Color LoadingScreenBackground{0.14f, 0.13f, 0.13f, 1.0f};

  // Replaces ReachLevelEvents by the data's list when the data and its list are present.
  void SetReachLevelEvents(const Analytics::Settings::ReachLevelEventsData* data);

  // The key import: reads the sheet and runs the import steps in their order. False (settings
  // unchanged) when the sheet gives no rows.
  bool ParseFromCsv(const std::optional<std::string>& csvFile);
  // Logs the validator's report; true when valid.
  bool Validate() const;

  // The asset's JSON form: one member per field, by field name, in declaration order. Reading
  // keeps a field whose member is missing or does not fit (each misfit or unknown member is one
  // line in `problems`); false when the text is no JSON object.
  bool ReadJson(std::string_view text, std::vector<std::string>& problems);
  std::string WriteJson() const;

 private:
  friend struct Common::TypeInfoOf<ZorvikFrameworkSettings>;

  void ParseMaxSdkKeys(const std::vector<GameKeysData>& rows);
  void ParseAnalytics(const std::vector<GameKeysData>& rows);
  void ParseGAD(const std::vector<GameKeysData>& rows);
  void SetDayIndexEvents(const std::vector<GameKeysData>& rows);
  void SetReachLevelEvents(const std::vector<GameKeysData>& rows);
  static std::vector<ZorvikPlatformSpecificString> ParseEvents(const std::vector<GameKeysData>& rows,
                                                               std::string_view prefix);

  // Game Setup
  Text activeGameSetup = "default";
  // Optimization
  bool isOptimizationEnabled = true;
  int qualityUpdateInterval = 300;
  int lowFPSThreshold = 45;
  int lowFPSFramesToIgnoreAtStart = 250;
  bool hasAdOnStepComplete = true;
  // No Internet
  bool canPlayWithNoInternet = false;
  int levelsBeforeNoInternetPopup = 1;
  // SignUp MiniGame
  int drawInterval = 1;
  float drawScale = 1.0f;
  float drawRadius = 1.0f;
  // BreakCast MiniGame
  int breakMinForce = 10;
  int breakMaxForce = 15;
  // Ads
  bool hasAdOnGameSceneReload = true;
  bool hasAdInFirstLevel = false;
  bool hasAdOnLevelComplete = false;
  bool hasAdOnMiniGameComplete = false;
  int draftIconIndex = 0;
  int vipIconIndex = 0;
  // Max Sdk
  Text maxSdkKey;
  Ads::AdUnitDetails maxSdkAdUnits;
  Ads::AdUnitDetails maxSdkAdUnitsTest;
  bool maxAutoShowBanner = true;
  // Ad Service Settings
  float timeBeforeFirstInterstitial = 10.0f;
  float interstitialFrequency = 20.0f;
  int maxGameCountForInterstitial = 2;
  float delayBetweenRewardedVideoAndInterstitial = 5.0f;
  int levelsBeforeFirstInterstitial = 0;
  bool isAdsEnabled = true;
  int mediationType = 0;
  // (hidden)
  bool shouldShowTracking = true;
  // App Icon
  std::vector<std::string> alternateIconPaths;
  std::vector<std::string> alternateIconNames;
  // Parlen Sdk
  Text clientId;
  Text clientSecret;
  bool hasParlenConfiguration = true;
  bool hasParlenLiveOpsCalendar = false;
  Text latestAppVersion = "0.0.0";
  // Notification
  AuthorizationTypeEnum authorizationType = AuthorizationTypeEnum::AutoWithSession;
  int sessionCountToAuthorize = 2;
  bool registerForRemoteNotifications = false;
  // Rating
  int firstRatingThreshold = 1;
  int appRaterPostponeCooldownInSeconds = 300;
  int appRaterMinimumNumberOfGamesPlayed = 5;
  bool isAppRaterEnabled = true;
};

}  // namespace RuzaduVaved::Framework::Settings

template <>
struct RuzaduVaved::Framework::Common::TypeInfoOf<RuzaduVaved::Framework::Settings::ZorvikFrameworkSettings> {
  static const ReflectedType& Get();
};
