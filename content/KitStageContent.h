#pragma once

namespace content {

struct GameSceneParts;

// The world behind the game scene's menus: the kit's stadium with its crowd, and the player
// character in the team's uniform and his outfit on the field in front of the camera, with his
// coach, cheerleaders and fans on the sidelines and an opponent team across the field.
void AddKitStage(GameSceneParts& parts);

}  // namespace content
