#pragma once

#include <memory>

#include "core/levels/LevelBase.h"

namespace content::levels {

inline constexpr const char* kFieldGoalScene = "Levels/FieldGoal";

// Registers the field-goal kick's level scene and the kicker's animator controller.
void RegisterFieldGoalLevel();
// The level that plays the field-goal kick ("fieldgoal").
std::shared_ptr<RuzaduVaved::LevelSystem::LevelBase> MakeFieldGoalLevel();

}  // namespace content::levels
