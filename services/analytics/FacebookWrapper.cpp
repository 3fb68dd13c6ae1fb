/*
 * Sends app events straight to the SDK once it is initialised and holds them in a queue before
 * that. LogAppEvent fills the queue, OnInitComplete sends it in order, and ApplyConsent empties it
 * on a refusal. The queue and the flags live in one State, shared by the wrapper and the init
 * coroutine and reached weakly from the SDK's callback.
 */
#include "services/analytics/FacebookWrapper.h"

#include "engine/async/Waits.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/sdk/facebook/Facebook.h"
#include "services/analytics/AppEvent.h"

namespace RuzaduVaved::Framework::Analytics {

namespace {
constexpr const char* kPrefix = "[ZorvikFramework] ";

std::string Json(const FacebookEvent& event) {
  // By default dump throws on invalid UTF-8; the replace handler substitutes the bad bytes, so a
  // log line cannot stop an event.
  return event.ToJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
}  // namespace

FacebookWrapper::FacebookWrapper() : state_(std::make_shared<State>()) {}

bool FacebookWrapper::IsInitialized() { return engine::Facebook::IsInitialized(); }

engine::Task<bool> FacebookWrapper::Init(bool consent, bool isAdvertiserTrackingEnabled) {
  // The coroutine gets its own reference to the State rather than this wrapper, so the State
  // outlives the wait even if the wrapper does not.
  return RunInit(state_, consent, isAdvertiserTrackingEnabled);
}

engine::Task<bool> FacebookWrapper::RunInit(std::shared_ptr<State> state, bool consent,
                                            bool isAdvertiserTrackingEnabled) {
  state->isInitComplete = false;
  state->consent = consent;
  state->isAdvertiserTrackingEnabled = isAdvertiserTrackingEnabled;
  // Only ApplyConsent changes isEnabled, so after an earlier SetConsent(false) the SDK is not
  // started here, whatever consent this call passes. With isEnabled still at its default, consent
  // false does start it, and OnInitComplete then applies the refusal.
  if (!state->isEnabled) co_return IsInitialized();
  // The callback may come after the wait is over; the weak pointer turns it into a no-op once the
  // State is gone.
  std::weak_ptr<State> weak = state;
  auto onInit = [weak] {
    if (auto s = weak.lock()) OnInitComplete(*s);
  };
  if (IsInitialized()) {
    onInit();
  } else {
    engine::Facebook::Init(onInit, [](bool) {});
  }
  // A late callback still sends the queue; only the wait ends here.
  auto complete = [state] { return state->isInitComplete; };
  (void)co_await engine::WaitUntil(complete, kInitWaitSeconds);
  co_return IsInitialized();
}

void FacebookWrapper::OnInitComplete(State& state) {
  if (IsInitialized()) {
    if (engine::Application::platform() == engine::RuntimePlatform::Android) {
      engine::Log::Info(std::string(kPrefix) + "Facebook Advertiser Tracking setting is not applicable on Android platform.");
    } else {
      engine::Facebook::SetAdvertiserTrackingEnabled(state.isAdvertiserTrackingEnabled);
    }
    engine::Facebook::SetAdvertiserIDCollectionEnabled(true);
    engine::Log::Info(std::string(kPrefix) + "Facebook Advertiser ID Collection is set to: True!");
    engine::Facebook::SetDataProcessingOptions({});
    // Has to come before the queue is sent: a refusal empties the queue here and the loop below
    // finds nothing. The flag is read now, not when Init was called, so a SetConsent made during
    // the wait wins.
    ApplyConsent(state, state.consent);
    engine::Facebook::ActivateApp();
    engine::Log::Info(std::string(kPrefix) +
                      "Facebook initialized, tracking pending events: " + std::to_string(state.queue.size()));
    while (!state.queue.empty()) {
      std::unique_ptr<FacebookEvent> event = std::move(state.queue.front());
      state.queue.pop_front();
      event->Track();
    }
  } else {
    engine::Log::Info(std::string(kPrefix) + "Facebook failed to initialize!");
  }
  // Set after a failure as well, so RunInit stops waiting at once instead of using up its time
  // limit.
  state.isInitComplete = true;
}

void FacebookWrapper::LogAppEvent(const std::string& logEvent, std::optional<float> valToSum,
                                  SharedParams parameters) {
  if (!state_->isEnabled) return;
  auto event = std::make_unique<AppEvent>(logEvent, valToSum, std::move(parameters));
  if (IsInitialized()) {
    engine::Log::Info(std::string(kPrefix) + "Facebook event sent => AppEvent:" + Json(*event));
    event->Track();
  } else {
    // The text shows the parameters as they are now; the queued event shares the map and may go
    // out with more entries than were logged.
    engine::Log::Info(std::string(kPrefix) + "Facebook event queued => AppEvent:" + Json(*event));
    state_->queue.push_back(std::move(event));
  }
}

void FacebookWrapper::SetConsent(bool consent) { ApplyConsent(*state_, consent); }

void FacebookWrapper::ApplyConsent(State& state, bool consent) {
  state.consent = consent;
  state.isEnabled = consent;
  if (!consent) state.queue.clear();
  engine::Facebook::SetAutoLogAppEventsEnabled(consent);
  engine::Log::Info(std::string(kPrefix) + (consent ? "Enabling Facebook." : "Disabling Facebook.") +
                    " Consent:" + (consent ? "True" : "False") + "!");
}

}  // namespace RuzaduVaved::Framework::Analytics
