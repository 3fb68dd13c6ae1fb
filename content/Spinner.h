#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace content {

// Turns its object round and round about its z axis while it is enabled (a busy sign, a glow).
class Spinner : public engine::Behaviour {
 public:
  // Seconds per turn; negative turns clockwise.
  float secondsPerTurn = -1.2f;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Tween spin;
};

}  // namespace content
