#pragma once

#include <memory>
#include <vector>

#include "core/levels/LevelBase.h"

namespace content::levels {

// Registers the draft levels' scenes and the drafted character's animator controller.
void RegisterDraftLevels();
// The draft levels ("draft_rookie", "draft_veteran"), each with the offers of two teams.
std::vector<std::shared_ptr<RuzaduVaved::LevelSystem::LevelBase>> MakeDraftLevels();

}  // namespace content::levels
