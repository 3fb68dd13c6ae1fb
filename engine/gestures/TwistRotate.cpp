#include "engine/gestures/TwistRotate.h"

#include "engine/gestures/GestureSystem.h"
#include "engine/gestures/Gestures.h"

namespace engine {

// Made now, the layer follows a touch from the frame it begins.
void TwistRotate::OnEnable() { GestureSystem::Get(); }

void TwistRotate::Update() {
  const float degrees = Gestures::GetTwistDegrees(use.GetFingers());
  if (degrees != 0.0f) transform()->Rotate(axis, degrees, space);
}

}  // namespace engine
