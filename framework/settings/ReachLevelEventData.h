#pragma once

#include <optional>
#include <string>

#include "framework/common/TypeOf.h"

namespace RuzaduVaved::Framework::Analytics::Settings {

// One reach-level event in the flat JSON form: "levelIndex", "ios" and "android".
struct ReachLevelEventData {
  int levelIndex = 0;
  std::optional<std::string> ios;
  std::optional<std::string> android;
};

}  // namespace RuzaduVaved::Framework::Analytics::Settings

template <>
struct RuzaduVaved::Framework::Common::TypeInfoOf<RuzaduVaved::Framework::Analytics::Settings::ReachLevelEventData> {
  static const ReflectedType& Get();
};
