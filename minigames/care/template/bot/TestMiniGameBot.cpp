/*
 * Ends a running template mini game by tapping its finish button after a short wait, dealing with
 * one handler per call.
 */
#include "minigames/care/template/bot/TestMiniGameBot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "minigames/care/template/TestMiniGameHandler.h"

namespace autoplay {

using RuzaduVaved::TestMiniGameHandler;

bool TestMiniGameBot::Act(BotContext& context) {
  for (TestMiniGameHandler* handler : engine::Object::FindObjectsOfType<TestMiniGameHandler>()) {
    if (!handler->IsPlaying() || handler->IsComplete()) continue;
    engine::Button* finish = context.FindReachableButton("Finish Button", handler->gameObject());
    if (!finish) continue;
    // Returns true while still waiting too; false means no playing handler had a reachable button.
    if (!patience.Ready(handler, context.Now(), wait)) return true;
    patience.Reset();
    // Draws a new wait for the next tap.
    wait = context.Range(0.8f, 1.6f);
    if (context.Tap(finish)) engine::Log::Info("autoplay: " + handler->MiniGameID() + " finished");
    return true;
  }
  return false;
}

}  // namespace autoplay
