/*
 * Pairs a level index with a per-platform event id, held privately behind overloaded getters and
 * setters. Events are made either from flat JSON entries or from the key sheet, where the index
 * starts at 0.
 */
#pragma once

#include <utility>

#include "framework/common/TypeOf.h"
#include "framework/common/ZorvikPlatformSpecificString.h"

namespace RuzaduVaved::Framework::Analytics::Settings {

// An analytics event sent when the player reaches a level; in JSON "levelIndex" and "eventId".
class ReachLevelEvent {
 public:
  ReachLevelEvent() = default;
  ReachLevelEvent(int index, ZorvikPlatformSpecificString id) : levelIndex(index), eventId(std::move(id)) {}

  int LevelIndex() const { return levelIndex; }
  void LevelIndex(int value) { levelIndex = value; }
  const ZorvikPlatformSpecificString& EventId() const { return eventId; }
  void EventId(ZorvikPlatformSpecificString value) { eventId = std::move(value); }

  bool operator==(const ReachLevelEvent&) const = default;

 private:
  // Without this friendship the reflection table could not form pointers to the private members
  // below.
  friend struct Common::TypeInfoOf<ReachLevelEvent>;
  int levelIndex = 0;
  ZorvikPlatformSpecificString eventId;
};

}  // namespace RuzaduVaved::Framework::Analytics::Settings

template <>
struct RuzaduVaved::Framework::Common::TypeInfoOf<RuzaduVaved::Framework::Analytics::Settings::ReachLevelEvent> {
  static const ReflectedType& Get();
};
