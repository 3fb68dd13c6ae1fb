/*
 * Builds the reflected type of the log levels on the first call, pairing each value with its name,
 * and returns that same object afterwards.
 */
#include "framework/common/ZorvikLogLevel.h"

namespace RuzaduVaved::Framework::Common {

const ReflectedType& TypeInfoOf<ZorvikLogLevel>::Get() {
  using L = ZorvikLogLevel;
  static const ReflectedType type = MakeEnumType<L>(
      "ZorvikLogLevel", {{"ERROR", L::ERROR}, {"WARNING", L::WARNING}, {"DEBUG", L::DEBUG}, {"NONE", L::NONE}});
  return type;
}

}  // namespace RuzaduVaved::Framework::Common
