#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/gestures/FingerFilter.h"
#include "engine/math/Vector3.h"

namespace engine {

// Turns its object about an axis by the twist of its fingers every frame: a counter-clockwise
// twist on the screen is a positive turn. About world forward (the default) an object seen by
// a camera looking along +z turns with the fingers.
class TwistRotate : public Behaviour {
 public:
  FingerFilter use;
  Vector3 axis = Vector3::forward();
  Space space = Space::World;

 protected:
  void OnCloned(const CloneMap& map) override { use.OnCloned(map); }
  void OnEnable() override;
  void Update() override;
};

}  // namespace engine
