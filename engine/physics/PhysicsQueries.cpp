/*
 * Answers ray, sphere sweep and overlap queries against the Bullet world. Each query syncs
 * transforms, runs a Bullet test with a collector callback and turns what the collector kept into
 * results. Filtering happens twice: ProxyMayHit turns away whole objects early, then AcceptsQuery
 * judges the collider that was actually hit. Rays and sweeps are first shortened by ClampRay, and
 * hit fractions refer to that shortened length.
 */
#include "engine/physics/PhysicsQueries.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using namespace physics_detail;

// A collider without state never matches. The layer must lie in 0 to 31 before it is used as a
// shift count; a mask of 5, for example, accepts layers 0 and 2.
bool PhysicsQueries::AcceptsQuery(const Collider* c, int layerMask, bool hitTriggers) const {
  if (!c || !c->alive() || !c->state()) return false;
  if (c->isTrigger() && !hitTriggers) return false;
  int layer = c->gameObject()->layer();
  return layer >= 0 && layer < 32 && (layerMask & (1 << layer)) != 0;
}

bool PhysicsQueries::HitsTriggers(QueryTriggerInteraction q) const {
  if (q == QueryTriggerInteraction::Ignore) return false;
  if (q == QueryTriggerInteraction::Collide) return true;
  // Any other value defers to the world's own setting.
  return world_.queriesHitTriggers;
}

namespace {

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// A coarse test on the whole object. A standalone collider gets its final answer here, but a
// compound passes as soon as it has one solid, because its colliders can differ in layer; the
// collectors check the one that was hit. Objects with any other user index are skipped.
bool ProxyMayHit(const btBroadphaseProxy* proxy, const PhysicsQueries& w, int mask, bool triggers) {
  auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  if (o->getUserIndex() == kStandaloneCollider)
    return w.AcceptsQuery(static_cast<const Collider*>(o->getUserPointer()), mask, triggers);
  if (o->getUserIndex() == kBodyCompound) {
    const BodyState* st = static_cast<const Rigidbody*>(o->getUserPointer())->state();
    return st && !st->solids.empty();
  }
  return false;
}

struct QueryHit {
  Collider* collider;
  // Position along the cast, from 0 at its start to 1 at its end.
  float fraction;
  btVector3 normal;
  btVector3 point;
};

// Keeps one hit per collider, the nearest. Fractions 0.6 and then 0.4 on the same collider leave a
// single entry at 0.4.
void Keep(std::vector<QueryHit>& hits, const QueryHit& h) {
  for (QueryHit& e : hits) {
    if (e.collider == h.collider) {
      if (h.fraction < e.fraction) e = h;
      return;
    }
  }
  hits.push_back(h);
}

struct RayCollector final : btCollisionWorld::RayResultCallback {
  const PhysicsQueries& w;
  int mask;
  bool triggers;
  bool all;
  std::vector<QueryHit> hits;
  RayCollector(const PhysicsQueries& world, int m, bool t, bool a) : w(world), mask(m), triggers(t), all(a) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return ProxyMayHit(proxy, w, mask, triggers); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // The index reported with the shape info is used as the child index for the collider lookup;
    // -1 stands for a hit that carries none.
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = PhysicsWorld::ColliderOf(r.m_collisionObject, nullptr, child);
    // Returning the fraction unchanged keeps the ray's reach, so a rejected collider does not hide
    // those behind it.
    if (!w.AcceptsQuery(c, mask, triggers)) return m_closestHitFraction;
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    QueryHit h{c, r.m_hitFraction, n, btVector3(0, 0, 0)};
    // The closest fraction is left alone here. Lowering it would make Bullet cut the ray short and
    // lose colliders farther along.
    if (all) {
      Keep(hits, h);
      return m_closestHitFraction;
    }
    if (r.m_hitFraction < m_closestHitFraction) {
      m_closestHitFraction = r.m_hitFraction;
      m_collisionObject = r.m_collisionObject;
      hits.assign(1, h);
    }
    return m_closestHitFraction;
  }
};

struct SweepCollector final : btCollisionWorld::ConvexResultCallback {
  const PhysicsQueries& w;
  int mask;
  bool triggers;
  std::vector<QueryHit> hits;
  SweepCollector(const PhysicsQueries& world, int m, bool t) : w(world), mask(m), triggers(t) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return ProxyMayHit(proxy, w, mask, triggers); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = PhysicsWorld::ColliderOf(r.m_hitCollisionObject, nullptr, child);
    if (!w.AcceptsQuery(c, mask, triggers)) return m_closestHitFraction;
    if (r.m_hitFraction < m_closestHitFraction) {
      m_closestHitFraction = r.m_hitFraction;
      btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                       : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      hits.assign(1, QueryHit{c, r.m_hitFraction, n, r.m_hitPointLocal});
    }
    return m_closestHitFraction;
  }
};

struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
  const PhysicsQueries& w;
  const btCollisionObject* probe;
  int mask;
  bool triggers;
  std::vector<Collider*> found;
  OverlapCollector(const PhysicsQueries& world, const btCollisionObject* p, int m, bool t)
      : w(world), probe(p), mask(m), triggers(t) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return ProxyMayHit(proxy, w, mask, triggers); }
  btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int i0,
                           const btCollisionObjectWrapper* w1, int, int i1) override {
    // Bullet may pass the probe as either side, so the other wrapper and the index belonging to it
    // are chosen together.
    bool first = w0->getCollisionObject() == probe;
    const btCollisionObjectWrapper* other = first ? w1 : w0;
    Collider* c = PhysicsWorld::ColliderOf(other->getCollisionObject(), other->getCollisionShape(), first ? i1 : i0);
    // One collider can report several contact points, but it is listed once.
    if (w.AcceptsQuery(c, mask, triggers) && std::find(found.begin(), found.end(), c) == found.end())
      found.push_back(c);
    return 0;
  }
};

RaycastHit MakeHit(const QueryHit& h, Vector3 origin, Vector3 dir, float length) {
  RaycastHit hit;
  hit.distance = h.fraction * length;
  hit.point = origin + dir * hit.distance;
  hit.normal = FromBt(h.normal).normalized();
  hit.collider = h.collider;
  return hit;
}

}  // namespace

// Cuts maxDistance to where the ray leaves the broadphase bounds, widened by 1 on each side. From
// x = 0 along +x with an upper bound of 50, an infinite distance becomes 51, which keeps the end
// point finite. Only the exit is computed, so true does not mean that the ray enters the box.
bool PhysicsQueries::ClampRay(Vector3 origin, Vector3 dir, float& maxDistance) const {
  btVector3 lo, hi;
  world_.world().getBroadphase()->getBroadphaseAabb(lo, hi);
  float tExit = Mathf::Infinity;
  for (int i = 0; i < 3; ++i) {
    float o = origin[i], d = dir[i];
    float mn = lo[i] - 1.0f, mx = hi[i] + 1.0f;
    // Nearly parallel to this pair of planes: dividing by d would be useless, and a ray starting
    // outside them stays outside.
    if (std::fabs(d) < 1e-9f) {
      if (o < mn || o > mx) return false;
      continue;
    }
    float t0 = (mn - o) / d, t1 = (mx - o) / d;
    // The larger value is the exit on this axis, and the smallest exit over the axes is where the
    // ray leaves the box.
    tExit = std::min(tExit, std::max(t0, t1));
  }
  // An exit at or behind the origin means that nothing lies ahead.
  if (!(tExit > 0.0f)) return false;
  maxDistance = std::min(maxDistance, tExit);
  return maxDistance > 0.0f;
}

bool PhysicsQueries::Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers) {
  // Comes before ClampRay and the ray test, since both read the state of the Bullet world.
  world_.SyncTransforms();
  Vector3 dir = direction.normalized();
  float length = maxDistance;
  // A zero direction has to be caught before ClampRay, which would skip all three axes and leave
  // the length uncut.
  if (dir == Vector3::zero() || !ClampRay(origin, dir, length)) return false;
  RayCollector cb(*this, layerMask, HitsTriggers(triggers), false);
  btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
  // Picks Bullet's GJK ray test for convex shapes instead of its default subsimplex one.
  cb.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  world_.world().rayTest(from, to, cb);
  if (cb.hits.empty()) return false;
  // The caller may pass null when only the yes or no matters.
  if (hit) *hit = MakeHit(cb.hits.front(), origin, dir, length);
  return true;
}

std::vector<RaycastHit> PhysicsQueries::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                                 QueryTriggerInteraction triggers) {
  world_.SyncTransforms();
  std::vector<RaycastHit> out;
  Vector3 dir = direction.normalized();
  float length = maxDistance;
  if (dir == Vector3::zero() || !ClampRay(origin, dir, length)) return out;
  RayCollector cb(*this, layerMask, HitsTriggers(triggers), true);
  cb.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  world_.world().rayTest(ToBt(origin), ToBt(origin + dir * length), cb);
  // Bullet does not report hits in order of distance, so they are sorted nearest first.
  std::sort(cb.hits.begin(), cb.hits.end(), [](const QueryHit& a, const QueryHit& b) { return a.fraction < b.fraction; });
  out.reserve(cb.hits.size());
  for (const QueryHit& h : cb.hits) out.push_back(MakeHit(h, origin, dir, length));
  return out;
}

bool PhysicsQueries::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit* hit, float maxDistance,
                              int layerMask, QueryTriggerInteraction triggers) {
  world_.SyncTransforms();
  Vector3 dir = direction.normalized();
  float length = maxDistance;
  if (dir == Vector3::zero() || radius <= 0.0f) return false;
  if (!ClampRay(origin, dir, length)) return false;
  btSphereShape sphere(radius);
  SweepCollector cb(*this, layerMask, HitsTriggers(triggers));
  btTransform from(btQuaternion::getIdentity(), ToBt(origin));
  btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * length));
  world_.world().convexSweepTest(&sphere, from, to, cb, 0.0f);
  if (cb.hits.empty()) return false;
  if (hit) {
    const QueryHit& h = cb.hits.front();
    hit->distance = h.fraction * length;
    // Taken from Bullet rather than computed from the distance, which measures the path of the
    // sphere's centre. With radius 0.5 and distance 3, the centre is 3 units along while the
    // touched point is on the surface, about 0.5 away from it.
    hit->point = FromBt(h.point);
    hit->normal = FromBt(h.normal).normalized();
    hit->collider = h.collider;
  }
  return true;
}

std::vector<Collider*> PhysicsQueries::OverlapSphere(Vector3 center, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) {
  world_.SyncTransforms();
  // A zero or negative radius becomes a tiny sphere, so the query then acts almost as a point
  // test.
  btSphereShape shape(std::max(radius, 1e-4f));
  // The probe is never added to the world. It and its shape need to live only until contactTest
  // returns, as the result holds nothing but collider pointers.
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  OverlapCollector cb(*this, &probe, layerMask, HitsTriggers(triggers));
  world_.world().contactTest(&probe, cb);
  // A member is not moved from implicitly on return, so without std::move the vector would be
  // copied.
  return std::move(cb.found);
}

std::vector<Collider*> PhysicsQueries::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                                int layerMask, QueryTriggerInteraction triggers) {
  world_.SyncTransforms();
  Vector3 h = Abs(halfExtents);
  btBoxShape shape(btVector3(std::max(h.x, 1e-4f), std::max(h.y, 1e-4f), std::max(h.z, 1e-4f)));
  float minHalf = std::min({h.x, h.y, h.z});
  // Bullet takes the margin out of the box's half extents, so it must stay below the smallest one.
  // Half extents (1, 0.02, 1) give a margin of 0.01, while (1, 1, 1) gives 0.04.
  shape.setMargin(std::min(0.04f, std::max(minHalf, 1e-4f) * 0.5f));
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(ToBt(center, orientation));
  OverlapCollector cb(*this, &probe, layerMask, HitsTriggers(triggers));
  world_.world().contactTest(&probe, cb);
  return std::move(cb.found);
}

}  // namespace engine
