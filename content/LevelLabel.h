#pragma once

#include "engine/core/Component.h"

namespace content {

// Writes "LEVEL n" (the 1-based number of the level this load of the game scene plays) into the
// text on its object when it starts.
class LevelLabel : public engine::Behaviour {
 protected:
  void Start() override;
};

}  // namespace content
