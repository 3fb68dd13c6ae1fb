/*
 * Turns flat entries, with one text for each platform, into events holding a per-platform id, and
 * describes the list to reflection.
 */
#include "framework/settings/ReachLevelEventsData.h"

namespace RuzaduVaved::Framework::Analytics::Settings {

std::vector<ReachLevelEvent> ReachLevelEventsData::GetReachLevelData() const {
  std::vector<ReachLevelEvent> events;
  // The result is empty for both an absent and an empty list; a caller that must tell them apart
  // checks reachLevelEventData itself.
  if (!reachLevelEventData) return events;
  for (const auto& entry : *reachLevelEventData) {
    events.emplace_back(entry.levelIndex, ZorvikPlatformSpecificString(entry.ios, entry.android));
  }
  return events;
}

}  // namespace RuzaduVaved::Framework::Analytics::Settings

namespace RuzaduVaved::Framework::Common {

const ReflectedType& TypeInfoOf<Analytics::Settings::ReachLevelEventsData>::Get() {
  using T = Analytics::Settings::ReachLevelEventsData;
  static const ReflectedType type =
      MakeObjectType<T>("ReachLevelEventsData", {MakeField<T>("reachLevelEventData", &T::reachLevelEventData, true)});
  return type;
}

}  // namespace RuzaduVaved::Framework::Common
