/*
 * Looks up an attempt's caption without ever reading outside the list.
 */
#include "minigames/football/fieldgoal/FootballKickMiniGame.h"

#include "engine/core/Log.h"

namespace RuzaduVaved::FootballKick {

std::string FootballKickMiniGame::GetCurrentText(int index) const {
  // With three captions, 0 to 2 pass, while -1 and 3 are logged and give an empty text.
  if (index < 0 || index >= static_cast<int>(orderText.size())) {
    engine::Log::Error("FootballKickMiniGame " + miniGameID + ": no caption for attempt " + std::to_string(index) +
                       " (it has " + std::to_string(orderText.size()) + ")");
    return {};
  }
  return orderText[static_cast<std::size_t>(index)];
}

}  // namespace RuzaduVaved::FootballKick
