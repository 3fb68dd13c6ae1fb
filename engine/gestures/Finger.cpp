/*
 * Derives a finger's scaled movement, UI test and world positions from its stored screen points on
 * each call, keeping no result. The world methods resolve the camera first, so they share one rule
 * for a null camera.
 */
#include "engine/gestures/Finger.h"

#include "engine/gestures/GestureCamera.h"
#include "engine/gestures/Gestures.h"

namespace engine {

// With a scaling factor of 0.5, a movement of (10, 4) pixels becomes (5, 2).
Vector2 Finger::scaledDelta() const { return screenDelta() * Gestures::scalingFactor(); }

Vector2 Finger::swipeScaledDelta() const { return swipeScreenDelta() * Gestures::scalingFactor(); }

// Tests the current position, whereas startedOverUi() keeps the answer from when the finger went
// down.
bool Finger::IsOverUi() const { return Gestures::IsOverUi(screen_); }

Ray Finger::GetRay(const Camera* camera) const {
  return GestureCamera::ScreenRay(screen_, GestureCamera::Resolve(camera));
}

Vector3 Finger::GetWorldPosition(float distance, const Camera* camera) const {
  return GestureCamera::ScreenToWorld(screen_, distance, GestureCamera::Resolve(camera));
}

Vector3 Finger::GetLastWorldPosition(float distance, const Camera* camera) const {
  return GestureCamera::ScreenToWorld(last_, distance, GestureCamera::Resolve(camera));
}

Vector3 Finger::GetStartWorldPosition(float distance, const Camera* camera) const {
  return GestureCamera::ScreenToWorld(start_, distance, GestureCamera::Resolve(camera));
}

Vector3 Finger::GetWorldDelta(float distance, const Camera* camera) const {
  // Both points go through the camera as it is now, so a resting finger gives zero even while the
  // camera moves.
  return GetWorldPosition(distance, camera) - GetLastWorldPosition(distance, camera);
}

}  // namespace engine
