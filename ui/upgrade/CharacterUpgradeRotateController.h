#pragma once

#include "engine/core/Component.h"

namespace engine {
class Finger;
}

namespace RuzaduVaved {

// Spins its object with a horizontal drag that began on the upgrade view's character.
class CharacterUpgradeRotateController : public engine::Behaviour {
 public:
  float rotateMultiplier = 0.6f;

  void OnFingerUpdate(engine::Finger* finger);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace RuzaduVaved
