/*
 * Defines the log levels in rising order, which ZorvikLog relies on when it compares them with >,
 * and declares their reflection.
 */
#pragma once

#include "framework/common/TypeOf.h"

namespace RuzaduVaved::Framework::Common {

enum class ZorvikLogLevel { ERROR = 0, WARNING = 1, DEBUG = 2, NONE = 3 };

}  // namespace RuzaduVaved::Framework::Common

template <>
struct RuzaduVaved::Framework::Common::TypeInfoOf<RuzaduVaved::Framework::Common::ZorvikLogLevel> {
  static const ReflectedType& Get();
};
