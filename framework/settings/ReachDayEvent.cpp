/*
 * Exposes the event's two private members to reflection under their own names, in a table built
 * once on first use.
 */
#include "framework/settings/ReachDayEvent.h"

namespace RuzaduVaved::Framework::Common {

const ReflectedType& TypeInfoOf<Analytics::Settings::ReachDayEvent>::Get() {
  using T = Analytics::Settings::ReachDayEvent;
  static const ReflectedType type = MakeObjectType<T>(
      "ReachDayEvent", {MakeField<T>("dayIndex", &T::dayIndex, false), MakeField<T>("eventId", &T::eventId, false)});
  return type;
}

}  // namespace RuzaduVaved::Framework::Common
