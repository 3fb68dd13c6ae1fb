#pragma once

#include "engine/core/Component.h"
#include "engine/gestures/FingerFilter.h"
#include "engine/math/Vector2.h"

namespace engine {

// Moves its object with its fingers (the movement of their centre) every frame, then applies
// the object's axis constraints.
class DragTranslate : public Behaviour {
 public:
  FingerFilter use;

  // Moves the object by a screen movement.
  void Translate(Vector2 screenDelta);

 protected:
  void OnEnable() override;
  void Update() override;
};

}  // namespace engine
