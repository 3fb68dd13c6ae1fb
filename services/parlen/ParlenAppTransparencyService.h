#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "engine/async/CompletionSource.h"
#include "engine/backend/TrackingAuthorization.h"
#include "engine/di/IDisposable.h"
#include "framework/common/IAppTrackingService.h"

namespace RuzaduVaved::Framework::Backend {

// The framework's tracking permission over the client's tracking-authorization request. Where
// the request does not exist (Android) the status is always authorised.
class ParlenAppTransparencyService : public Common::IAppTrackingService, public engine::IDisposable {
 public:
  using Interfaces = std::tuple<Common::IAppTrackingService, engine::IDisposable>;
  static inline const std::string TAG = "ParlenAppTransparencyService";

  ParlenAppTransparencyService();
  ~ParlenAppTransparencyService() override;

  int DidShowAppTracking() const override { return didShowAppTracking; }
  // The client's current status.
  Common::AppTrackingResult trackingResult() const override;
  // NotDetermined at once where the request is unavailable; otherwise the player's answer.
  engine::Task<Common::AppTrackingResult> Init() override;
  void Dispose() override;

  static Common::AppTrackingResult Convert(::Parlen::TrackingAuthorization::Status status);
  static const char* NameOf(Common::AppTrackingResult result);

 private:
  std::unique_ptr<::Parlen::TrackingAuthorization> trackingAuthorization;
  engine::CompletionSource<Common::AppTrackingResult> pending;
  int didShowAppTracking = 0;
};

}  // namespace RuzaduVaved::Framework::Backend
