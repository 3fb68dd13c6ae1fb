#pragma once

#include "engine/async/Task.h"
#include "engine/async/TaskHandle.h"
#include "ui/popups/BasePopup.h"

namespace RuzaduVaved::PopupSystem {

// Holds the next level back while the device is offline: it checks the network every 0.5 s
// (scaled) and closes itself when the network is back.
class NoInternetPopup : public BasePopup {
 public:
  static constexpr float kCheckInterval = 0.5f;

  // Also the close button's action.
  void OnCloseButtonPressed();

 protected:
  void PreAppear() override;

 private:
  engine::Task<> CheckInternet();

  engine::TaskHandle internetCheckRoutine;
};

}  // namespace RuzaduVaved::PopupSystem
