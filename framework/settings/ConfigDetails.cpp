/*
 * Builds the reflected description of a key and value pair on first use, with both fields marked
 * public.
 */
#include "framework/settings/ConfigDetails.h"

namespace RuzaduVaved::Framework::Common {

const ReflectedType& TypeInfoOf<Settings::ConfigDetails>::Get() {
  using T = Settings::ConfigDetails;
  static const ReflectedType type = MakeObjectType<T>(
      "ConfigDetails", {MakeField<T>("Key", &T::Key, true), MakeField<T>("Value", &T::Value, true)});
  return type;
}

}  // namespace RuzaduVaved::Framework::Common
