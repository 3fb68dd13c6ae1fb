/*
 * Plays a wardrobe visit from the home screen, with the reachable back button as the sign that the
 * wardrobe is up. The home half of Act decides once per appearance of the upgrade button whether
 * to go in and draws the number of steps; the wardrobe half then spends one step per pause on
 * buying, switching tabs or trying on, and finally goes back. A purchase suspends the steps until
 * the money counter has settled.
 */
#include "app/autoplay/UpgradeViewBot.h"

#include "app/autoplay/ScreenReading.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace autoplay {

namespace {
constexpr const char* kWardrobe = "Character Object Upgrade Menu";
constexpr float kOpenTimeout = 3.0f;
// The counter counts down after a purchase; it is read once it has held still this long.
constexpr float kCounterStill = 0.4f;
constexpr float kCounterGiveUp = 4.0f;

// Compares the button's centre with the area's rectangle, so an item outside the visible area is
// not picked even though it belongs to it.
bool Inside(const engine::GameObject* area, const engine::Button* button) {
  auto* areaRect = area->GetComponent<engine::RectTransform>();
  auto* rect = button->GetComponent<engine::RectTransform>();
  if (!areaRect || !rect) return false;
  const engine::Rect bounds = engine::RectTransformUtility::ScreenRect(areaRect, nullptr);
  return bounds.Contains(engine::RectTransformUtility::ScreenRect(rect, nullptr).center());
}
}  // namespace

engine::Button* UpgradeViewBot::PickIn(BotContext& context, const char* area, const char* name) {
  engine::GameObject* holder = engine::GameObject::Find(area);
  if (!holder) return nullptr;
  std::vector<engine::Button*> shown;
  for (engine::Button* button : context.FindReachableButtons(name, holder)) {
    if (Inside(holder, button)) shown.push_back(button);
  }
  if (shown.empty()) return nullptr;
  // With three buttons the range ends at 2.999, which gives index 2; the clamp below covers
  // rounding.
  auto index = static_cast<std::size_t>(context.Range(0.0f, static_cast<float>(shown.size()) - 0.001f));
  return shown[std::min(index, shown.size() - 1)];
}

// The pause restarts with a new length even when the tap fails, so a retry also waits.
bool UpgradeViewBot::TapNamed(BotContext& context, engine::Button* button, const char* what) {
  patience.Reset();
  wait = context.Range(0.5f, 1.3f);
  if (!context.Tap(button)) return false;
  engine::Log::Info(std::string("autoplay: wardrobe ") + what);
  return true;
}

engine::Button* UpgradeViewBot::Back(BotContext& context) const {
  engine::GameObject* wardrobe = engine::GameObject::Find(kWardrobe);
  return wardrobe ? context.FindReachableButton("Back Button", wardrobe) : nullptr;
}

bool UpgradeViewBot::CheckPurchase(BotContext& context) {
  const float now = context.Now();
  if (now < readAt) return false;
  std::optional<long long> money = ScreenReading::Money();
  // Each changed reading restarts the wait. From 950, readings of 800, 650 and 650 settle at the
  // third and log a cost of 300. An unchanged counter settles at the first reading and logs
  // nothing.
  if (money != seen && now < giveUpAt) {
    seen = money;
    readAt = now + kCounterStill;
    return false;
  }
  buying = false;
  if (money && before && *money < *before) {
    engine::Log::Info("autoplay: bought with \"Price Button\" for " + std::to_string(*before - *money) + ", money " +
                      ScreenReading::MoneyText());
  }
  return true;
}

bool UpgradeViewBot::Act(BotContext& context) {
  if (engine::Button* back = Back(context)) {
    openedAt = -1.0f;
    // Marks the home screen as decided, so coming back to it does not reopen the wardrobe straight
    // away.
    homeDecided = true;
    if (buying && !CheckPurchase(context)) return true;
    if (!patience.Ready(back, context.Now(), wait)) return true;
    // A count of 3 allows three steps before back is tapped. If that tap fails, the count stays
    // below zero and back is tried again after the next pause.
    if (stepsLeft-- <= 0) {
      TapNamed(context, back, "back");
      return true;
    }
    if (engine::Button* price = context.FindReachableButton("Price Button")) {
      if (context.Chance(0.6f)) {
        before = ScreenReading::Money();
        // Without a reading from before the tap there is nothing to compare, so the purchase is
        // not followed up.
        if (TapNamed(context, price, "buy") && before) {
          buying = true;
          seen = before;
          readAt = context.Now() + kCounterStill;
          giveUpAt = context.Now() + kCounterGiveUp;
        }
        return true;
      }
    }
    const bool tab = context.Chance(0.35f);
    engine::Button* target = tab ? PickIn(context, "Tabs", "Face") : nullptr;
    // Also the fallback when a tab was wanted but none could be picked. If nothing is found here
    // either, the step is used up without a tap.
    if (!target) target = context.Chance(0.2f) ? PickIn(context, "Skin Strip", "Face") : PickIn(context, "Items", "Face");
    if (target) TapNamed(context, target, tab ? "tab" : "try on");
    return true;
  }
  // Until the wardrobe is up, nothing else is tapped.
  if (openedAt >= 0.0f) {
    if (context.Now() - openedAt < kOpenTimeout) return true;
    openedAt = -1.0f;
  }
  engine::Button* open = context.FindReachableButton("Upgrade Button");
  // Once the button is out of reach, its next appearance counts as a new home visit with a new
  // decision.
  if (!open) {
    homeDecided = false;
    return false;
  }
  if (homeDecided) return false;
  if (!patience.Ready(open, context.Now(), 0.6f)) return true;
  homeDecided = true;
  // The first visit always goes in; later ones do so with a chance of 20%. A refusal leaves the
  // frame to the menu bot.
  if (!firstVisit && !context.Chance(0.2f)) return false;
  firstVisit = false;
  buying = false;
  // Truncation gives 3 to 6 steps, and 7 only when the draw lands exactly on the upper end.
  stepsLeft = static_cast<int>(context.Range(3.0f, 7.0f));
  if (TapNamed(context, open, "open")) openedAt = context.Now();
  return true;
}

}  // namespace autoplay
