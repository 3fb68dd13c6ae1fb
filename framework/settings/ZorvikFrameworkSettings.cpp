/*
 * Describes the settings asset to reflection, fills it from the key sheet, validates it and
 * converts it to and from JSON. One field table drives validation and both JSON directions, so a
 * field missing from it takes part in neither. An import parses the sheet into rows, then lets
 * three steps pick rows by substring and write their own fields. Most of those fields keep their
 * old value when no row matches, while the two event lists are rebuilt on each import.
 */
#include "framework/settings/ZorvikFrameworkSettings.h"

#include <algorithm>
#include <functional>

#include "engine/core/Log.h"
#include "framework/common/TextHelpers.h"
#include "framework/common/ValidationAttributes.h"
#include "framework/settings/SettingsAttributes.h"
#include "framework/settings/SettingsValidator.h"
#include "framework/settings/ZorvikCsvParser.h"

namespace RuzaduVaved::Framework::Common {

// The table is a function-local static, so it is built once, on the first call, and the returned
// reference stays valid until program exit. A new settings member has to be added here to be seen
// by validation and JSON.
const ReflectedType& TypeInfoOf<Settings::ZorvikFrameworkSettings>::Get() {
  using S = Settings::ZorvikFrameworkSettings;
  using Attributes = std::vector<std::shared_ptr<const Attribute>>;
  namespace A = Settings::Attributes;
  // The remote key need not equal the member's name: isOptimizationEnabled is registered under
  // "IsOptimizationEnabled", and maxAutoShowBanner under "autoShowBanner". Renaming a member
  // therefore leaves its remote key alone, but changes the name passed as the first argument.
  auto key = [](const char* id) { return Attributes{std::make_shared<A::ZorvikConfigAttribute>(id)}; };
  auto required = [] { return Attributes{std::make_shared<A::ZorvikRequiredAttribute>()}; };
  auto requiredText = [] { return Attributes{std::make_shared<A::ZorvikRequiredStringAttribute>()}; };
  // This attribute belongs to the general validation namespace, not to the settings family that
  // requiredText draws on, so the two helpers are not interchangeable.
  auto commonRequiredText = [] {
    return Attributes{std::make_shared<Validation::Attributes::ZorvikRequiredStringAttribute>()};
  };
  // These name the third argument of MakeField, which tells reflection whether a member counts as
  // public.
  constexpr bool pub = true;
  constexpr bool priv = false;

  static const ReflectedType type = MakeObjectType<S>(
      "ZorvikFrameworkSettings",
      {
          // Game Setup
          MakeField<S>("activeGameSetup", &S::activeGameSetup, priv, key("activeGameSetup")),
          // Optimization
          MakeField<S>("isOptimizationEnabled", &S::isOptimizationEnabled, priv, key("IsOptimizationEnabled")),
          MakeField<S>("qualityUpdateInterval", &S::qualityUpdateInterval, priv, key("QualityUpdateInterval")),
          MakeField<S>("lowFPSThreshold", &S::lowFPSThreshold, priv, key("LowFPSThreshold")),
          MakeField<S>("lowFPSFramesToIgnoreAtStart", &S::lowFPSFramesToIgnoreAtStart, priv,
                       key("LowFPSFramesToIgnoreAtStart")),
          MakeField<S>("hasAdOnStepComplete", &S::hasAdOnStepComplete, priv, key("HasAdOnStepComplete")),
          // No Internet
          MakeField<S>("canPlayWithNoInternet", &S::canPlayWithNoInternet, priv, key("CanPlayWithNoInternet")),
          MakeField<S>("levelsBeforeNoInternetPopup", &S::levelsBeforeNoInternetPopup, priv,
                       key("LevelsBeforeNoInternetPopup")),
          // SignUp MiniGame
          MakeField<S>("drawInterval", &S::drawInterval, priv, key("DrawInterval")),
          MakeField<S>("drawScale", &S::drawScale, priv, key("DrawScale")),
          MakeField<S>("drawRadius", &S::drawRadius, priv, key("DrawRadius")),
          // BreakCast MiniGame
          MakeField<S>("breakMinForce", &S::breakMinForce, priv, key("BreakMinForce")),
          MakeField<S>("breakMaxForce", &S::breakMaxForce, priv, key("BreakMaxForce")),
          // Ads
          MakeField<S>("hasAdOnGameSceneReload", &S::hasAdOnGameSceneReload, priv, key("HasAdOnGameSceneReload")),
          MakeField<S>("hasAdInFirstLevel", &S::hasAdInFirstLevel, priv, key("HasAdInFirstLevel")),
          MakeField<S>("hasAdOnLevelComplete", &S::hasAdOnLevelComplete, priv, key("HasAdOnLevelComplete")),
          MakeField<S>("hasAdOnMiniGameComplete", &S::hasAdOnMiniGameComplete, priv, key("HasAdOnMiniGameComplete")),
          MakeField<S>("draftIconIndex", &S::draftIconIndex, priv, key("DraftIconIndex")),
          MakeField<S>("vipIconIndex", &S::vipIconIndex, priv, key("VipIconIndex")),
          // Max Sdk
          MakeField<S>("maxSdkKey", &S::maxSdkKey, priv, commonRequiredText()),
          MakeField<S>("maxSdkAdUnits", &S::maxSdkAdUnits, priv),
          MakeField<S>("maxSdkAdUnitsTest", &S::maxSdkAdUnitsTest, priv),
          MakeField<S>("maxAutoShowBanner", &S::maxAutoShowBanner, priv, key("autoShowBanner")),
          // Ad Service Settings
          MakeField<S>("timeBeforeFirstInterstitial", &S::timeBeforeFirstInterstitial, priv,
                       key("timeBeforeFirstInterstitial")),
          MakeField<S>("interstitialFrequency", &S::interstitialFrequency, priv, key("interstitialFrequency")),
          MakeField<S>("maxGameCountForInterstitial", &S::maxGameCountForInterstitial, priv,
                       key("maxGameCountForInterstitial")),
          MakeField<S>("delayBetweenRewardedVideoAndInterstitial", &S::delayBetweenRewardedVideoAndInterstitial, priv,
                       key("delayBetweenRewardedVideoAndInterstitial")),
          MakeField<S>("levelsBeforeFirstInterstitial", &S::levelsBeforeFirstInterstitial, priv,
                       key("levelsBeforeFirstInterstitial")),
          MakeField<S>("isAdsEnabled", &S::isAdsEnabled, priv, key("isAdsEnabled")),
          MakeField<S>("mediationType", &S::mediationType, priv, key("mediationType")),
          // GameAnalytics
          MakeField<S>("GameAnalyticsKeys", &S::GameAnalyticsKeys, pub, required()),
          // Facebook
          MakeField<S>("FacebookAppId", &S::FacebookAppId, pub, required()),
          MakeField<S>("FacebookClientToken", &S::FacebookClientToken, pub, required()),
          // Apple Store Cut Ratio
          MakeField<S>("StoreCut", &S::StoreCut, pub, key("StoreCut")),
          // User Properties
          MakeField<S>("DefaultUserProperties", &S::DefaultUserProperties, pub),
          // (hidden)
          MakeField<S>("shouldShowTracking", &S::shouldShowTracking, priv, key("shouldShowTracking")),
          // App Icon
          MakeField<S>("alternateIconPaths", &S::alternateIconPaths, priv),
          MakeField<S>("alternateIconNames", &S::alternateIconNames, priv),
          // Parlen Sdk
          MakeField<S>("clientId", &S::clientId, priv, commonRequiredText()),
          MakeField<S>("clientSecret", &S::clientSecret, priv, commonRequiredText()),
          MakeField<S>("hasParlenConfiguration", &S::hasParlenConfiguration, priv, key("hasParlenConfiguration")),
          MakeField<S>("hasParlenLiveOpsCalendar", &S::hasParlenLiveOpsCalendar, priv, key("hasParlenLiveOpsCalendar")),
          // iOS Identification
          MakeField<S>("AppleStoreId", &S::AppleStoreId, pub,
                       Attributes{std::make_shared<A::ZorvikRequiredStringAttribute>(), std::make_shared<A::ZorvikiOS>()}),
          // Google App Id
          MakeField<S>("GADApplicationIdentifier", &S::GADApplicationIdentifier, pub, requiredText()),
          MakeField<S>("latestAppVersion", &S::latestAppVersion, priv, key("latestAppVersion")),
          // Log Level
          MakeField<S>("LogLevel", &S::LogLevel, pub),
          // Track Events
          MakeField<S>("ReachLevelEvents", &S::ReachLevelEvents, pub),
          MakeField<S>("ReachDayEvents", &S::ReachDayEvents, pub),
          // Notification
          MakeField<S>("authorizationType", &S::authorizationType, priv, key("AuthorizationType")),
          MakeField<S>("sessionCountToAuthorize", &S::sessionCountToAuthorize, priv, key("SessionCountToAuthorize")),
          MakeField<S>("registerForRemoteNotifications", &S::registerForRemoteNotifications, priv),
          // Rating
          MakeField<S>("firstRatingThreshold", &S::firstRatingThreshold, priv, key("FirstRatingThreshold")),
          MakeField<S>("appRaterPostponeCooldownInSeconds", &S::appRaterPostponeCooldownInSeconds, priv,
                       key("AppRaterPostponeCooldownInSeconds")),
          MakeField<S>("appRaterMinimumNumberOfGamesPlayed", &S::appRaterMinimumNumberOfGamesPlayed, priv,
                       key("AppRaterMinimumNumberOfGamesPlayed")),
          MakeField<S>("isAppRaterEnabled", &S::isAppRaterEnabled, priv, key("IsAppRaterEnabled")),
          // Test Config Values
          MakeField<S>("DebugOverrideValues", &S::DebugOverrideValues, pub),
      });
  return type;
}

}  // namespace RuzaduVaved::Framework::Common

namespace RuzaduVaved::Framework::Settings {

using Common::TextHelpers;
using Analytics::Settings::ReachDayEvent;
using Analytics::Settings::ReachLevelEvent;

namespace {
constexpr const char* kAssetName = "ZorvikFrameworkSettings";

using RowTest = std::function<bool(const GameKeysData&)>;

// Returns pointers into the given list, in sheet order, so the list must outlive the result and
// must not be resized meanwhile.
std::vector<const GameKeysData*> Rows(const std::vector<GameKeysData>& rows, const RowTest& test) {
  std::vector<const GameKeysData*> out;
  // Iterating by reference matters: the address of a by-value copy would dangle as soon as the
  // loop moved on.
  for (const auto& r : rows) {
    if (test(r)) out.push_back(&r);
  }
  return out;
}

// Both cells are matched by substring, so a cell may hold more text than the one searched for. The
// returned test keeps the raw pointers, not copies; callers pass string literals, which live long
// enough.
RowTest TypeAndData(const char* type, const char* data) {
  return [type, data](const GameKeysData& r) {
    return TextHelpers::Contains(r.Type, type) && TextHelpers::Contains(r.Data, data);
  };
}

// The value of the group's first row for the platform, or absent when it has none.
std::optional<std::string> FirstValue(const std::vector<const GameKeysData*>& group, engine::RuntimePlatform platform,
                                      bool trimmed) {
  // The first row for the platform wins even if its value is empty; later duplicates are not
  // consulted.
  for (const auto* r : group) {
    if (r->Platform == platform) return trimmed ? std::string(TextHelpers::Trim(r->Value)) : r->Value;
  }
  return std::nullopt;
}

// The constructor takes the iOS value first, then Android. A group with only an Android row gives
// an absent iOS value, and callers assign the whole result, so an iOS id set earlier is replaced
// by the absent one.
ZorvikPlatformSpecificString PerPlatform(const std::vector<const GameKeysData*>& group, bool trimmed) {
  return ZorvikPlatformSpecificString(FirstValue(group, engine::RuntimePlatform::IPhonePlayer, trimmed),
                                      FirstValue(group, engine::RuntimePlatform::Android, trimmed));
}

// The trimmed value of the first row that passes, written into `target`; unchanged without one.
void SetFirst(const std::vector<GameKeysData>& rows, const RowTest& test, std::optional<std::string>& target) {
  auto group = Rows(rows, test);
  // Platform plays no part here: if iOS and Android rows both match, the one higher in the sheet
  // supplies the value.
  if (!group.empty()) target = std::string(TextHelpers::Trim(group.front()->Value));
}

// A new list from the imported events that keeps the old entries' indices position by position.
template <class Event, class GetIndex, class SetIndex>
std::vector<Event> MergeEvents(const std::vector<Event>& old, const std::vector<ZorvikPlatformSpecificString>& ids,
                               GetIndex getIndex, SetIndex setIndex) {
  // With old indices 5 and 10 and ids a, b and c, the result is 5 with a, 10 with b and 0 with c.
  // With a alone, only 5 with a remains, and no ids give an empty list.
  std::vector<Event> merged;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    Event e(0, ids[i]);
    // Entries beyond the old list keep the index 0 given at construction.
    if (i < old.size()) setIndex(e, getIndex(old[i]));
    merged.push_back(std::move(e));
  }
  return merged;
}
}  // namespace

// The asset's name is fixed here and passed to the engine base class.
ZorvikFrameworkSettings::ZorvikFrameworkSettings() : engine::Asset(kAssetName) {}

const Common::ReflectedType& ZorvikFrameworkSettings::FieldTable() { return Common::TypeOf<ZorvikFrameworkSettings>(); }

// A null pointer or an absent list leaves the current events as they are, while a list that is
// present but empty clears them. Indices come from the data itself, unlike in the overload that
// takes sheet rows.
void ZorvikFrameworkSettings::SetReachLevelEvents(const Analytics::Settings::ReachLevelEventsData* data) {
  if (data && data->reachLevelEventData) ReachLevelEvents = data->GetReachLevelData();
}

bool ZorvikFrameworkSettings::ParseFromCsv(const std::optional<std::string>& csvFile) {
  auto rows = ZorvikCsvParser().Parse(csvFile);
  // This check comes before any import step, so a sheet without usable rows leaves the settings
  // untouched.
  if (rows.empty()) {
    engine::Log::Error("[ZorvikFramework] Csv parse result is empty!");
    return false;
  }
  engine::Log::Info("[ZorvikFramework] Csv parse is successful!");
  using Step = void (ZorvikFrameworkSettings::*)(const std::vector<GameKeysData>&);
  // Each step writes its own fields and reads nothing the others write, so their order does not
  // affect the result. A further import step only has to share this signature and be listed here.
  static constexpr Step kImportSteps[] = {&ZorvikFrameworkSettings::ParseMaxSdkKeys,
                                          &ZorvikFrameworkSettings::ParseAnalytics, &ZorvikFrameworkSettings::ParseGAD};
  // The steps work with pointers into rows, which stays alive and unchanged until the loop ends.
  for (Step step : kImportSteps) (this->*step)(rows);
  return true;
}

void ZorvikFrameworkSettings::ParseMaxSdkKeys(const std::vector<GameKeysData>& rows) {
  SetFirst(rows, TypeAndData("AppLovin", "SDK Key"), maxSdkKey);
  using Unit = ZorvikPlatformSpecificString Ads::AdUnitDetails::*;
  // The text is searched for in the Data cell and the member pointer says which ad unit receives
  // the ids. PortfolioAdUnit has no entry, so an import leaves it alone.
  const std::pair<const char*, Unit> groups[] = {{"Banner", &Ads::AdUnitDetails::BannerAdUnit},
                                                 {"Interstitial", &Ads::AdUnitDetails::InterstitialAdUnit},
                                                 {"Rewarded", &Ads::AdUnitDetails::RewardedVideoAdUnit}};
  for (const auto& [data, unit] : groups) {
    auto group = Rows(rows, TypeAndData("MAX", data));
    // A format without rows keeps its present ids in both ad unit sets.
    if (group.empty()) continue;
    maxSdkAdUnits.*unit = PerPlatform(group, true);
    // The test set receives the same ids as the set above, replacing whatever it held for this
    // format.
    maxSdkAdUnitsTest.*unit = maxSdkAdUnits.*unit;
  }
}

void ZorvikFrameworkSettings::ParseAnalytics(const std::vector<GameKeysData>& rows) {
  auto gameKey = Rows(rows, TypeAndData("GameAnalytics", "Game Key"));
  // Both keys are guarded by a check for an empty group, because PerPlatform would turn one into
  // two absent values and wipe the stored key.
  if (!gameKey.empty()) GameAnalyticsKeys.GameKey = PerPlatform(gameKey, true);
  auto secretKey = Rows(rows, TypeAndData("GameAnalytics", "Secret Key"));
  if (!secretKey.empty()) GameAnalyticsKeys.SecretKey = PerPlatform(secretKey, true);
  // The Facebook values are single texts shared by both platforms, hence SetFirst instead of
  // PerPlatform.
  SetFirst(rows, TypeAndData("Facebook", "App Id"), FacebookAppId);
  SetFirst(rows, TypeAndData("Facebook", "Client Token"), FacebookClientToken);
  SetDayIndexEvents(rows);
  SetReachLevelEvents(rows);
}

void ZorvikFrameworkSettings::ParseGAD(const std::vector<GameKeysData>& rows) {
  // The Type cell alone selects these rows; whatever their Data cell says is ignored.
  auto group = Rows(rows, [](const GameKeysData& r) { return TextHelpers::Contains(r.Type, "AdMob"); });
  // Untrimmed, so spaces around the id in the sheet are kept; the parser has already removed
  // carriage returns at its ends.
  if (!group.empty()) GADApplicationIdentifier = PerPlatform(group, false);
}

// Groups event rows by their exact Data text and returns one id per distinct name. Rows
// "appopen_1" for iOS, "appopen_1" for Android and "appopen_3" for Android give two ids: the first
// with both platforms, the second with an absent iOS value.
std::vector<ZorvikPlatformSpecificString> ZorvikFrameworkSettings::ParseEvents(const std::vector<GameKeysData>& rows,
                                                                               std::string_view prefix) {
  std::string p(prefix);
  // Capturing p by reference is fine because Rows finishes using the test before it returns.
  auto events = Rows(rows, [&p](const GameKeysData& r) {
    return TextHelpers::Contains(r.Type, "Adjust") && TextHelpers::StartsWith(r.Data, p);
  });
  std::vector<std::string> names;
  for (const auto* r : events) {
    // Names keep the order of their first appearance, which MergeEvents relies on to pair ids with
    // old entries by position. Sorting them here would attach existing indices to other events.
    if (std::find(names.begin(), names.end(), r->Data) == names.end()) names.push_back(r->Data);
  }
  std::vector<ZorvikPlatformSpecificString> ids;
  for (const auto& name : names) {
    std::vector<const GameKeysData*> group;
    for (const auto* r : events) {
      // Equality is needed here, since a prefix test would let "appopen_1" also collect the rows
      // of "appopen_10".
      if (r->Data == name) group.push_back(r);
    }
    ids.push_back(PerPlatform(group, false));
  }
  return ids;
}

// The part of the name after the prefix serves only for grouping and is not read as a day. The day
// comes from the old entry at the same position, so moving events around in the sheet gives them
// other days.
void ZorvikFrameworkSettings::SetDayIndexEvents(const std::vector<GameKeysData>& rows) {
  ReachDayEvents = MergeEvents(
      ReachDayEvents, ParseEvents(rows, "appopen_"), [](const ReachDayEvent& e) { return e.DayIndex(); },
      [](ReachDayEvent& e, int index) { e.DayIndex(index); });
}

// Works by position like the day events: levels already set survive a new import as long as the
// events keep their order in the sheet, and added events start at level 0.
void ZorvikFrameworkSettings::SetReachLevelEvents(const std::vector<GameKeysData>& rows) {
  ReachLevelEvents = MergeEvents(
      ReachLevelEvents, ParseEvents(rows, "zorvikevent_"), [](const ReachLevelEvent& e) { return e.LevelIndex(); },
      [](ReachLevelEvent& e, int index) { e.LevelIndex(index); });
}

// Changes nothing in the settings; the outcome is both logged and returned.
bool ZorvikFrameworkSettings::Validate() const {
  auto result = SettingsValidator::Validate(this);
  if (result.IsValid()) {
    engine::Log::Info(name() + " is valid for use.");
    return true;
  }
  std::string report = name() + " is invalid! Please check\n";
  // Collects all failures into a single log entry, with each error name after two dashes and its
  // messages after four on the lines below.
  for (const auto& [errorName, messages] : result.Errors) {
    report += "--" + errorName + "\n";
    for (const auto& message : messages) report += "----" + message + "\n";
  }
  engine::Log::Error(report);
  return false;
}

bool ZorvikFrameworkSettings::ReadJson(std::string_view text, std::vector<std::string>& problems) {
  // With false as the last argument the JSON library reports bad syntax through a discarded value
  // instead of throwing.
  auto json = Common::ReflectedType::Json::parse(text, nullptr, false);
  std::vector<std::string> unknown;
  // The discarded check must come first, so that ReadFields is not handed a failed parse.
  // ReadFields works on this object directly, not on a copy, and nothing here restores earlier
  // values if problems are found.
  if (json.is_discarded() || !Common::reflection_detail::ReadFields(FieldTable().fields, this, json, problems, unknown)) {
    problems.push_back("the text is no JSON object");
    return false;
  }
  // Unknown names are reported but do not make the read fail, so a caller has to look at problems
  // even when the result is true.
  for (const auto& u : unknown) problems.push_back(u + ": no such field");
  return true;
}

std::string ZorvikFrameworkSettings::WriteJson() const {
  // Indents by two spaces and writes non-ASCII text as it is, not as escapes. The replace handler
  // substitutes a replacement character for invalid UTF-8, where the default handler would throw.
  return Common::reflection_detail::WriteFields(FieldTable().fields, this).dump(2, ' ', false, Common::ReflectedType::Json::error_handler_t::replace) + "\n";
}

}  // namespace RuzaduVaved::Framework::Settings
