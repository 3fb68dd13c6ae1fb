/*
 * Checks and records design, progression and ad events, and turns paid ad impressions into events
 * as well. The event methods build their JSON arguments, let Fields sort out the custom fields,
 * work out a reason for refusal and pass it all to Send, which decides whether the event goes out.
 * GameAnalyticsState holds the log, the settings and the initialized flag, one set per engine. The
 * keys for the running platform have to be in the settings before Initialize; events before it
 * succeeds are recorded but dropped.
 */
#include "engine/sdk/gameanalytics/GameAnalytics.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/sdk/common/SdkNameRule.h"
#include "engine/sdk/max/MaxSdk.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

constexpr SdkNameRule kPartRule{1, 64, " -_.()!?", false};
constexpr SdkNameRule kFieldRule{1, 64, "_", false};
// NameOf indexes this table and the next two by enum value, so their order has to follow the
// enums.
constexpr std::array<const char*, 4> kStatusNames = {"Undefined", "Start", "Complete", "Fail"};
constexpr std::array<const char*, 7> kActionNames = {"Undefined",      "Clicked", "Show",  "FailedShow",
                                                     "RewardReceived", "Request", "Loaded"};
constexpr std::array<const char*, 7> kTypeNames = {"Undefined",    "Video",     "RewardedVideo", "Playable",
                                                   "Interstitial", "OfferWall", "Banner"};

template <std::size_t N>
const char* NameOf(const std::array<const char*, N>& names, int value) {
  // A value outside the table, such as 7 for the seven action names, gives "Undefined" instead of
  // reading past the end.
  return value >= 0 && static_cast<std::size_t>(value) < N ? names[static_cast<std::size_t>(value)] : "Undefined";
}

class GameAnalyticsState final : public EngineModule {
 public:
  explicit GameAnalyticsState(Engine&) {}

  // Declared before settings, which is constructed with it; members are initialised in the order
  // of declaration.
  SdkCallLog log{"gameanalytics"};
  GameAnalyticsSettings settings{log};
  bool initialized = false;
  // Filled by SubscribeMaxImpressions, which also takes a filled list as the sign that it has run.
  std::vector<ScopedSubscription> impressions;

  // Records the event with its outcome and says whether it goes out.
  bool Send(const char* call, Json args, const std::string& rejected) {
    // Going out takes both a clean check and a finished Initialize. When both fail, the warning
    // and the entry give the rejection.
    bool sent = rejected.empty() && initialized;
    if (!rejected.empty()) {
      args["rejected"] = rejected;
      Log::Warning("GameAnalytics: " + rejected + "; " + call + " dropped");
    } else if (!initialized) {
      Log::Warning(std::string("GameAnalytics: not initialised; ") + call + " dropped");
    }
    args["sent"] = sent;
    log.Record(call, std::move(args));
    return sent;
  }

  // The fields that follow the rule, as JSON, noting the others in `args`.
  static Json Fields(const SdkParameters& fields, Json& args) {
    Json kept = Json::object();
    Json dropped = Json::array();
    for (const auto& f : fields) {
      // A badly named field costs only itself; the event goes on without it.
      if (std::string why = kFieldRule.Check(f.name, "custom field"); why.empty()) {
        kept[f.name] = SdkParameter::ToJson(f.value);
      } else {
        dropped.push_back(f.name);
        Log::Warning("GameAnalytics: " + why + "; the field is left out");
      }
    }
    if (!dropped.empty()) args["droppedFields"] = dropped;
    return kept;
  }
};

GameAnalyticsState& S() { return Engine::current().Module<GameAnalyticsState>(); }

std::string CheckParts(const std::vector<std::string>& parts, std::size_t most, const char* what) {
  // An empty list can come only from a progression, since SplitId returns at least one part.
  if (parts.empty() || parts.size() > most) {
    return std::string(what) + " has " + std::to_string(parts.size()) + " parts, not 1 to " + std::to_string(most);
  }
  for (const auto& p : parts) {
    if (std::string why = kPartRule.Check(p, what); !why.empty()) return why;
  }
  return {};
}

std::vector<std::string> SplitId(const std::string& id) {
  // Starting with one empty part gives back() something to refer to. "a::b" becomes "a", "" and
  // "b", and the empty part then fails the minimum length of 1 in CheckParts.
  std::vector<std::string> parts(1);
  for (char c : id) {
    if (c == ':') {
      parts.emplace_back();
    } else {
      parts.back().push_back(c);
    }
  }
  return parts;
}

}  // namespace

std::string_view GameAnalytics::PlatformName(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::Android:
      return "Android";
    case RuntimePlatform::IPhonePlayer:
      return "IPhonePlayer";
    case RuntimePlatform::LinuxPlayer:
      break;
  }
  // Reached for Linux and for a value that matches no case.
  return "LinuxPlayer";
}

GameAnalyticsSettings& GameAnalytics::SettingsGA() { return S().settings; }

void GameAnalytics::Initialize() {
  GameAnalyticsState& s = S();
  RuntimePlatform platform = Application::platform();
  std::string build = s.settings.usePlayerSettingsBuildNumber() ? Application::version() : std::string();
  // Recorded before the checks, so repeated and failed attempts show in the log too.
  s.log.Record("Initialize", {{"platform", PlatformName(platform)}, {"build", build}});
  if (s.initialized) {
    Log::Warning("GameAnalytics: already initialised");
    return;
  }
  int index = s.settings.IndexOf(platform);
  // A negative index means the platform has no entry; the null pointer then leads to the same
  // error as an empty key.
  const auto* keys = index >= 0 ? &s.settings.platforms()[static_cast<std::size_t>(index)] : nullptr;
  if (!keys || keys->gameKey.empty() || keys->secretKey.empty()) {
    Log::Error("GameAnalytics: no game key and secret key for " + std::string(PlatformName(platform)) +
               "; not initialised");
    // initialized stays false, so Initialize can succeed later, once the keys are set.
    return;
  }
  s.initialized = true;
}

bool GameAnalytics::Initialized() { return S().initialized; }

void GameAnalytics::NewDesignEvent(const std::string& eventName, std::optional<float> eventValue,
                                   const SdkParameters& customFields) {
  Json args = {{"eventId", eventName}, {"value", eventValue ? Json(*eventValue) : Json()}};
  // Fields also takes args, because it adds the names it dropped there.
  args["fields"] = GameAnalyticsState::Fields(customFields, args);
  // The id is split at ':' and may have up to 5 parts; "Level:1:Win" has three.
  S().Send("NewDesignEvent", std::move(args), CheckParts(SplitId(eventName), 5, "design event id part"));
}

void GameAnalytics::NewProgressionEvent(GAProgressionStatus status, const std::vector<std::string>& progression,
                                        std::optional<int> score, const SdkParameters& customFields) {
  Json args = {{"status", NameOf(kStatusNames, static_cast<int>(status))},
               {"progression", progression},
               {"score", score ? Json(*score) : Json()}};
  args["fields"] = GameAnalyticsState::Fields(customFields, args);
  // An Undefined status is refused before the parts are looked at; otherwise 1 to 3 parts are
  // needed.
  std::string rejected = status == GAProgressionStatus::Undefined ? std::string("the progression status is Undefined")
                                                                  : CheckParts(progression, 3, "progression part");
  S().Send("NewProgressionEvent", std::move(args), rejected);
}

void GameAnalytics::NewAdEvent(GAAdAction action, GAAdType type, const std::string& sdkName,
                               const std::string& placement, const SdkParameters& customFields) {
  Json args = {{"adAction", NameOf(kActionNames, static_cast<int>(action))},
               {"adType", NameOf(kTypeNames, static_cast<int>(type))},
               {"adSdkName", sdkName},
               {"adPlacement", placement}};
  args["fields"] = GameAnalyticsState::Fields(customFields, args);
  std::string rejected;
  if (action == GAAdAction::Undefined || type == GAAdType::Undefined) {
    rejected = "the ad action or ad type is Undefined";
  } else if (!placement.empty()) {
    rejected = kPartRule.Check(placement, "ad placement");
  }
  S().Send("NewAdEvent", std::move(args), rejected);
}

void GameAnalytics::SubscribeMaxImpressions() {
  GameAnalyticsState& s = S();
  s.log.Record("SubscribeMaxImpressions");
  // Subscribing a second time would send every impression twice.
  if (!s.impressions.empty()) return;
  MaxSdkCallbacks& max = MaxSdk::Callbacks();
  for (MaxAdFormat f : MaxAdFormats::kAll) {
    // The handler captures nothing and looks the state up when the event fires. It passes no
    // rejection, so an impression goes out exactly when Initialize has succeeded.
    s.impressions.emplace_back(max.For(f).OnAdRevenuePaidEvent.Subscribe([](const std::string&, const MaxAdInfo& info) {
      S().Send("ImpressionMax", {{"adNetwork", "max"}, {"impression", info.ToJson()}}, {});
    }));
  }
}

const std::vector<SdkCall>& GameAnalytics::Calls() { return S().log.calls(); }

}  // namespace engine
