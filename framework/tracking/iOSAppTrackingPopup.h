#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/common/AppTrackingResult.h"

namespace RuzaduVaved::Framework::AppTracking {

// The bridge to the phone's tracking prompt: an object that asks and is answered once, then goes.
class iOSAppTrackingPopup : public engine::Behaviour {
 public:
  static inline engine::Event<Common::AppTrackingResult> OnAppTrackingCompleted;

  // Makes the popup object "iOSAppTrackingPopup" (kept across scene loads) and asks the phone.
  static iOSAppTrackingPopup* Create();

  // The phone's answer: the status number as text. 0 to 3 stand for themselves; anything else
  // counts as NotDetermined.
  void OnAppTrackingCallback(const std::string& result);
  static Common::AppTrackingResult ResultOf(const std::string& result);
};

}  // namespace RuzaduVaved::Framework::AppTracking
