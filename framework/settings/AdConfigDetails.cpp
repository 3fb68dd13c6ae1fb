/*
 * Describes both members of AdConfigDetails to the reflection helpers, through one descriptor
 * built on the first call and shared afterwards.
 */
#include "framework/settings/AdConfigDetails.h"

namespace RuzaduVaved::Framework::Common {

const ReflectedType& TypeInfoOf<Settings::AdConfigDetails>::Get() {
  using T = Settings::AdConfigDetails;
  static const ReflectedType type = MakeObjectType<T>(
      "AdConfigDetails", {MakeField<T>("Key", &T::Key, true), MakeField<T>("Value", &T::Value, true)});
  return type;
}

}  // namespace RuzaduVaved::Framework::Common
