#pragma once

#include <optional>
#include <string>

#include "app/autoplay/Bot.h"
#include "app/autoplay/BotContext.h"

namespace engine {
class Button;
class DebugPanel;
}  // namespace engine

namespace autoplay {

// Spends the money on outfit items between levels while the home menu has no outfit button (no
// shop screen) to go to. It uses the debug panel's outfit rows instead: the panel's key opens it
// (five corner taps would start the level, which takes a tap anywhere), then a tap on the "Outfit"
// tab, one on a buy row and one on the panel's close button. It shops when the counter shows more
// than it last failed to spend, and logs what it bought by the counter's drop:
//   "autoplay: bought with "Buy the cheapest hat" for 300, money 950"
class OutfitShopBot : public Bot {
 public:
  static constexpr const char* kCategory = "Outfit";
  // The share of home visits on which the bot looks at the shop.
  static constexpr float kChance = 0.5f;

  std::string_view Name() const override { return "outfit shop"; }
  bool Act(BotContext& context) override;

 private:
  enum class Step { Idle, Open, Tab, Buy, Check, Close };

  static engine::Button* CloseButton(engine::DebugPanel* panel);
  // Closes the panel when it is open; true while that takes a tap.
  bool Give(BotContext& context, engine::DebugPanel* panel);

  Step step = Step::Idle;
  int home = 0;
  bool pressed = false;
  float at = 0.0f;
  long long before = 0;
  std::optional<long long> seen;
  float giveUp = 0.0f;
  // The money at which nothing could be bought; shopping waits until there is more.
  long long broke = -1;
  std::string row;
};

}  // namespace autoplay
