/*
 * Describes the flat event entry to reflection, with all three members public. The registered
 * names are the JSON names, so renaming one changes the accepted format.
 */
#include "framework/settings/ReachLevelEventData.h"

namespace RuzaduVaved::Framework::Common {

const ReflectedType& TypeInfoOf<Analytics::Settings::ReachLevelEventData>::Get() {
  using T = Analytics::Settings::ReachLevelEventData;
  static const ReflectedType type = MakeObjectType<T>(
      "ReachLevelEventData", {MakeField<T>("levelIndex", &T::levelIndex, true), MakeField<T>("ios", &T::ios, true),
                              MakeField<T>("android", &T::android, true)});
  return type;
}

}  // namespace RuzaduVaved::Framework::Common
