/*
 * Builds the reflected type of the integer pair on the first call, with the two fields that
 * ReflectKind lists, and then reuses it.
 */
#include "framework/common/ZorvikPlatformSpecificInt.h"

namespace RuzaduVaved::Framework::Common {

const ReflectedType& TypeInfoOf<ZorvikPlatformSpecificInt>::Get() {
  static const ReflectedType type = ZorvikPlatformSpecificInt::ReflectKind<ZorvikPlatformSpecificInt>("ZorvikPlatformSpecificInt");
  return type;
}

}  // namespace RuzaduVaved::Framework::Common
