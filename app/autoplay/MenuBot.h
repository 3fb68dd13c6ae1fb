#pragma once

#include "app/autoplay/Bot.h"
#include "app/autoplay/BotContext.h"

namespace autoplay {

// Taps on through the screens between the levels: play on the home screen, continue after a
// win, retry after a failure.
class MenuBot : public Bot {
 public:
  std::string_view Name() const override { return "menus"; }
  bool Act(BotContext& context) override;

 private:
  Patience patience;
  float wait = 0.0f;
};

}  // namespace autoplay
