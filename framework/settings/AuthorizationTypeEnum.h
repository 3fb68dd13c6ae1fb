/*
 * Fixes the numeric values of a two-way setting and declares the TypeInfoOf specialization through
 * which reflection finds its names.
 */
#pragma once

#include "framework/common/TypeOf.h"

namespace RuzaduVaved::Framework::Settings {

// When notification permission is requested.
enum class AuthorizationTypeEnum { Manual = 0, AutoWithSession = 1 };

}  // namespace RuzaduVaved::Framework::Settings

template <>
struct RuzaduVaved::Framework::Common::TypeInfoOf<RuzaduVaved::Framework::Settings::AuthorizationTypeEnum> {
  static const ReflectedType& Get();
};
