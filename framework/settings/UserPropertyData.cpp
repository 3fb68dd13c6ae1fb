/*
 * Describes the single optional property key to reflection as a public field, in a table built on
 * first use.
 */
#include "framework/settings/UserPropertyData.h"

namespace RuzaduVaved::Framework::Common {

const ReflectedType& TypeInfoOf<Settings::UserPropertyData>::Get() {
  using T = Settings::UserPropertyData;
  static const ReflectedType type =
      MakeObjectType<T>("UserPropertyData", {MakeField<T>("UserPropertyKey", &T::UserPropertyKey, true)});
  return type;
}

}  // namespace RuzaduVaved::Framework::Common
