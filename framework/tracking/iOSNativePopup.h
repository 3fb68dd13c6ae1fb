#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/common/AppTrackingResult.h"

namespace RuzaduVaved::Framework::AppTracking {

// The bridge to the phone's native alert: asks once with its texts, then goes.
class iOSNativePopup : public engine::Behaviour {
 public:
  static inline engine::Event<Common::AppTrackingResult> OnCompletedEvent;

  std::string title;
  std::string message;
  std::string granted;
  std::string denied;

  // Makes the popup object "iOSNativePopup" (kept across scene loads) and shows the alert with
  // the buttons granted and denied.
  static iOSNativePopup* Create(std::string title, std::string message, std::string granted, std::string denied);

  // The phone's answer: the pressed button's index as text; button 0 is Authorized, any other Denied.
  void OnNativePopupCallback(const std::string& buttonIndex);
};

}  // namespace RuzaduVaved::Framework::AppTracking
