#pragma once

#include <optional>
#include <string>

#include "engine/core/WallClock.h"

namespace engine {

// One local notification as the system holds it. Times are local (WallClock::LocalNow).
struct LocalNotification {
  int id = 0;
  std::string channelId;
  std::string title;
  std::string text;
  std::string subtitle;
  std::string data;
  std::string group;
  std::string smallIcon;
  std::string largeIcon;
  std::optional<int> number;  // the badge number it sets
  bool autoCancel = false;
  WallClock::TimePoint fireTime{};
};

}  // namespace engine
