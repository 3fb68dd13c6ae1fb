#pragma once

#include <string>

#include "framework/tracking/PopupData.h"

namespace RuzaduVaved::Framework::AppTracking {

// The texts of the terms popup that stands in for the tracking prompt.
class NativePopupConfig {
 public:
  NativePopupConfig();
  NativePopupConfig(std::string grantedText, std::string deniedText);

  PopupData MockPopup;
};

}  // namespace RuzaduVaved::Framework::AppTracking
