#pragma once

#include "ui/popups/BasePopup.h"

namespace RuzaduVaved::PopupSystem {

// The sound, music and vibration switches; everything but the consent button is template content.
class SettingsPopup : public BasePopup {
 public:
  // The consent stays as it is: both consents are granted at start-up.
  void OnWithdrawConsentButtonPressed() {}
};

}  // namespace RuzaduVaved::PopupSystem
