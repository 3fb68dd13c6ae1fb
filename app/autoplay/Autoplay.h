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
  // Starts the bots on the running engine; they stop with it.
  static void Install(const AutoplayOptions& options);

 private:
  // Every mini game's bot first, the menus last. A mini game adds its bot to this list.
  static std::vector<std::unique_ptr<Bot>> MakeBots();
};

}  // namespace autoplay
