/*
 * Declares an engine module that keeps 2D colliders and bodies beside a b2World and holds the
 * tracker and event list for their contacts. Components register and report changes through the
 * public Enable, Disable and Changed calls, while the stepping and delivery calls are split so
 * that events can be sent apart from the step. Box2D is only forward declared here, and further
 * state sits behind Impl.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactPoint2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/RaycastHit2D.h"

class b2World;

namespace engine {

class Collider2D;
class Rigidbody2D;

// Per-engine 2D simulation on Box2D, stepped in the same fixed steps as the 3D world (after it)
// and sending its events in Phase::FixedEvents. Game code uses Physics2D and the components.
class Physics2DWorld final : public EngineModule {
 public:
  explicit Physics2DWorld(Engine& engine);
  // Has to be defined where Impl is complete, because impl_ cannot delete an incomplete type.
  ~Physics2DWorld() override;
  Physics2DWorld(const Physics2DWorld&) = delete;
  Physics2DWorld& operator=(const Physics2DWorld&) = delete;

  static Physics2DWorld& Get();
  static Physics2DWorld* Find();

  Vector2 gravity() const;
  void SetGravity(Vector2 g);
  // Hands out the member itself, not a copy, so edits land in layers_ directly. LayersChanged is a
  // separate call that this accessor does not make.
  LayerCollisionMatrix& layers() { return layers_; }
  void LayersChanged();
  bool queriesHitTriggers = true;

  void Enable(Collider2D* c);
  void Disable(Collider2D* c);
  void ShapeChanged(Collider2D* c);
  void Enable(Rigidbody2D* rb);
  void Disable(Rigidbody2D* rb);
  void BodyChanged(Rigidbody2D* rb);

  void Flush();
  void SyncTransforms();
  void Step(float dt);
  void DispatchEvents();

  RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask);
  std::vector<Collider2D*> OverlapPoint(Vector2 point, int layerMask, bool firstOnly);
  std::vector<Collider2D*> OverlapCircle(Vector2 point, float radius, int layerMask, bool firstOnly);

  bool Accepts(const Collider2D* c, int layerMask) const;
  // Dereferences world_ unchecked. The pointer starts out null, so this may be called only once it
  // has been set.
  b2World& world() { return *world_; }

 private:
  struct Impl;
  using Tracker = ContactTracker<Collider2D, ContactPoint2D, Vector2>;

  void MarkPending(Collider2D* c);
  void ProcessPending();
  void Attach(Collider2D* c);
  void Detach(Collider2D* c);
  void BuildFixtures(Collider2D* c);
  void DestroyFixtures(Collider2D* c);
  Rigidbody2D* FindBody(const Collider2D* c) const;
  void ApplyBody(Rigidbody2D* rb);
  void ApplyMass(Rigidbody2D* rb);
  void SyncBody(Rigidbody2D* rb, float dt);
  void SyncStatic(Collider2D* c);
  void WriteBack();
  void CollectContacts();
  void DropDestroyed();
  void Deliver(ContactPhase phase, Collider2D* self, Collider2D* other, bool trigger,
               std::span<const ContactPoint2D> points);

  Engine& engine_;
  std::unique_ptr<Impl> impl_;
  // A plain pointer: unlike impl_, it releases nothing when the members are destroyed.
  b2World* world_ = nullptr;
  LayerCollisionMatrix layers_;
  std::vector<Collider2D*> colliders_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> pending_;
  Tracker tracker_;
  std::vector<Tracker::Event> events_;
  std::vector<ContactPoint2D> mirrored_;
  Engine::HookId stepHook_ = 0;
  Engine::HookId eventHook_ = 0;
};

}  // namespace engine
