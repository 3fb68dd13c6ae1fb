#pragma once

#include "engine/cameras/ImpulseDefinition.h"
#include "engine/core/Component.h"

namespace engine {

// Raises impulses from where its object stands; listeners on virtual cameras feel them.
class ImpulseSource : public Component {
 public:
  ImpulseDefinition definition;
  // The direction and strength of an impulse raised without one.
  Vector3 defaultVelocity{0.0f, -1.0f, 0.0f};

  void GenerateImpulse() { GenerateImpulseAt(transform()->position(), defaultVelocity); }
  void GenerateImpulse(Vector3 velocity) { GenerateImpulseAt(transform()->position(), velocity); }
  void GenerateImpulseWithForce(float force) { GenerateImpulse(defaultVelocity * force); }
  void GenerateImpulseAt(Vector3 position, Vector3 velocity);
};

}  // namespace engine
