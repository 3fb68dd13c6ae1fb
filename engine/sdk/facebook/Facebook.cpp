/*
 * Simulates an app-event SDK on the FacebookState of the current engine: calls that act write a
 * log entry, and the switches also store their value. Init marks itself as under way and posts its
 * answer, which sets the initialized flag and lets RunWaiting call the init callbacks gathered so
 * far. ActivateApp and LogAppEvent record themselves before they throw, so a call made too early
 * still shows in the log.
 */
#include "engine/sdk/facebook/Facebook.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/CallbackQueue.h"
#include "engine/sdk/common/SdkNameRule.h"
#include "engine/sdk/facebook/FacebookState.h"

namespace engine {

namespace {

using facebook_detail::FacebookState;
using Json = nlohmann::ordered_json;

// letterFirst stays false because a digit or '_' may come first as well; checkName refuses a
// leading '-' or blank itself.
constexpr SdkNameRule kNameRule{2, 40, "_- ", false};
constexpr std::size_t kMaxParameters = 25;
constexpr std::size_t kMaxValueLength = 100;

FacebookState& S() { return FacebookState::Get(); }

void RequireInitialized(const char* call) {
  if (!S().initialized)
    throw std::logic_error(std::string("Facebook SDK is not initialised: ") + call + " before Init");
}

// Empty when the service takes the event.
std::string CheckEvent(const std::string& name, const SdkParameters& parameters) {
  auto checkName = [](const std::string& text, const char* what) {
    std::string why = kNameRule.Check(text, what);
    // The rule allows '-' and ' ' at any position, so "my-event" passes both checks and "-event"
    // is refused here. front() needs text that is not empty.
    if (why.empty() && !text.empty() && (text.front() == '-' || text.front() == ' ')) {
      why = std::string(what) + " \"" + text + "\" does not start with a letter, digit or '_'";
    }
    return why;
  };
  if (std::string why = checkName(name, "event name"); !why.empty()) return why;
  // Exactly 25 parameters pass and 26 refuse the whole event.
  if (parameters.size() > kMaxParameters) return "more than " + std::to_string(kMaxParameters) + " parameters";
  for (const auto& p : parameters) {
    if (std::string why = checkName(p.name, "parameter name"); !why.empty()) return why;
    // Null for numbers and booleans, which have no length to check.
    const auto* text = std::get_if<std::string>(&p.value);
    if (text && text->size() > kMaxValueLength) {
      return "the value of \"" + p.name + "\" is longer than " + std::to_string(kMaxValueLength) + " characters";
    }
  }
  return {};
}

void RunWaiting() {
  std::vector<Facebook::InitDelegate> callbacks;
  // The swap empties the shared list before any callback runs, so a callback that calls Init again
  // adds to a fresh list and not to the one being walked.
  callbacks.swap(S().waiting);
  for (auto& callback : callbacks) {
    if (callback) callback();
  }
}

}  // namespace

void Facebook::Init(InitDelegate onInitComplete, HideUnityDelegate) {
  FacebookState& s = S();
  // Recorded before anything changes, so the entry shows the state this call found.
  s.log.Record("Init", {{"initialized", s.initialized}});
  // Queued ahead of the early returns, so a call made while an Init is under way gets its answer
  // from that one.
  s.waiting.push_back(std::move(onInitComplete));
  if (s.initializing) return;
  if (s.initialized) {
    Log::Warning("Facebook: Init called again; the SDK is initialised already");
    // Posted and not called directly, so that the callback does not run inside Init.
    CallbackQueue::Post(0.0, RunWaiting);
    return;
  }
  s.initializing = true;
  // initializing stays true here, so later calls only join the waiting list, even if the outcome
  // is changed afterwards.
  if (s.outcome == FacebookInitOutcome::Never) return;
  // The outcome is captured now; changing it before the answer comes has no effect on this Init.
  CallbackQueue::Post(s.latency, [succeeds = s.outcome == FacebookInitOutcome::Succeed] {
    // Both flags are set before the callbacks run, so a callback can read IsInitialized and, after
    // a failure, start a new Init.
    S().initializing = false;
    S().initialized = succeeds;
    RunWaiting();
  });
}

bool Facebook::IsInitialized() { return S().initialized; }

void Facebook::ActivateApp() {
  Json args = Json::object();
  if (!S().initialized) args["rejected"] = "not initialised";
  S().log.Record("ActivateApp", std::move(args));
  RequireInitialized("ActivateApp");
}

void Facebook::LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum,
                           const SdkParameters& parameters) {
  FacebookState& s = S();
  Json args = {{"logEvent", logEvent},
               {"valueToSum", valueToSum ? Json(*valueToSum) : Json()},
               {"parameters", SdkParameter::ToJson(parameters)}};
  // The event is checked only once initialised. Otherwise the reason is recorded and the next
  // check throws, so the warning at the end is for events that broke a rule.
  std::string rejected = s.initialized ? CheckEvent(logEvent, parameters) : std::string("not initialised");
  if (!rejected.empty()) args["rejected"] = rejected;
  s.log.Record("LogAppEvent", std::move(args));
  RequireInitialized("LogAppEvent");
  if (!rejected.empty()) Log::Warning("Facebook: " + rejected + "; app event \"" + logEvent + "\" dropped");
}

void Facebook::SetAutoLogAppEventsEnabled(bool enabled) {
  S().log.Record("SetAutoLogAppEventsEnabled", {{"enabled", enabled}});
  S().autoLog = enabled;
}

void Facebook::SetAdvertiserIDCollectionEnabled(bool enabled) {
  S().log.Record("SetAdvertiserIDCollectionEnabled", {{"enabled", enabled}});
  S().advertiserIdCollection = enabled;
}

void Facebook::SetAdvertiserTrackingEnabled(bool enabled) {
  bool applies = Application::platform() == RuntimePlatform::IPhonePlayer;
  S().log.Record("SetAdvertiserTrackingEnabled", {{"enabled", enabled}, {"applied", applies}});
  if (applies) S().advertiserTracking = enabled;
}

void Facebook::SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) {
  S().log.Record("SetDataProcessingOptions", {{"options", options}, {"country", country}, {"state", state}});
  S().dataProcessingOptions = options;
}

bool Facebook::autoLogAppEventsEnabled() { return S().autoLog; }
bool Facebook::advertiserIDCollectionEnabled() { return S().advertiserIdCollection; }

const std::vector<SdkCall>& Facebook::Calls() { return S().log.calls(); }

}  // namespace engine
