#include "app/autoplay/PauseBot.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace autoplay {

bool PauseBot::Act(BotContext& context) {
  engine::Button* pause = context.FindReachableButton("Pause Button");
  if (!pause || !context.FindReachableButton("Win Button")) return false;
  // Each level's game scene has a pause button of its own.
  if (pause->GetInstanceID() != level) {
    level = pause->GetInstanceID();
    willPause = context.Chance(kChance);
    at = context.Now() + context.Range(0.1f, 0.4f);
  }
  if (!willPause || context.Now() < at) return false;
  willPause = false;
  if (context.Tap(pause)) engine::Log::Info("autoplay: tap Pause Button");
  return true;
}

}  // namespace autoplay
