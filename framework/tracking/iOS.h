#pragma once

#include <string>
#include <string_view>

namespace RuzaduVaved::Framework::AppIcon {

// The app's alternate icon, where the phone has them (the iPhone); elsewhere every call only logs
// that it is not supported.
class iOS {
 public:
  static inline const std::string TAG = "AppIcon";

  static void SetAlternateIconName(std::string_view iconName);
  static bool SupportsAlternateIcons();
  static std::string AlternateIconName();
};

}  // namespace RuzaduVaved::Framework::AppIcon
