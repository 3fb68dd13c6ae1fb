#include "ui/popups/NoInternetPopup.h"

#include "core/application/ApplicationService.h"
#include "engine/async/Run.h"
#include "engine/async/Waits.h"

namespace RuzaduVaved::PopupSystem {

void NoInternetPopup::PreAppear() {
  BasePopup::PreAppear();
  internetCheckRoutine.Stop();
  internetCheckRoutine = engine::Run(this, CheckInternet());
}

engine::Task<> NoInternetPopup::CheckInternet() {
  while (true) {
    co_await engine::Delay(kCheckInterval);
    if (ApplicationSystem::ApplicationService::HasInternetReachability()) {
      OnCloseButtonPressed();
      co_return;
    }
  }
}

void NoInternetPopup::OnCloseButtonPressed() {
  Disappear();
  // Stopping the check from inside itself only ends it at its next wait; the check returns
  // right after this call in that case.
  internetCheckRoutine.Stop();
}

}  // namespace RuzaduVaved::PopupSystem
