#include "engine/gestures/DragTranslate.h"

#include "engine/core/GameObject.h"
#include "engine/gestures/AxisConstraint.h"
#include "engine/gestures/GestureCamera.h"
#include "engine/gestures/GestureSystem.h"
#include "engine/gestures/Gestures.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
// Where a ray meets the plane through `point` with `normal`; false when parallel or behind.
bool HitPlane(const Ray& ray, Vector3 point, Vector3 normal, Vector3& hit) {
  const float denominator = Vector3::Dot(normal, ray.direction);
  if (Mathf::Abs(denominator) < 1e-6f) return false;
  const float t = Vector3::Dot(normal, point - ray.origin) / denominator;
  if (t < 0.0f) return false;
  hit = ray.GetPoint(t);
  return true;
}
}  // namespace

void DragTranslate::OnCloned(const CloneMap& map) {
  use.OnCloned(map);
  camera = map.Remap(camera.get());
}

// Made now, the layer follows a touch from the frame it begins.
void DragTranslate::OnEnable() { GestureSystem::Get(); }

void DragTranslate::Update() {
  const auto fingers = use.GetFingers();
  Vector2 now, last;
  if (!Gestures::GetScreenCenter(fingers, now)) return;
  Gestures::GetLastScreenCenter(fingers, last);
  if (now != last) Translate(last, now);
}

void DragTranslate::Translate(Vector2 fromScreen, Vector2 toScreen) {
  Transform* t = transform();
  const Camera* view = camera.get();
  if (!view) {
    // A canvas element is dragged through its canvas's camera: none for an overlay.
    const Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    view = canvas ? canvas->eventCamera() : GestureCamera::Resolve(nullptr);
  }
  if (mode == Mode::Screen) {
    const Vector3 screen = GestureCamera::WorldToScreen(t->position(), view);
    const Vector2 moved = Vector2(screen.x, screen.y) + (toScreen - fromScreen);
    t->SetPosition(GestureCamera::ScreenToWorld(moved, screen.z, view));
  } else {
    Vector3 from, to;
    if (!HitPlane(GestureCamera::ScreenRay(fromScreen, view), t->position(), planeNormal, from) ||
        !HitPlane(GestureCamera::ScreenRay(toScreen, view), t->position(), planeNormal, to)) {
      return;
    }
    t->SetPosition(t->position() + (to - from));
  }
  AxisConstraint::ApplyAll(gameObject());
}

}  // namespace engine
