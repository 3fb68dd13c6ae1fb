/*
 * Wraps one optional property key in a comparable type with its own reflection entry; an absent
 * key differs from an empty one.
 */
#pragma once

#include <optional>
#include <string>

#include "framework/common/TypeOf.h"

namespace RuzaduVaved::Framework::Settings {

struct UserPropertyData {
  std::optional<std::string> UserPropertyKey;

  bool operator==(const UserPropertyData&) const = default;
};

}  // namespace RuzaduVaved::Framework::Settings

template <>
struct RuzaduVaved::Framework::Common::TypeInfoOf<RuzaduVaved::Framework::Settings::UserPropertyData> {
  static const ReflectedType& Get();
};
