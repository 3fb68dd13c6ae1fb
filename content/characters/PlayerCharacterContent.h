#pragma once

namespace content {

namespace kit {
struct CharacterRig;
}

// Makes a kit player the player character: the character component at its root and a muscle
// controller on every skinned mesh (body, clothes, face paint), whose "Muscle" shape follows the
// saved fitness.
void MakePlayerCharacter(kit::CharacterRig& rig);

}  // namespace content
