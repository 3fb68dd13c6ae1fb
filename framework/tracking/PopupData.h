/*
 * Carries a popup's four texts together, with no behaviour of its own.
 */
#pragma once

#include <string>

namespace RuzaduVaved::Framework::AppTracking {

struct PopupData {
  std::string title;
  std::string message;
  std::string grantedText;
  std::string deniedText;
};

}  // namespace RuzaduVaved::Framework::AppTracking
