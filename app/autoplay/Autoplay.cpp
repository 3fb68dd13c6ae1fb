/*
 * A frame-end hook drives the whole player: Install builds one shared driver holding the context
 * and the bot list, and each frame its Tick either leaves a running tap alone, deals with a
 * full-screen ad, or asks the bots in order until one returns true. The bots share the context, so
 * they share one random sequence and one tap at a time.
 */
#include "app/autoplay/Autoplay.h"

#include <string>

#include "app/autoplay/BotContext.h"
#include "app/autoplay/DefaultMiniGameBot.h"
#include "app/autoplay/LevelLog.h"
#include "app/autoplay/MenuBot.h"
#include "app/autoplay/OutfitShopBot.h"
#include "app/autoplay/PauseBot.h"
#include "app/autoplay/UpgradeViewBot.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/sdk/max/MaxSdk.h"

namespace autoplay {

namespace {
struct Driver {
  explicit Driver(const AutoplayOptions& options) : context(options) {}
  BotContext context;
  std::vector<std::unique_ptr<Bot>> bots;
  Patience adPatience;

  void Tick() {
    if (context.Busy()) return;
    // Nothing under a full-screen ad can be reached. In a window the ad stays until its cross is
    // tapped, which a player does once the countdown is over; headless ads close by themselves.
    if (const engine::MaxFullscreenAd* ad = engine::MaxSdk::ShownAd()) {
      // The wait counts from the first frame in which this ad is closable, because Ready is not
      // called before that. The reset makes another attempt wait 0.6 seconds again, even when no
      // button was found.
      if (ad->closable() && adPatience.Ready(ad, context.Now(), 0.6f)) {
        if (context.Tap(context.FindReachableButton("Close"))) engine::Log::Info("autoplay: closes the ad");
        adPatience.Reset();
      }
      return;
    }
    for (auto& bot : bots) {
      if (bot->Act(context)) return;
    }
  }
};
}  // namespace

std::vector<std::unique_ptr<Bot>> Autoplay::MakeBots(const AutoplayOptions& options,
                                                    std::vector<std::unique_ptr<Bot>> miniGameBots) {
  std::vector<std::unique_ptr<Bot>> bots;
  bots.push_back(std::make_unique<LevelLog>(options.levels));
  for (auto& bot : miniGameBots) bots.push_back(std::move(bot));
  // This comes before the default mini game bot, which returns true whenever it sees a reachable
  // win button and would leave the pause no turn.
  bots.push_back(std::make_unique<PauseBot>());
  bots.push_back(std::make_unique<DefaultMiniGameBot>());
  bots.push_back(std::make_unique<OutfitShopBot>());
  bots.push_back(std::make_unique<UpgradeViewBot>());
  // The shop and wardrobe bots must come earlier, since this one claims the home screen as soon as
  // its play button is reachable.
  bots.push_back(std::make_unique<MenuBot>());
  return bots;
}

void Autoplay::Install(const AutoplayOptions& options, std::vector<std::unique_ptr<Bot>> miniGameBots) {
  // The hook's copy of this pointer keeps the driver and its bots alive after Install returns.
  auto driver = std::make_shared<Driver>(options);
  driver->bots = MakeBots(options, std::move(miniGameBots));
  engine::Engine::current().AddHook(engine::Phase::FrameEnd, [driver] { driver->Tick(); });
  engine::Log::Info("autoplay: seed " + std::to_string(options.seed) + ", skill " + std::to_string(options.skill));
}

}  // namespace autoplay
