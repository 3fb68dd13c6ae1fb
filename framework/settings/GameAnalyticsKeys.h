#pragma once

#include "framework/common/TypeOf.h"
#include "framework/common/ZorvikPlatformSpecificString.h"

namespace RuzaduVaved::Framework::Settings {

// The analytics game key and secret key per platform.
struct GameAnalyticsKeys {
  ZorvikPlatformSpecificString GameKey;
  ZorvikPlatformSpecificString SecretKey;

  bool operator==(const GameAnalyticsKeys&) const = default;
};

}  // namespace RuzaduVaved::Framework::Settings

template <>
struct RuzaduVaved::Framework::Common::TypeInfoOf<RuzaduVaved::Framework::Settings::GameAnalyticsKeys> {
  static const ReflectedType& Get();
};
