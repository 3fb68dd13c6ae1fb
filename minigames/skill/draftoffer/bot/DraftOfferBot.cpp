/*
 * Plays the draft screen for the autoplayer by tapping a random reachable pick button after a
 * delay. Act serves the first mini game that is playing, not complete and has its cards, and
 * returns true even when it only waits; false means that there is no such mini game. The wait is
 * kept between calls, so no call blocks.
 */
#include "minigames/skill/draftoffer/bot/DraftOfferBot.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "minigames/skill/draftoffer/DraftOfferMiniGameHandler.h"
#include "minigames/skill/draftoffer/DraftPickButton.h"

namespace autoplay {

using RuzaduVaved::DraftOffer::DraftOfferMiniGameHandler;
using RuzaduVaved::DraftOffer::DraftPickButton;

bool DraftOfferBot::Act(BotContext& context) {
  for (DraftOfferMiniGameHandler* handler : engine::Object::FindObjectsOfType<DraftOfferMiniGameHandler>()) {
    if (!handler->IsPlaying() || handler->IsComplete() || !handler->DraftOffer()) continue;
    std::vector<engine::Button*> cards;
    std::vector<DraftPickButton*> picks;
    // One clicked button is enough to leave the lists empty, so after a pick the bot only watches.
    bool picked = false;
    for (const auto& pick : handler->DraftOffer()->DraftPickButtons()) {
      if (pick && pick->IsClicked()) picked = true;
    }
    for (const auto& pick : handler->DraftOffer()->DraftPickButtons()) {
      if (!pick || picked) continue;
      if (engine::Button* button = context.FindReachableButton(pick->name(), pick->gameObject())) {
        // Both lists grow together, so one index gives the button to tap and the pick to log.
        cards.push_back(button);
        picks.push_back(pick.get());
      }
    }
    // The flash, the cards coming in, the deal being nodded through: the bot watches.
    if (cards.empty()) return true;
    if (!patience.Ready(handler, context.Now(), wait)) return true;
    patience.Reset();
    // The first pick uses the initial wait of 1.5; each later one gets a fresh value.
    wait = context.Range(1.0f, 2.5f);
    // The 0.001 keeps the index in range: with 3 cards the upper bound is 2.999, which truncates
    // to 2, so 3 cannot come up.
    auto choice = static_cast<std::size_t>(context.Range(0.0f, static_cast<float>(cards.size()) - 0.001f));
    if (context.Tap(cards[choice])) engine::Log::Info("autoplay: draft pick " + picks[choice]->ReferencedTeamID());
    return true;
  }
  return false;
}

}  // namespace autoplay
