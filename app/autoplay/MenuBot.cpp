/*
 * Recognises the current screen by its reachable buttons, draws one weighted option for it and
 * keeps to that option over the following frames until it is tapped, the screen changes or the
 * choice times out. While a known screen is up, Act returns true even if it only waits.
 */
#include "app/autoplay/MenuBot.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace autoplay {

namespace {
// A choice not on the screen after this long is made again.
constexpr float kChoiceTimeout = 8.0f;

// Options without a button are skipped, so a screen needs at least one real button to be
// recognised.
bool AnyReachable(BotContext& context, const MenuBot::Screen& screen) {
  for (const auto& option : screen.options) {
    if (!option.button.empty() && context.FindReachableButton(option.button)) return true;
  }
  return false;
}

// Walks the weights, subtracting each one passed. On the failed screen a pick of 0.7 exceeds 0.5,
// leaving 0.2, which is within 0.3, so Skip is chosen. The last option catches any rounding
// remainder.
const MenuBot::Option* Choose(BotContext& context, const MenuBot::Screen& screen) {
  float total = 0.0f;
  for (const auto& option : screen.options) total += option.weight;
  float pick = context.Range(0.0f, total);
  for (const auto& option : screen.options) {
    if (pick <= option.weight) return &option;
    pick -= option.weight;
  }
  return &screen.options.back();
}
}  // namespace

const std::vector<MenuBot::Screen>& MenuBot::Screens() {
  // Built once and never changed, so the screen and option pointers that Act keeps between frames
  // stay valid.
  static const std::vector<Screen> screens = {
      {"terms", {{"Accept Button", 1.0f}}},
      {"profile", {{"Back Button", 1.0f}}},
      {"popup", {{"Close Button", 1.0f}}},
      {"vip offer", {{"VIP Play Button", 0.6f}, {"Lose It Button", 0.4f}}},
      {"pause", {{"Resume Button", 0.8f}, {"Pause Settings Button", 0.2f}}},
      {"won", {{"Continue Button", 1.0f}}},
      {"failed", {{"Retry Button", 0.5f}, {"Skip Button", 0.3f}, {"", 0.2f}}},
      {"home", {{"Play Button", 0.85f}, {"Profile Button", 0.15f}}},
  };
  return screens;
}

bool MenuBot::Act(BotContext& context) {
  const Screen* seen = nullptr;
  for (const Screen& candidate : Screens()) {
    if (AnyReachable(context, candidate)) {
      seen = &candidate;
      break;
    }
  }
  if (!seen) {
    screen = nullptr;
    patience.Reset();
    return false;
  }
  if (seen != screen || context.Now() - chosenAt > kChoiceTimeout) {
    screen = seen;
    choice = Choose(context, *seen);
    chosenAt = context.Now();
    wait = context.Range(0.4f, 1.2f);
    patience.Reset();
    if (choice->button.empty()) engine::Log::Info("autoplay: waits on the " + seen->name + " screen");
  }
  if (choice->button.empty()) return true;
  engine::Button* button = context.FindReachableButton(choice->button);
  // The screen may have been recognised by another of its buttons; the chosen one gets until the
  // timeout to become reachable.
  if (!button) return true;
  if (!patience.Ready(button, context.Now(), wait)) return true;
  patience.Reset();
  if (context.Tap(button)) engine::Log::Info("autoplay: tap " + choice->button);
  // The next screen chooses afresh, even when it looks the same.
  screen = nullptr;
  return true;
}

}  // namespace autoplay
