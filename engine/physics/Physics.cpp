/*
 * Forwards the static 3D physics calls to the world that PhysicsWorld::Get() returns and keeps no
 * state of its own. Settings go straight to that world, and casts and overlaps go to its queries()
 * object. The convenience forms are reduced first: a Ray is split into origin and direction, a
 * camera point becomes a ray, and a line becomes a unit direction with a length.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace engine {

Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }
void Physics::SetGravity(Vector3 g) { PhysicsWorld::Get().SetGravity(g); }
bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool value) { PhysicsWorld::Get().queriesHitTriggers = value; }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  PhysicsWorld& w = PhysicsWorld::Get();
  // Setting the value a pair already has returns here, so LayersChanged runs only for a real
  // change.
  if (w.layers().Ignores(layer1, layer2) == ignore) return;
  w.layers().Set(layer1, layer2, ignore);
  // Must follow Set, so that whatever reacts to the change reads the new matrix.
  w.LayersChanged();
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  return PhysicsWorld::Get().layers().Ignores(layer1, layer2);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return PhysicsWorld::Get().queries().Raycast(origin, direction, &hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  // The null pointer stands for the hit details, which this form has no place to return.
  return PhysicsWorld::Get().queries().Raycast(origin, direction, nullptr, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  return PhysicsWorld::Get().queries().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

bool Physics::RaycastFromCamera(const Camera& camera, Vector2 screenPoint, RaycastHit& hit, float maxDistance,
                                int layerMask, QueryTriggerInteraction triggers) {
  // A screen point has two coordinates here, so z is filled with zero for the camera's
  // three-component call.
  return Raycast(camera.ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f)), hit, maxDistance, layerMask,
                 triggers);
}

bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask, QueryTriggerInteraction triggers) {
  Vector3 d = end - start;
  float length = d.magnitude();
  // Two equal points give no direction and would divide by zero below; the answer is no hit, and
  // `hit` is left as it was.
  if (length <= 0.0f) return false;
  // The length is also the maximum distance, so the cast ends at `end`. From (0,0,0) to (0,3,4)
  // the length is 5 and the direction (0, 0.6, 0.8).
  return PhysicsWorld::Get().queries().Raycast(start, d / length, &hit, length, layerMask, triggers);
}

bool Physics::Linecast(Vector3 start, Vector3 end, int layerMask, QueryTriggerInteraction triggers) {
  RaycastHit hit;
  // Filled by the other form and then dropped, as the caller wants just yes or no.
  return Linecast(start, end, hit, layerMask, triggers);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction triggers) {
  return PhysicsWorld::Get().queries().SphereCast(origin, radius, direction, &hit, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  return PhysicsWorld::Get().queries().OverlapSphere(center, radius, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
  return PhysicsWorld::Get().queries().OverlapBox(center, halfExtents, orientation, layerMask, triggers);
}

void Physics::SyncTransforms() { PhysicsWorld::Get().SyncTransforms(); }

}  // namespace engine
