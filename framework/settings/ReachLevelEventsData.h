#pragma once

#include <optional>
#include <vector>

#include "framework/common/TypeOf.h"
#include "framework/settings/ReachLevelEvent.h"
#include "framework/settings/ReachLevelEventData.h"

namespace RuzaduVaved::Framework::Analytics::Settings {

// The flat JSON form of the reach-level list: {"reachLevelEventData": [...]}.
struct ReachLevelEventsData {
  std::optional<std::vector<ReachLevelEventData>> reachLevelEventData;

  // One event per entry, in order; an absent list gives none.
  std::vector<ReachLevelEvent> GetReachLevelData() const;
};

}  // namespace RuzaduVaved::Framework::Analytics::Settings

template <>
struct RuzaduVaved::Framework::Common::TypeInfoOf<RuzaduVaved::Framework::Analytics::Settings::ReachLevelEventsData> {
  static const ReflectedType& Get();
};
