#pragma once

#include <string>
#include <utility>

#include "framework/services/ProgressionEvent.h"

namespace RuzaduVaved::Framework::Analytics {

// A level start or end: a progression event of one level.
class GameEvent : public ProgressionEvent {
 public:
  GameEvent(int levelIndex, std::string levelId) : LevelIndex(levelIndex), LevelId(std::move(levelId)) {}

  int LevelIndex = 0;
  std::string LevelId;
};

}  // namespace RuzaduVaved::Framework::Analytics
