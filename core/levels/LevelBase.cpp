#include "core/levels/LevelBase.h"

namespace RuzaduVaved::LevelSystem {

// A copied definition belongs to no running handler.
LevelBase::LevelBase(const LevelBase& other)
    : engine::Asset(other),
      id(other.id),
      canRepeat(other.canRepeat),
      gameType(other.gameType),
      headerText(other.headerText),
      header(other.header),
      explanation(other.explanation),
      levelSprite(other.levelSprite),
      stats(other.stats),
      miniGames(other.miniGames) {}

}  // namespace RuzaduVaved::LevelSystem
