/*
 * Describes the two analytics keys to reflection as public fields. Each carries the settings
 * family's required-text attribute, the family that SettingsValidator is instantiated with, rather
 * than the general one.
 */
#include "framework/settings/GameAnalyticsKeys.h"

#include "framework/settings/SettingsAttributes.h"

namespace RuzaduVaved::Framework::Common {

const ReflectedType& TypeInfoOf<Settings::GameAnalyticsKeys>::Get() {
  using T = Settings::GameAnalyticsKeys;
  using Required = Settings::Attributes::ZorvikRequiredStringAttribute;
  static const ReflectedType type = MakeObjectType<T>(
      "GameAnalyticsKeys", {MakeField<T>("GameKey", &T::GameKey, true, {std::make_shared<Required>()}),
                            MakeField<T>("SecretKey", &T::SecretKey, true, {std::make_shared<Required>()})});
  return type;
}

}  // namespace RuzaduVaved::Framework::Common
