/*
 * Pairs an optional key with a platform-specific string, compared member by member, and
 * specializes TypeInfoOf so that reflection can describe the pair.
 */
#pragma once

#include <optional>
#include <string>

#include "framework/common/TypeOf.h"
#include "framework/common/ZorvikPlatformSpecificString.h"

namespace RuzaduVaved::Framework::Settings {

struct AdConfigDetails {
  // An absent key and an empty one compare unequal.
  std::optional<std::string> Key;
  ZorvikPlatformSpecificString Value;

  bool operator==(const AdConfigDetails&) const = default;
};

}  // namespace RuzaduVaved::Framework::Settings

template <>
struct RuzaduVaved::Framework::Common::TypeInfoOf<RuzaduVaved::Framework::Settings::AdConfigDetails> {
  static const ReflectedType& Get();
};
