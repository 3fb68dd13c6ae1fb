#pragma once

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/PhysicsContacts.h"
#include "engine/physics/PhysicsQueries.h"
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
// transforms that game code moved, steps, writes the dynamic bodies back and records contacts
// (PhysicsContacts); their events go out in Phase::FixedEvents, after the step. Queries are
// PhysicsQueries. Game code uses Physics and the components; this is their back end.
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

  PhysicsQueries& queries() { return queries_; }

  btDiscreteDynamicsWorld& world() { return *world_; }
  float fixedStep() const;

  // The collider a Bullet object (and, inside a body's compound, a child shape) stands for.
  static Collider* ColliderOf(const btCollisionObject* object, const btCollisionShape* shape, int childIndex);

 private:
  struct Impl;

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
  void WakeStatic(Collider* c);
  void SleepStatics();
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
  bool stepFollows_ = false;  // syncing for a step, which updates every box itself
  PhysicsQueries queries_{*this};
  PhysicsContacts contacts_;
  std::vector<Ref<Joint>> broken_;
  Engine::HookId stepHook_ = 0;
  Engine::HookId eventHook_ = 0;
};

}  // namespace engine
