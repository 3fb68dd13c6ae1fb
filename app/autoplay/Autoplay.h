#pragma once

#include <memory>
#include <vector>

#include "app/autoplay/AutoplayOptions.h"
#include "app/autoplay/Bot.h"

namespace autoplay {

// The bot that plays the game through the input feed (--autoplay): every frame, when no tap is
// under way, the bots are asked in order and the first one that acts has the frame.
class Autoplay {
 public:
  // Starts the bots on the running engine; they stop with it. The mini games' own bots are
  // asked first.
  static void Install(const AutoplayOptions& options, std::vector<std::unique_ptr<Bot>> miniGameBots = {});

 private:
  // The level log first (it only watches), the mini games' bots, the default mini games', the shop, the menus last.
  static std::vector<std::unique_ptr<Bot>> MakeBots(const AutoplayOptions& options,
                                                    std::vector<std::unique_ptr<Bot>> miniGameBots);
};

}  // namespace autoplay
