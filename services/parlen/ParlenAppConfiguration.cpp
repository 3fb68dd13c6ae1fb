/*
 * Fetches the remote configuration, writes it into the framework settings and falls back on the
 * cached text. Init waits for Fetch under a time limit, and Fetch waits on a completion source
 * that the client's callbacks complete through `pending`. A good answer is applied, cached and
 * announced by OnFetched before that source completes. When the wait fails or there is no access
 * token, Init applies the cache instead. The callbacks may come after the wait has ended or the
 * object is gone, so they look at `alive` first.
 */
#include "services/parlen/ParlenAppConfiguration.h"

#include <exception>
#include <stdexcept>

#include "engine/async/Combinators.h"
#include "engine/core/Invariant.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/common/ZorvikLog.h"
#include "framework/settings/ZorvikFrameworkSettings.h"
#include "framework/settings/ZorvikFrameworkSettingsRemoteConfigExtension.h"
#include "services/parlen/ParlenSessionService.h"

namespace RuzaduVaved::Framework::Backend {

namespace {
using Common::ZorvikLog;

// An exception_ptr can be read only by rethrowing it. The pointer must not be null, since
// rethrowing a null one is undefined.
std::string TextOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}
}  // namespace

ParlenAppConfiguration::ParlenAppConfiguration(ParlenSessionService* sessionService_,
                                               Settings::ZorvikFrameworkSettings* settings_)
    : sessionService(sessionService_), settings(settings_) {}

ParlenAppConfiguration::~ParlenAppConfiguration() { *alive = false; }

engine::Task<> ParlenAppConfiguration::Init() {
  ::Parlen::Session* session = sessionService ? sessionService->Session() : nullptr;
  if (session) appConfiguration = std::make_unique<::Parlen::AppConfiguration>(*session);
  if (!HasAccessToken()) {
    // Offline or no session yet: nothing to fetch, which is no failure.
    ZorvikLog::Log(TAG, "No Parlen access token: the configuration comes from the local cache.");
    ApplyCache();
    co_return;
  }
  double started = engine::Time::realtimeSinceStartupAsDouble();
  std::exception_ptr failure;
  try {
    co_await engine::WithTimeout(Fetch(), kFetchTimeoutSeconds);
  } catch (...) {
    // Catches every kind of exception, since the reason for the failure makes no difference to the
    // fallback and is only logged.
    failure = std::current_exception();
  }
  if (!failure) {
    ZorvikLog::Log(TAG, "Fetch Duration: " +
                            engine::Invariant::ToString(engine::Time::realtimeSinceStartupAsDouble() - started));
    co_return;
  }
  ZorvikLog::Log(TAG, "Parlen AppConfiguration Fetch Exception. " + TextOf(failure));
  ApplyCache();
}

engine::Task<> ParlenAppConfiguration::Fetch() {
  pending = engine::CompletionSource<>();
  // The coroutine waits on its own copy while the callbacks complete the member, so both must
  // share one state. The copy also keeps this wait on its own source if a later Fetch replaces
  // `pending`.
  engine::CompletionSource<> waiting = pending;
  // Besides the token, this ensures that appConfiguration is set before it is dereferenced below.
  // The exception reaches Init like any failed fetch.
  if (!HasAccessToken()) throw std::runtime_error("Parlen access token is null!");
  // The callbacks hold only a weak pointer: once the object and its `alive` are destroyed, lock()
  // gives null and they touch no member.
  std::weak_ptr<bool> weak = alive;
  appConfiguration->FetchDetailed(
      [this, weak](const ::Parlen::AppConfiguration::ConfigurationDetails& details) {
        if (weak.lock()) OnFetched(details);
      },
      [this, weak](::Parlen::AppConfiguration::ErrorCode, const std::string& message) {
        if (!weak.lock()) return;
        if (!pending.SetException(std::runtime_error(message))) {
          ZorvikLog::Log(TAG, "Parlen AppConfiguration Fetch Exception. " + message);
        }
      });
  co_await waiting.Task();
}

bool ParlenAppConfiguration::HasAccessToken() const {
  ::Parlen::Session* session = sessionService ? sessionService->Session() : nullptr;
  return session && appConfiguration && !session->GetAccessToken().Token.empty();
}

void ParlenAppConfiguration::OnFetched(const ::Parlen::AppConfiguration::ConfigurationDetails& details) {
  ZorvikLog::Log(TAG, "Got Result From Server " + details.Configuration);
  try {
    Apply(details.Configuration);
  } catch (const std::exception& e) {
    // Not cached: the last good configuration stays in force, also over what was applied of this one.
    if (!pending.SetException(std::current_exception())) {
      // Nothing may escape into the client that called back; Apply has already logged why its text
      // was refused.
      try {
        ApplyCache();
      } catch (const std::exception&) {
      }
    }
    return;
  }
  // Stored only after Apply returned without throwing, so text that fails never replaces a working
  // cache.
  engine::PlayerPrefs::SetString(kCacheKey, details.Configuration);
  std::vector<std::string> ruleIds;
  for (const auto& rule : details.ManageRules) ruleIds.push_back(rule.Id);
  OnRulesFetched.Raise(ruleIds);
  // Comes last, so that code resuming after Init finds the settings written, the cache stored and
  // the rules raised.
  pending.SetResult();
}

void ParlenAppConfiguration::ApplyCache() {
  ZorvikLog::Log(TAG, "Getting From Local Cache.");
  std::string cached = engine::PlayerPrefs::GetString(kCacheKey, "");
  if (cached.empty()) return;
  ZorvikLog::Log(TAG, "Local Cache Data." + cached);
  Apply(cached);
}

void ParlenAppConfiguration::Apply(const std::string& configuration) {
  ZorvikLog::Log(TAG, "Setting Values to ZorvikFramework Settings.");
  try {
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(configuration);
    if (!parsed.is_object()) throw std::invalid_argument("the configuration is no JSON object");
    // Set before the settings are written. If a later member is refused, the dictionary is already
    // the new one and the members before it are already in the settings; applying the cache then
    // replaces the dictionary and rewrites the keys the cache holds.
    configDictionary = parsed;
    if (!settings) return;
    for (const auto& [key, value] : parsed.items()) {
      Settings::Extensions::ZorvikFrameworkSettingsRemoteConfigExtension::SetConfigValueObject(*settings, key, value);
    }
  } catch (const std::exception& e) {
    ZorvikLog::LogE(TAG, std::string("SetValues Exception ") + e.what());
    throw;
  }
}

void ParlenAppConfiguration::Dispose() {
  if (appConfiguration) appConfiguration->Dispose();
  appConfiguration.reset();
  // Completes the source so that a Fetch still waiting does not hang on an answer from the
  // disposed client.
  pending.SetCanceled();
}

}  // namespace RuzaduVaved::Framework::Backend
