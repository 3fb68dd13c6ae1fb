/*
 * Turns the tracking prompt into an awaitable task and keeps its answer in PlayerPrefs. Init
 * returns the stored answer when the shown flag is 1; otherwise Show waits on a completion source
 * until the popup's event reaches OnAnswer.
 */
#include "framework/tracking/AppTrackingService.h"

#include "engine/platform/PlayerPrefs.h"
#include "framework/tracking/iOSAppTrackingPopup.h"

namespace RuzaduVaved::Framework::AppTracking {

using Common::AppTrackingResult;

AppTrackingService::~AppTrackingService() {
  if (pending) pending->SetCanceled();
}

AppTrackingResult AppTrackingService::trackingResult() const {
  int stored = engine::PlayerPrefs::GetInt(kResultKey, 0);
  // The range is checked before the cast, so a stored 7 reads as NotDetermined.
  return stored >= 0 && stored <= 3 ? static_cast<AppTrackingResult>(stored) : AppTrackingResult::NotDetermined;
}

engine::Task<AppTrackingResult> AppTrackingService::Init() {
  didShowAppTracking = engine::PlayerPrefs::GetInt(kDidShowKey, 0);
  if (didShowAppTracking == 1) co_return trackingResult();
  co_return co_await Show();
}

engine::Task<AppTrackingResult> AppTrackingService::Show() {
  engine::CompletionSource<AppTrackingResult> source;
  pending = source;
  // Subscribed, with pending already set, before the popup is created, so an immediate answer is
  // not lost.
  answer = iOSAppTrackingPopup::OnAppTrackingCompleted.Subscribe([this](AppTrackingResult r) { OnAnswer(r); });
  iOSAppTrackingPopup::Create();
  auto wait = source.Task();
  co_return co_await std::move(wait);
}

void AppTrackingService::OnAnswer(AppTrackingResult result) {
  answer.Reset();
  // NotDetermined is not stored, so the flag stays unset and a later Init asks again.
  if (result != AppTrackingResult::NotDetermined) {
    didShowAppTracking = 1;
    engine::PlayerPrefs::SetInt(kDidShowKey, 1);
    engine::PlayerPrefs::SetInt(kResultKey, static_cast<int>(result));
  }
  if (pending) {
    pending->SetResult(result);
    pending.reset();
  }
}

}  // namespace RuzaduVaved::Framework::AppTracking
