/*
 * Looks for a running, unfinished mini game whose win button is reachable, waits a random moment,
 * then taps win or lose according to the skill.
 */
#include "app/autoplay/DefaultMiniGameBot.h"

#include "core/levels/DefaultMiniGameHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace autoplay {

using RuzaduVaved::LevelSystem::DefaultMiniGameHandler;

bool DefaultMiniGameBot::Act(BotContext& context) {
  for (DefaultMiniGameHandler* handler : engine::Object::FindObjectsOfType<DefaultMiniGameHandler>()) {
    if (!handler->IsPlaying() || handler->IsComplete()) continue;
    engine::Button* win = context.FindReachableButton("Win Button", handler->gameObject());
    if (!win) continue;
    // Returning true while waiting keeps the later bots from using the frame.
    if (!patience.Ready(handler, context.Now(), wait)) return true;
    patience.Reset();
    wait = context.Range(0.6f, 1.6f);
    // Skill 0.8 gives a miss chance of 0.2 * 0.5, or 10%; skill 0 gives 50%. Without a reachable
    // lose button a miss becomes a win.
    bool miss = context.Chance((1.0f - context.skill()) * 0.5f);
    engine::Button* lose = context.FindReachableButton("Lose Button", handler->gameObject());
    engine::Button* target = miss && lose ? lose : win;
    if (context.Tap(target)) {
      engine::Log::Info("autoplay: " + handler->MiniGameID() + (target == win ? " done" : " missed"));
    }
    return true;
  }
  return false;
}

}  // namespace autoplay
