/*
 * Runs a shopping trip as a state machine that moves on at most one step per call: open the panel,
 * choose the tab, tap a buy row, read the counter, close. During the trip Act returns true, which
 * keeps the menu bot from starting the level meanwhile. The time in `at` is the earliest moment
 * for the next action, except in the Close step, where it is the deadline for the panel to
 * disappear.
 */
#include "app/autoplay/OutfitShopBot.h"

#include <vector>

#include "app/autoplay/ScreenReading.h"
#include "engine/core/Log.h"
#include "engine/debug/DebugOption.h"
#include "engine/ui/Button.h"
#include "engine/ui/DebugPanel.h"

namespace autoplay {

namespace {
constexpr float kStepSeconds = 0.35f;
constexpr float kGiveUpSeconds = 4.0f;
}  // namespace

engine::Button* OutfitShopBot::CloseButton(engine::DebugPanel* panel) {
  for (engine::Button* button : panel->GetComponentsInChildren<engine::Button>()) {
    if (button->name() == "Close") return button;
  }
  return nullptr;
}

// The common way out of a trip, whether it succeeded or not. If the panel is already closed or its
// close button cannot be tapped, the trip ends at once and the frame passes to the later bots.
bool OutfitShopBot::Give(BotContext& context, engine::DebugPanel* panel) {
  if (panel->isOpen() && context.Tap(CloseButton(panel))) {
    at = context.Now() + kGiveUpSeconds;
    step = Step::Close;
    return true;
  }
  step = Step::Idle;
  return false;
}

bool OutfitShopBot::Act(BotContext& context) {
  engine::DebugPanel* panel = engine::DebugPanel::instance();
  if (!panel) return false;
  float now = context.Now();
  switch (step) {
    case Step::Idle: {
      engine::Button* play = context.FindReachableButton("Play Button");
      if (!play || panel->isOpen() || play->GetInstanceID() == home) return false;
      // With the home menu's outfit button there is a shop screen, and the wardrobe is used instead.
      if (context.FindReachableButton("Upgrade Button")) return false;
      // Stored before the money and chance tests, so a refusal holds for this play button and the
      // chance is not drawn again each frame.
      home = play->GetInstanceID();
      std::optional<long long> money = ScreenReading::Money();
      // After a failure with 300 on the counter, 300 is refused and 301 is enough. The initial -1
      // lets even an amount of 0 through.
      if (!money || *money <= broke || !context.Chance(kChance)) return false;
      before = *money;
      pressed = false;
      at = now + context.Range(0.3f, 0.8f);
      step = Step::Open;
      return true;
    }
    case Step::Open:
      if (now < at) return true;
      // This step runs twice: the first pass presses the key, the second checks the result 0.35
      // seconds later.
      if (!pressed) {
        context.Press(panel->toggleKey);
        pressed = true;
        at = now + kStepSeconds;
        return true;
      }
      if (!panel->isOpen()) {
        engine::Log::Info("autoplay: the debug panel did not open");
        step = Step::Idle;
        return false;
      }
      step = Step::Tab;
      return true;
    case Step::Tab:
      if (now < at) return true;
      if (!context.Tap(panel->TabButton(kCategory))) return Give(context, panel);
      at = now + kStepSeconds;
      step = Step::Buy;
      return true;
    case Step::Buy: {
      if (now < at) return true;
      std::vector<const engine::DebugPanel::Row*> rows;
      for (const auto& r : panel->rows()) {
        if (r.button && r.option && r.option->category() == kCategory) rows.push_back(&r);
      }
      if (panel->currentCategory() != kCategory || rows.empty()) return Give(context, panel);
      // The upper bound of 0.999 keeps the index below the size: with three rows the product is at
      // most 2.997, which gives index 2.
      const auto* pick = rows[static_cast<size_t>(context.Range(0.0f, 0.999f) * static_cast<float>(rows.size()))];
      // Copied as text because Check logs it in a later frame, after the local row pointers are
      // gone.
      row = pick->option->displayName();
      if (!context.Tap(pick->button)) return Give(context, panel);
      at = now + kStepSeconds;
      giveUp = now + kGiveUpSeconds;
      seen.reset();
      step = Step::Check;
      return true;
    }
    case Step::Check: {
      // The counter counts down to the new amount; it is read once it holds still.
      if (now < at) return true;
      std::optional<long long> money = ScreenReading::Money();
      // Two equal readings in a row end the wait: 1250, 1100, 950, 950 settles at the fourth.
      // After the give-up time the current reading is taken as it is.
      if (money != seen && now < giveUp) {
        seen = money;
        at = now + kStepSeconds;
        return true;
      }
      if (money && *money < before) {
        engine::Log::Info("autoplay: bought with \"" + row + "\" for " + std::to_string(before - *money) + ", money " +
                          ScreenReading::MoneyText());
      } else {
        broke = before;
      }
      return Give(context, panel);
    }
    case Step::Close:
      // The panel gets until the deadline to close; either way the trip then ends without claiming
      // the frame.
      if (panel->isOpen() && now < at) return true;
      if (panel->isOpen()) engine::Log::Info("autoplay: the debug panel stays open");
      step = Step::Idle;
      return false;
  }
  return false;
}

}  // namespace autoplay
