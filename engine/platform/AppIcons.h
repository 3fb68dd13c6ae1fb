#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/PlatformCallLog.h"

namespace engine {

// The app's alternate home-screen icons. Only the iPhone platform has them, and only the icons
// the app bundle declares; an empty name puts the primary icon back. A change is recorded with the
// system's notice to the player. Main thread only.
class AppIcons {
 public:
  static bool SupportsAlternateIcons();
  // False, changing nothing, when unsupported or the name is not declared.
  static bool SetAlternateIconName(std::string_view name);
  // Empty while the primary icon shows.
  static const std::string& alternateIconName();

  // The icons the bundle declares.
  static void SetDeclaredIcons(std::vector<std::string> names);
  static const std::vector<std::string>& declaredIcons();

  static const PlatformCallLog& Recorded();
  static void ResetForTests();
};

}  // namespace engine
