/*
 * Builds a new set of bots on each call and gives the caller ownership; Run asks for it only with
 * autoplay on and passes it straight to the autoplay.
 */
#include "app/MiniGameBots.h"

#include "minigames/care/template/bot/TestMiniGameBot.h"
#include "minigames/football/fieldgoal/bot/FootballKickBot.h"
#include "minigames/skill/draftoffer/bot/DraftOfferBot.h"

namespace app {

std::vector<std::unique_ptr<autoplay::Bot>> MiniGameBots() {
  std::vector<std::unique_ptr<autoplay::Bot>> bots;
  bots.push_back(std::make_unique<autoplay::TestMiniGameBot>());
  bots.push_back(std::make_unique<autoplay::FootballKickBot>());
  bots.push_back(std::make_unique<autoplay::DraftOfferBot>());
  return bots;
}

}  // namespace app
