#pragma once

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactPoint.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

class btCollisionObject;
class btCollisionShape;
class btDiscreteDynamicsWorld;
class btRigidBody;

namespace engine {

class Collider;
class Rigidbody;
class Joint;

// Per-engine 3D simulation on Bullet. Each fixed step (Phase::FixedPhysics) it reads the
// transforms that game code moved, steps, writes the dynamic bodies back and records contacts;
// their events go out in Phase::FixedEvents, after the step. Game code uses Physics and the
// components; this is their back end.
class PhysicsWorld final : public EngineModule {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  static PhysicsWorld& Get();
  // The running engine's world when it has one.
  static PhysicsWorld* Find();

  Vector3 gravity() const { return gravity_; }
  void SetGravity(Vector3 g);
  LayerCollisionMatrix& layers() { return layers_; }
  void LayersChanged();
  bool queriesHitTriggers = true;

  // Component notifications.
  void Enable(Collider* c);
  void Disable(Collider* c);
  void ShapeChanged(Collider* c);
  void TriggerChanged(Collider* c);
  void Enable(Rigidbody* rb);
  void Disable(Rigidbody* rb);
  void BodyTypeChanged(Rigidbody* rb);
  void MassChanged(Rigidbody* rb);
  void Enable(Joint* j);
  void Disable(Joint* j);
  void JointChanged(Joint* j);
  void JointBroke(Joint* j);

  // Works out attachments and shapes changed since the last sync.
  void Flush();
  // Brings the simulation up to date with the transforms (queries do it first).
  void SyncTransforms();
  void Step(float dt);
  void DispatchEvents();

  bool Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, int layerMask,
               QueryTriggerInteraction triggers);
  std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                     QueryTriggerInteraction triggers);
  bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit* hit, float maxDistance,
                  int layerMask, QueryTriggerInteraction triggers);
  std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask, QueryTriggerInteraction triggers);
  std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                                    QueryTriggerInteraction triggers);

  btDiscreteDynamicsWorld& world() { return *world_; }
  float fixedStep() const;

  // The collider a Bullet object (and, inside a body's compound, a child shape) stands for.
  static Collider* ColliderOf(const btCollisionObject* object, const btCollisionShape* shape, int childIndex);
  bool AcceptsQuery(const Collider* c, int layerMask, bool hitTriggers) const;

 private:
  struct Impl;
  using Tracker = ContactTracker<Collider, ContactPoint, Vector3>;

  void ProcessPending();
  void DropDestroyed();
  void MarkPending(Collider* c);
  Rigidbody* FindBody(const Collider* c) const;
  void BuildShape(Collider* c);
  void Attach(Collider* c);
  void Detach(Collider* c);
  void AddStandalone(Collider* c);
  void RemoveStandalone(Collider* c);
  void SyncStandalone(Collider* c);
  void MarkBodyDirty(Rigidbody* rb);
  void RebuildDirtyBodies();
  void RebuildBody(Rigidbody* rb);
  void ApplyBodyFlags(Rigidbody* rb);
  void AddBodyToWorld(Rigidbody* rb);
  void RemoveBodyFromWorld(Rigidbody* rb);
  void MarkSubtreePending(Rigidbody* rb);
  void SyncBody(Rigidbody* rb);
  void BuildJoint(Joint* j);
  void DropJoint(Joint* j);
  void WriteBack();
  void CollectContacts();
  void DeliverTrigger(ContactPhase phase, Collider* self, Collider* other);
  void DeliverCollision(ContactPhase phase, Collider* self, const Collision& collision);
  bool ClampRay(Vector3 origin, Vector3 direction, float& maxDistance) const;
  bool HitsTriggers(QueryTriggerInteraction q) const;

  Engine& engine_;
  std::unique_ptr<Impl> impl_;
  btDiscreteDynamicsWorld* world_ = nullptr;
  Vector3 gravity_{0.0f, -9.81f, 0.0f};
  LayerCollisionMatrix layers_;
  std::vector<Collider*> colliders_;  // enabled, in enable order
  std::vector<Rigidbody*> bodies_;
  std::vector<Joint*> joints_;
  std::vector<Collider*> pending_;
  bool anyPending_ = false;
  Tracker tracker_;
  std::vector<Tracker::Event> events_;
  std::vector<ContactPoint> mirrored_;
  std::vector<Ref<Joint>> broken_;
  Engine::HookId stepHook_ = 0;
  Engine::HookId eventHook_ = 0;
};

}  // namespace engine
