#pragma once

#include "character/models/CharacterBase.h"

namespace RuzaduVaved {

// The player character in the game scene.
class DefaultCharacter : public CharacterBase {};

}  // namespace RuzaduVaved
