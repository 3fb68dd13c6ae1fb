/*
 * Maps the enum's values to their names for reflection, in one table built on the first call and
 * shared by later ones.
 */
#include "framework/settings/AuthorizationTypeEnum.h"

namespace RuzaduVaved::Framework::Common {

const ReflectedType& TypeInfoOf<Settings::AuthorizationTypeEnum>::Get() {
  using A = Settings::AuthorizationTypeEnum;
  static const ReflectedType type =
      MakeEnumType<A>("AuthorizationTypeEnum", {{"Manual", A::Manual}, {"AutoWithSession", A::AutoWithSession}});
  return type;
}

}  // namespace RuzaduVaved::Framework::Common
