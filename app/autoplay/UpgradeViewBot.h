#pragma once

#include <optional>

#include "app/autoplay/Bot.h"
#include "app/autoplay/BotContext.h"

namespace autoplay {

// Now and then, from the home screen, looks through the wardrobe as a player would: opens it,
// switches tabs, taps items to try them on, buys one when the price button shows (it shows only
// when the wallet holds the price), and goes back. It leaves the videos alone: each one would
// hold the run for the length of the video.
class UpgradeViewBot : public Bot {
 public:
  std::string_view Name() const override { return "wardrobe"; }
  bool Act(BotContext& context) override;

 private:
  // A button of `name` under the object named `area`, whose centre the area's screen shows.
  engine::Button* PickIn(BotContext& context, const char* area, const char* name);
  // The wardrobe's back button, when the wardrobe is on the screen.
  engine::Button* Back(BotContext& context) const;
  bool TapNamed(BotContext& context, engine::Button* button, const char* what);
  // After a tap on the price button: once the counter holds still, logs what the purchase cost;
  // false while the counter still moves.
  bool CheckPurchase(BotContext& context);

  Patience patience;
  float wait = 0.0f;
  bool homeDecided = false;
  bool firstVisit = true;
  int stepsLeft = 0;
  // Opened and waiting for the wardrobe to come up, until then.
  float openedAt = -1.0f;
  bool buying = false;
  std::optional<long long> before;
  std::optional<long long> seen;
  float readAt = 0.0f;
  float giveUpAt = 0.0f;
};

}  // namespace autoplay
