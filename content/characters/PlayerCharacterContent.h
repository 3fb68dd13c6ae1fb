#pragma once

namespace RuzaduVaved {
class CharacterBase;
}

namespace content {

namespace kit {
struct CharacterRig;
}

// Makes a kit player the player character: the character component at its root (or `character`,
// when given) and a muscle controller on every skinned mesh (body, clothes, face paint), whose
// "Muscle" shape follows the saved fitness.
void MakePlayerCharacter(kit::CharacterRig& rig, RuzaduVaved::CharacterBase* character = nullptr);

}  // namespace content
