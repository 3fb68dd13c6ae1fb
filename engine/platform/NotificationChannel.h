#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A channel of local notifications, as the system keeps it: how its notifications show.
struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // 0 none ... 4 high (heads-up)
  bool canShowBadge = true;
  bool enableLights = false;
  bool enableVibration = true;
  bool canBypassDoNotDisturb = false;
  int lockScreenVisibility = 1;  // -1 secret, 0 private, 1 public
  std::vector<std::int64_t> vibrationPattern;
};

}  // namespace engine
