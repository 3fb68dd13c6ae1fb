/*
 * Keeps one set of alert texts and shows a native popup with them each time Initialize is called.
 */
#pragma once

#include <string>

#include "framework/tracking/iOSNativePopup.h"

namespace RuzaduVaved::Framework::AppTracking {

class NativePopupFactory {
 public:
  NativePopupFactory(std::string title, std::string message, std::string granted, std::string denied)
      : title(std::move(title)), message(std::move(message)), granted(std::move(granted)), denied(std::move(denied)) {}

  // Create takes its texts by value, so the factory keeps its own and can be used again.
  iOSNativePopup* Initialize() const { return iOSNativePopup::Create(title, message, granted, denied); }

 private:
  std::string title;
  std::string message;
  std::string granted;
  std::string denied;
};

}  // namespace RuzaduVaved::Framework::AppTracking
