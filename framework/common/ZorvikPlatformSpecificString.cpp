/*
 * Builds the reflected type of the text pair on the first call; its optional fields are reflected
 * through NullableOf.
 */
#include "framework/common/ZorvikPlatformSpecificString.h"

namespace RuzaduVaved::Framework::Common {

const ReflectedType& TypeInfoOf<ZorvikPlatformSpecificString>::Get() {
  static const ReflectedType type = ZorvikPlatformSpecificString::ReflectKind<ZorvikPlatformSpecificString>("ZorvikPlatformSpecificString");
  return type;
}

}  // namespace RuzaduVaved::Framework::Common
