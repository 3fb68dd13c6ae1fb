#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/async/CompletionSource.h"
#include "engine/backend/Session.h"
#include "engine/di/IDisposable.h"
#include "framework/services/IParlenSessionService.h"

namespace RuzaduVaved::Framework {
namespace Settings {
class ZorvikFrameworkSettings;
}
namespace Common {
class ExpBackoff;
}
}  // namespace RuzaduVaved::Framework

namespace RuzaduVaved::Framework::Backend {

// The player's back-end session: restores the player this device stored, or registers a new
// one, and after a failure tries again through its retry timer until it succeeds. Init ends at
// the first outcome. The client's callbacks come from the back-end handler's tick.
class ParlenSessionService : public IParlenSessionService, public engine::IDisposable {
 public:
  using Interfaces = std::tuple<IParlenSessionService, engine::IDisposable>;
  using ConstructorArgs = std::tuple<Settings::ZorvikFrameworkSettings*, Common::ExpBackoff*>;
  static inline const std::string TAG = "ParlenSessionService";

  ParlenSessionService(Settings::ZorvikFrameworkSettings* settings, Common::ExpBackoff* backoff);
  ~ParlenSessionService() override;

  engine::Task<> Init() override;
  ::Parlen::Session* Session() override { return session.get(); }
  std::optional<std::string> GetParlenAccountId() override;
  bool IsPlayerBanned() override { return isPlayerBanned; }
  ::Parlen::DateTimeOffset GetBannedUntil() override;
  bool IsReady() const { return isReady; }
  void Dispose() override;

  // "Apple" on the iPhone, "GooglePlay" on Android, "Quellon" elsewhere.
  static std::string DistributionChannel();
  // What the session tells the back-end about this build.
  ::Parlen::IdentitySessionParameters Parameters() const;

 private:
  void HandleSession();
  void OnSuccess(bool restored);
  void OnFailure(bool restored, ::Parlen::Session::ErrorCode code);

  Settings::ZorvikFrameworkSettings* settings;
  Common::ExpBackoff* backoff;
  std::unique_ptr<::Parlen::Session> session;
  engine::CompletionSource<> pending;
  bool isReady = false;
  bool isPlayerBanned = false;
  ::Parlen::DateTimeOffset bannedUntil;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace RuzaduVaved::Framework::Backend
