#pragma once

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class PhysicsWorld;

// The 3D world's queries: rays, a sphere sweep and overlaps, each on the simulation brought up
// to date with the transforms first. Layer masks pick the colliders' layers; triggers count
// as the query asks (or as the world's default says).
class PhysicsQueries {
 public:
  explicit PhysicsQueries(PhysicsWorld& world) : world_(world) {}
  PhysicsQueries(const PhysicsQueries&) = delete;
  PhysicsQueries& operator=(const PhysicsQueries&) = delete;

  bool Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, int layerMask,
               QueryTriggerInteraction triggers);
  std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                     QueryTriggerInteraction triggers);
  bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit* hit, float maxDistance,
                  int layerMask, QueryTriggerInteraction triggers);
  std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask, QueryTriggerInteraction triggers);
  std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                                    QueryTriggerInteraction triggers);

  bool AcceptsQuery(const Collider* c, int layerMask, bool hitTriggers) const;

 private:
  // Shortens a ray to where it leaves the world's bounds; false when it misses them.
  bool ClampRay(Vector3 origin, Vector3 direction, float& maxDistance) const;
  bool HitsTriggers(QueryTriggerInteraction q) const;

  PhysicsWorld& world_;
};

}  // namespace engine
