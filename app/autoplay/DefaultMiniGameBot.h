#pragma once

#include "app/autoplay/Bot.h"
#include "app/autoplay/BotContext.h"

namespace autoplay {

// Plays a default mini game: after a moment it taps the button that ends it, mostly a win;
// the lower the skill, the more often a miss.
class DefaultMiniGameBot : public Bot {
 public:
  std::string_view Name() const override { return "default mini game"; }
  bool Act(BotContext& context) override;

 private:
  Patience patience;
  float wait = 1.0f;
};

}  // namespace autoplay
