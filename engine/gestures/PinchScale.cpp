#include "engine/gestures/PinchScale.h"

#include "engine/gestures/GestureSystem.h"
#include "engine/gestures/Gestures.h"

namespace engine {

// Made now, the layer follows a touch from the frame it begins.
void PinchScale::OnEnable() { GestureSystem::Get(); }

void PinchScale::Update() {
  const float pinch = Gestures::GetPinchScale(use.GetFingers());
  if (pinch == 1.0f) return;
  Vector3 s = transform()->localScale() * pinch;
  if (clamp) {
    for (int i = 0; i < 3; ++i) s[i] = Mathf::Clamp(s[i], minScale, maxScale);
  }
  transform()->SetLocalScale(s);
}

}  // namespace engine
