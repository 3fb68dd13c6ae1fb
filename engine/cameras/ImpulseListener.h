#pragma once

#include "engine/core/Component.h"

namespace engine {

// On a virtual camera's object: shifts its view by the impulses raised near it, times gain.
class ImpulseListener : public Behaviour {
 public:
  float gain = 1.0f;

  // The shift now for a camera at `position` (zero while disabled).
  Vector3 Signal(Vector3 position) const;
};

}  // namespace engine
