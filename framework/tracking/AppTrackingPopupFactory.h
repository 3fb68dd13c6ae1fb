/*
 * Stateless wrapper around iOSAppTrackingPopup::Create; each Initialize call runs Create again and
 * passes its pointer on.
 */
#pragma once

#include "framework/tracking/iOSAppTrackingPopup.h"

namespace RuzaduVaved::Framework::AppTracking {

class AppTrackingPopupFactory {
 public:
  iOSAppTrackingPopup* Initialize() { return iOSAppTrackingPopup::Create(); }
};

}  // namespace RuzaduVaved::Framework::AppTracking
