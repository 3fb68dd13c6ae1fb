#include "app/autoplay/MenuBot.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace autoplay {

bool MenuBot::Act(BotContext& context) {
  for (const char* name : {"Play Button", "Continue Button", "Retry Button"}) {
    engine::Button* button = context.FindReachableButton(name);
    if (!button) continue;
    if (!patience.Ready(button, context.Now(), wait)) return true;
    patience.Reset();
    wait = context.Range(0.4f, 1.2f);
    if (context.Tap(button)) engine::Log::Info(std::string("autoplay: tap ") + name);
    return true;
  }
  patience.Reset();
  return false;
}

}  // namespace autoplay
