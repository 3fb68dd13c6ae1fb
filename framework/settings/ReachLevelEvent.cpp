/*
 * Exposes the level event's two private members to reflection under their own names, in a table
 * built once on first use.
 */
#include "framework/settings/ReachLevelEvent.h"

namespace RuzaduVaved::Framework::Common {

const ReflectedType& TypeInfoOf<Analytics::Settings::ReachLevelEvent>::Get() {
  using T = Analytics::Settings::ReachLevelEvent;
  static const ReflectedType type = MakeObjectType<T>(
      "ReachLevelEvent", {MakeField<T>("levelIndex", &T::levelIndex, false), MakeField<T>("eventId", &T::eventId, false)});
  return type;
}

}  // namespace RuzaduVaved::Framework::Common
