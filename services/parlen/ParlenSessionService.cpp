/*
 * Opens the player's session with the back-end and keeps it for the other services. Init makes the
 * session object and starts an attempt, which restores a known player or registers a new one. Both
 * outcomes complete the wait of Init, so its end does not mean that the session is ready; callers
 * must ask IsReady. A failure also starts the retry timer, whose callback makes another attempt on
 * the same session object.
 */
#include "services/parlen/ParlenSessionService.h"

#include "engine/async/Run.h"
#include "engine/backend/Application.h"
#include "engine/core/Application.h"
#include "engine/platform/BuildInfo.h"
#include "framework/common/ExpBackoff.h"
#include "framework/common/ZorvikLog.h"
#include "framework/settings/ZorvikFrameworkSettings.h"

namespace RuzaduVaved::Framework::Backend {

namespace {
using Common::ZorvikLog;
}

ParlenSessionService::ParlenSessionService(Settings::ZorvikFrameworkSettings* settings_, Common::ExpBackoff* backoff_)
    : settings(settings_), backoff(backoff_) {
  std::weak_ptr<bool> weak = alive;
  // The timer may fire after this service is gone, so its callback tests the weak pointer before
  // it uses this.
  backoff->Init(
      [this, weak] {
        if (weak.lock()) HandleSession();
      },
      "HandleSession");
}

ParlenSessionService::~ParlenSessionService() {
  *alive = false;
  if (session) session->Dispose();
}

std::string ParlenSessionService::DistributionChannel() {
  // LinuxPlayer, like a platform not listed here, leaves the switch and gets the last value.
  switch (engine::Application::platform()) {
    case engine::RuntimePlatform::IPhonePlayer:
      return "Apple";
    case engine::RuntimePlatform::Android:
      return "GooglePlay";
    case engine::RuntimePlatform::LinuxPlayer:
      break;
  }
  return "Quellon";
}

::Parlen::IdentitySessionParameters ParlenSessionService::Parameters() const {
  ::Parlen::IdentitySessionParameters parameters;
  // The back-end's base URL is the one the client is configured with (none: offline).
  parameters.ServerUrl = ::Parlen::Application::ServerUrl();
  // Missing settings or an unset value give an empty string here and for the secret.
  parameters.ClientId = settings ? settings->ClientId().value_or("") : "";
  parameters.ClientSecret = settings ? settings->ClientSecret().value_or("") : "";
  parameters.ClientVersion = engine::Application::version();
  parameters.BuildId = engine::BuildInfo::buildId();
  parameters.DistributionChannel = DistributionChannel();
  return parameters;
}

engine::Task<> ParlenSessionService::Init() {
  pending = engine::CompletionSource<>();
  // The attempt may finish inside HandleSession, so the source and this copy are made before it
  // starts.
  engine::CompletionSource<> waiting = pending;
  if (session) session->Dispose();
  session = std::make_unique<::Parlen::Session>(Parameters());
  HandleSession();
  return waiting.Task();
}

void ParlenSessionService::HandleSession() {
  // A retry that fires after Dispose finds no session and ends here.
  if (!session) return;
  // Asked anew on each attempt and copied into the callbacks, so the log names the way this
  // attempt really took.
  bool restore = ::Parlen::Session::HasRestorableSession();
  std::weak_ptr<bool> weak = alive;
  auto onSuccess = [this, weak, restore] {
    if (weak.lock()) OnSuccess(restore);
  };
  auto onFailure = [this, weak, restore](::Parlen::Session::ErrorCode code) {
    if (weak.lock()) OnFailure(restore, code);
  };
  if (restore) {
    session->Restore(onSuccess, onFailure);
  } else {
    session->RegisterPlayer(onSuccess, onFailure);
  }
}

void ParlenSessionService::OnSuccess(bool restored) {
  // Stops the retries, since this success may come from an attempt the timer started.
  backoff->Stop();
  ZorvikLog::Log(TAG, restored ? "Parlen.Session successfully initialized. Player restored"
                               : "Parlen.Session successfully initialized. Player registered.");
  isReady = true;
  pending.SetResult();
}

void ParlenSessionService::OnFailure(bool restored, ::Parlen::Session::ErrorCode code) {
  if (code == ::Parlen::Session::ErrorCode::ErrorBanned) {
    // Without details from the session the earlier bannedUntil stays as it is, while the player is
    // still marked as banned.
    if (auto details = session ? session->GetFailureDetails() : std::nullopt) bannedUntil = details->BannedUntil;
    isPlayerBanned = true;
    ZorvikLog::LogW(TAG, "Player Banned!");
  }
  ZorvikLog::LogW(TAG, std::string(restored ? "Failed to initialize Session, restore failed: "
                                            : "Failed to init Session, unable to register player: ") +
                           ::Parlen::ToString(code));
  // Lets Init finish although there is no ready session; isReady is set later if a retry succeeds.
  pending.SetResult();
  // Runs on its own, so nothing here waits for the retries. A ban is retried like other failures.
  engine::RunDetached(backoff->Restart());
}

std::optional<std::string> ParlenSessionService::GetParlenAccountId() {
  if (!session) return std::nullopt;
  return session->GetAccountId();
}

::Parlen::DateTimeOffset ParlenSessionService::GetBannedUntil() {
  if (!isPlayerBanned) ZorvikLog::LogW(TAG, "Player haven't any ban!");
  return bannedUntil;
}

void ParlenSessionService::Dispose() {
  isReady = false;
  if (session) session->Dispose();
  session.reset();
  pending.SetCanceled();
}

}  // namespace RuzaduVaved::Framework::Backend
