/*
 * Describes one notification channel as plain data, which
 * AndroidNotificationsPlatform::RegisterChannel copies into the system's structure.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/notification/NotificationStyle.h"
#include "framework/notification/PrivacyMode.h"

namespace RuzaduVaved::Framework::Notification {

struct GameNotificationChannel {
  std::string Id;
  std::string Name;
  std::string Description;
  bool ShowsBadge = true;
  bool ShowLights = false;
  bool Vibrates = true;
  bool HighPriority = false;
  NotificationStyle Style = NotificationStyle::Popup;
  PrivacyMode Privacy = PrivacyMode::Public;
  // When absent, the system structure keeps its own initial pattern; a present but empty vector
  // replaces it with an empty one.
  std::optional<std::vector<int>> VibrationPattern;
};

}  // namespace RuzaduVaved::Framework::Notification
