#pragma once

#include <memory>

namespace RuzaduVaved::LevelSystem {
class LevelBase;
class LevelSet;
}  // namespace RuzaduVaved::LevelSystem

namespace content::levels {

inline constexpr const char* kVipLevel = "vip_stadium";

// The VIP level: the stadium's game day under its own id and kind, offered behind a rewarded
// video by the VIP level popup, for bigger gains. Null when `pool` has no stadium level.
std::shared_ptr<RuzaduVaved::LevelSystem::LevelBase> MakeVipLevel(const RuzaduVaved::LevelSystem::LevelSet& pool);

}  // namespace content::levels
