/*
 * Holds a pair of optional texts, so an absent key or value stays distinct from an empty one, and
 * declares its reflection entry.
 */
#pragma once

#include <optional>
#include <string>

#include "framework/common/TypeOf.h"

namespace RuzaduVaved::Framework::Settings {

// One remote-configuration pair as text.
struct ConfigDetails {
  std::optional<std::string> Key;
  std::optional<std::string> Value;

  bool operator==(const ConfigDetails&) const = default;
};

}  // namespace RuzaduVaved::Framework::Settings

template <>
struct RuzaduVaved::Framework::Common::TypeInfoOf<RuzaduVaved::Framework::Settings::ConfigDetails> {
  static const ReflectedType& Get();
};
