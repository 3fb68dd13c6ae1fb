#pragma once

#include <memory>
#include <vector>

#include "core/levels/LevelBase.h"

namespace content::levels {

inline constexpr const char* kTemplateLevelScene = "Levels/TemplateMiniGame";

// Registers the scene of the template mini game's scene level.
void RegisterTemplateLevels();
// The template level and the scene level of the template mini game, in that order.
std::vector<std::shared_ptr<RuzaduVaved::LevelSystem::LevelBase>> MakeTemplateLevels();

}  // namespace content::levels
