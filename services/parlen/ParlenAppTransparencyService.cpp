/*
 * Requests the tracking permission and translates the client's status into the framework's result.
 * Init waits on a completion source that the request's callback completes, and Dispose cancels
 * that wait.
 */
#include "services/parlen/ParlenAppTransparencyService.h"

#include "framework/common/ZorvikLog.h"

namespace RuzaduVaved::Framework::Backend {

using ::Parlen::TrackingAuthorization;
using Common::AppTrackingResult;

ParlenAppTransparencyService::ParlenAppTransparencyService()
    : trackingAuthorization(std::make_unique<TrackingAuthorization>()) {}

ParlenAppTransparencyService::~ParlenAppTransparencyService() = default;

AppTrackingResult ParlenAppTransparencyService::Convert(TrackingAuthorization::Status status) {
  // Converts by number, so both enums must keep equal values for equal meanings; reordering either
  // one would change results without a compile error.
  return static_cast<AppTrackingResult>(static_cast<int>(status));
}

const char* ParlenAppTransparencyService::NameOf(AppTrackingResult result) {
  // There is no default label: a number outside the enum, which the cast in Convert lets through,
  // leaves the switch and is named NotDetermined.
  switch (result) {
    case AppTrackingResult::Restricted:
      return "Restricted";
    case AppTrackingResult::Denied:
      return "Denied";
    case AppTrackingResult::Authorized:
      return "Authorized";
    case AppTrackingResult::NotDetermined:
      break;
  }
  return "NotDetermined";
}

AppTrackingResult ParlenAppTransparencyService::trackingResult() const {
  return Convert(TrackingAuthorization::GetStatus());
}

engine::Task<AppTrackingResult> ParlenAppTransparencyService::Init() {
  if (!TrackingAuthorization::IsAvailable() || !trackingAuthorization) co_return AppTrackingResult::NotDetermined;
  pending = engine::CompletionSource<AppTrackingResult>();
  engine::CompletionSource<AppTrackingResult> waiting = pending;
  // The callback owns a copy of its source, so it answers the Init that made the request even if a
  // later Init has replaced `pending`.
  trackingAuthorization->RequestAuthorization([this, waiting](TrackingAuthorization::Status status) mutable {
    Common::ZorvikLog::Log(TAG, std::string("Authorization Result: ") + ::Parlen::ToString(status) +
                                    " Zorvik Class Result : " + NameOf(trackingResult()));
    // The result comes from a fresh status query, the same one trackingResult() uses; the
    // callback's argument is only logged.
    waiting.SetResult(Convert(TrackingAuthorization::GetStatus()));
  });
  co_return co_await waiting.Task();
}

void ParlenAppTransparencyService::Dispose() {
  if (trackingAuthorization) trackingAuthorization->Dispose();
  // Without the request object, a later Init returns NotDetermined at once.
  trackingAuthorization.reset();
  pending.SetCanceled();
}

}  // namespace RuzaduVaved::Framework::Backend
