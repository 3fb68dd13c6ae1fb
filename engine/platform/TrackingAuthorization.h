#pragma once

#include <functional>
#include <string>

#include "engine/platform/PlatformCallLog.h"

namespace engine {

// The phone's tracking-authorization prompt. The system asks once: while the status is
// NotDetermined a request shows the prompt (through SystemDialogs, buttons "Ask App Not to Track"
// and "Allow") and the answer becomes the status, for that request and every one made while the
// prompt was up; later requests give the status at once. A
// device that restricts tracking never shows the prompt. The answer comes back as the native
// bridge sends it: the status number as text. The status lasts for the process, as the system
// keeps it for the app. Main thread only.
class TrackingAuthorization {
 public:
  enum class Status { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

  static Status status();
  static void RequestAuthorization(std::function<void(const std::string& status)> onStatus);

  // Scripting: a device setting that restricts tracking, and a status given beforehand.
  static void SetRestricted(bool restricted);
  static void SetStatus(Status status);

  static const PlatformCallLog& Recorded();
  static void ResetForTests();
};

}  // namespace engine
