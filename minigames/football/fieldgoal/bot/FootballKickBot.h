#pragma once

#include "app/autoplay/Bot.h"
#include "app/autoplay/BotContext.h"

namespace engine {
class Component;
}

namespace autoplay {

// Kicks field goals: it watches the swinging arrow and taps as it passes the chosen angle,
// then watches the power bar and taps at the chosen fill. With the skill it mostly picks a
// straight aim and a strong kick; otherwise it aims wide or kicks short, and misses.
class FootballKickBot : public Bot {
 public:
  std::string_view Name() const override { return "field-goal kick"; }
  bool Act(BotContext& context) override;

 private:
  struct Plan {
    bool planned = false;
    bool good = true;
    float target = 0.0f;
    float settle = 0.0f;
  };
  bool Aim(BotContext& context, float angle, const engine::Component* panel);
  bool Power(BotContext& context, float fill, const engine::Component* panel);

  Patience patience;
  Plan aim;
  Plan power;
};

}  // namespace autoplay
