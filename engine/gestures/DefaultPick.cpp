/*
 * Finds the object under a screen point in three separate ways: a 3D raycast, a 2D point test and
 * a UI raycast. Each returns null when it finds nothing, and the layer mask limits all three.
 */
#include "engine/gestures/DefaultPick.h"

#include "engine/core/GameObject.h"
#include "engine/gestures/GestureCamera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/EventSystem.h"

namespace engine {

GameObject* DefaultPick::World3D(Vector2 screenPoint, LayerMask mask, const Camera* camera) {
  RaycastHit hit;
  if (!Physics::Raycast(GestureCamera::ScreenRay(screenPoint, camera), hit, Mathf::Infinity, mask.value) ||
      !hit.collider) {
    return nullptr;
  }
  return hit.collider->gameObject();
}

GameObject* DefaultPick::World2D(Vector2 screenPoint, LayerMask mask, const Camera* camera) {
  const Ray ray = GestureCamera::ScreenRay(screenPoint, camera);
  // A ray nearly parallel to the plane z = 0 has no usable meeting point, and the division below
  // would blow up.
  if (Mathf::Abs(ray.direction.z) < 1e-6f) return nullptr;
  // Solves origin.z + t * direction.z = 0: an origin z of -10 and a direction z of 0.5 give t =
  // 20. A negative t means the plane lies behind the ray's start.
  const float t = -ray.origin.z / ray.direction.z;
  if (t < 0.0f) return nullptr;
  const Vector3 p = ray.GetPoint(t);
  Collider2D* hit = Physics2D::OverlapPoint({p.x, p.y}, mask.value);
  return hit ? hit->gameObject() : nullptr;
}

GameObject* DefaultPick::Ui(Vector2 screenPoint, LayerMask mask) {
  EventSystem* events = EventSystem::current();
  if (!events) return nullptr;
  for (const RaycastResult& hit : events->RaycastAll(screenPoint)) {
    // An object on another layer is passed over and does not block the ones after it.
    if (mask.Contains(hit.gameObject->layer())) return hit.gameObject;
  }
  return nullptr;
}

}  // namespace engine
