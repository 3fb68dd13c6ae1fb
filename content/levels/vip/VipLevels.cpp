/*
 * Finds the stadium level in the given set and reworks a copy of it, so the set's own level keeps
 * its id, texts and gains.
 */
#include "content/levels/vip/VipLevels.h"

#include "content/kit/ui/Sprites.h"
#include "core/levels/LevelSet.h"
#include "core/levels/SceneLevel.h"

namespace content::levels {

using namespace RuzaduVaved::LevelSystem;

std::shared_ptr<LevelBase> MakeVipLevel(const LevelSet& pool) {
  const SceneLevel* stadium = nullptr;
  for (const auto& level : pool.levels) {
    // The loop runs on after a match, so the last stadium level decides, and one that is not a
    // SceneLevel gives null.
    if (level && level->ID() == "stadium") stadium = dynamic_cast<const SceneLevel*>(level.get());
  }
  if (!stadium) return nullptr;
  auto vip = std::make_shared<SceneLevel>(*stadium);
  vip->SetID(kVipLevel);
  vip->gameType = GameType::VIP;
  vip->canRepeat = true;
  vip->headerText = "VIP game day!";
  vip->header = "VIP LEVEL";
  vip->explanation = "The big game under the lights: twice the fame and twice the fans.";
  vip->levelSprite = kit::Sprites::Get("icon_trophy");
  vip->stats = {{StatsType::Fame, 40.0f}, {StatsType::Fans, 30.0f}};
  return vip;
}

}  // namespace content::levels
