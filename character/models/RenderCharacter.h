#pragma once

#include "character/models/CharacterBase.h"

namespace RuzaduVaved {

// The player character's copy that the portrait camera draws.
class RenderCharacter : public CharacterBase {};

}  // namespace RuzaduVaved
