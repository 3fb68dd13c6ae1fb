#pragma once

#include "app/autoplay/Bot.h"
#include "app/autoplay/BotContext.h"

namespace engine {
class Button;
}

namespace autoplay {

// Now and then pauses a level as it begins (the menus bot resumes it): once per level at most,
// and only in a level of default mini games, whose play a pause cannot upset.
class PauseBot : public Bot {
 public:
  static constexpr float kChance = 0.2f;

  std::string_view Name() const override { return "pause"; }
  bool Act(BotContext& context) override;

 private:
  int level = 0;
  bool willPause = false;
  float at = 0.0f;
};

}  // namespace autoplay
