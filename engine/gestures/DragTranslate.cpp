#include "engine/gestures/DragTranslate.h"

#include "engine/core/GameObject.h"
#include "engine/gestures/AxisConstraint.h"
#include "engine/gestures/GestureSystem.h"
#include "engine/gestures/Gestures.h"

namespace engine {

// Made now, the layer follows a touch from the frame it begins.
void DragTranslate::OnEnable() { GestureSystem::Get(); }

void DragTranslate::Update() {
  const Vector2 delta = Gestures::GetScreenDelta(use.GetFingers());
  if (delta.x != 0.0f || delta.y != 0.0f) Translate(delta);
}

void DragTranslate::Translate(Vector2 screenDelta) {
  Transform* t = transform();
  t->SetPosition(t->position() + Vector3(screenDelta.x, screenDelta.y, 0.0f));
  AxisConstraint::ApplyAll(gameObject());
}

}  // namespace engine
