#pragma once

#include <memory>
#include <vector>

#include "app/autoplay/Bot.h"

namespace app {

// The bot of every mini game, for the autoplay. A mini game adds one line here.
std::vector<std::unique_ptr<autoplay::Bot>> MiniGameBots();

}  // namespace app
