#pragma once

#include <string>
#include <vector>

#include "app/autoplay/Bot.h"
#include "app/autoplay/BotContext.h"

namespace autoplay {

// Goes through the screens between the levels as a player would: play (or a look at the
// profile first) on the home screen, continue after a win, retry, skip or let the countdown run
// after a failure, take or leave the VIP offer, resume (or look at the settings) when paused,
// and close what it opened.
class MenuBot : public Bot {
 public:
  std::string_view Name() const override { return "menus"; }
  bool Act(BotContext& context) override;

  // One way on from a screen: the button to tap (none: wait, as for a countdown) and how often
  // a player takes it.
  struct Option {
    std::string button;
    float weight;
  };
  struct Screen {
    std::string name;
    std::vector<Option> options;
  };
  // In the order they are looked for: popups on top first.
  static const std::vector<Screen>& Screens();

 private:
  const Screen* screen = nullptr;
  const Option* choice = nullptr;
  float chosenAt = 0.0f;
  Patience patience;
  float wait = 0.0f;
};

}  // namespace autoplay
