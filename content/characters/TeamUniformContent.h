#pragma once

#include "character/team/OutfitType.h"

namespace engine {
class Transform;
}

namespace content {

namespace kit {
struct CharacterRig;
}

// The game scene's team uniform manager, which the player's uniform parts and the mini games
// find: the team catalogue and the player's two back-number materials.
void AddTeamUniformManager(engine::Transform* parent = nullptr);

// Puts the uniform parts on a kit player or teammate: helmet, jersey (of `jersey`'s type),
// trousers and shoes, which the manager dresses as they come up.
void WearTeamUniform(kit::CharacterRig& rig, RuzaduVaved::OutfitType jersey = RuzaduVaved::OutfitType::Team);

}  // namespace content
