#pragma once

#include "app/autoplay/Bot.h"
#include "app/autoplay/BotContext.h"

namespace autoplay {

// The template mini game does nothing by itself: the bot looks at it for a moment and taps the
// level's finish button.
class TestMiniGameBot : public Bot {
 public:
  std::string_view Name() const override { return "template mini game"; }
  bool Act(BotContext& context) override;

 private:
  Patience patience;
  float wait = 1.0f;
};

}  // namespace autoplay
