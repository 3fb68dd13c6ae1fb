/*
 * Gives the platform pair of optional texts a type that can be created, and declares its
 * reflection.
 */
#pragma once

#include <optional>
#include <string>

#include "framework/common/TypeOf.h"
#include "framework/common/ZorvikPlatformSpecific.h"

namespace RuzaduVaved::Framework {

// A text per platform; either may be absent.
class ZorvikPlatformSpecificString : public ZorvikPlatformSpecific<std::optional<std::string>> {
 public:
  ZorvikPlatformSpecificString() = default;
  // The iPhone text comes first; both parameters have the same type, so the compiler does not
  // notice swapped arguments.
  ZorvikPlatformSpecificString(std::optional<std::string> iOSValue, std::optional<std::string> androidValue)
      : ZorvikPlatformSpecific(std::move(iOSValue), std::move(androidValue)) {}
};

}  // namespace RuzaduVaved::Framework

// Must be visible wherever TypeOf is used with this type, because the primary TypeInfoOf has no
// definition.
template <>
struct RuzaduVaved::Framework::Common::TypeInfoOf<RuzaduVaved::Framework::ZorvikPlatformSpecificString> {
  static const ReflectedType& Get();
};
