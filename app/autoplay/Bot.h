#pragma once

#include <string_view>

namespace autoplay {

class BotContext;

// Plays one part of the game as a player would: it looks at what is on the screen and acts only
// through the input feed. One bot per mini game, and one for the menus.
class Bot {
 public:
  virtual ~Bot() = default;
  virtual std::string_view Name() const = 0;
  // Runs every frame while no tap is under way. True when the bot acted, or saw its part on the
  // screen and is taking its time: no later bot then acts in this frame.
  virtual bool Act(BotContext& context) = 0;
};

}  // namespace autoplay
