/*
 * Keeps a Bullet dynamics world in agreement with the game's transforms, colliders, rigidbodies
 * and joints, and carries the results back. Components register on Enable and queue work;
 * ProcessPending then attaches colliders, rebuilds body shapes and builds joints, in that order,
 * since each stage needs the one before. A fixed step syncs transforms, steps Bullet, writes poses
 * back and gathers broken joints and contacts, which DispatchEvents delivers in its own phase.
 * Triggers and colliders without a body own a collision object, while a body's solid colliders
 * form its shape. Recorded poses, scales, parents and layers let the sync tell what game code has
 * changed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/physics/Collider.h"
#include "engine/physics/IJointBreakHandler.h"
#include "engine/physics/HandlerDelivery.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using namespace physics_detail;

namespace {

// Bullet's solver works with restitution only above this closing speed.
constexpr float kBounceThreshold = 2.0f;
// Solver passes per step: the phone engine's default, enough for stacks of a few bodies.
constexpr int kSolverIterations = 6;

// The world ChildShapesMayTouch asks for its layer matrix. Bullet's hooks are plain global
// function pointers and carry no context, so the world has to be reachable from here.
PhysicsWorld* gActive = nullptr;

// A collider without a rigidbody counts as Static, so the pair rules need no separate case for it.
enum class BodyKind { Static, Kinematic, Dynamic };

BodyKind KindOf(const Rigidbody* rb) {
  if (!rb) return BodyKind::Static;
  return rb->isKinematic() ? BodyKind::Kinematic : BodyKind::Dynamic;
}

// What the pair filter needs to know of one collision object. The defaults describe an invalid
// side, so an early return from Describe makes the filter refuse the pair.
struct Side {
  bool valid = false;
  bool solid = false;
  bool trigger = false;
  int layer = 0;
  const Rigidbody* body = nullptr;
  BodyKind kind = BodyKind::Static;
};

// Finds the component behind a collision object by its user index. If the component's state is
// gone, the side stays invalid.
Side Describe(const btCollisionObject* o) {
  Side s;
  if (o->getUserIndex() == kStandaloneCollider) {
    auto* c = static_cast<Collider*>(o->getUserPointer());
    ColliderState* st = c->state();
    if (!st) return s;
    // Solid here means that there is a shape to meet, so a trigger with its own object is solid as
    // well as trigger.
    s.valid = s.solid = true;
    s.trigger = c->isTrigger();
    s.layer = st->layer;
    s.body = st->body;
  } else if (o->getUserIndex() == kBodyCompound) {
    auto* rb = static_cast<Rigidbody*>(o->getUserPointer());
    BodyState* st = rb->state();
    if (!st) return s;
    s.valid = true;
    s.solid = !st->solids.empty();
    // A direct body has no compound children to filter one by one, so its collider's layer must
    // decide at the broadphase. A compound enters with the body's layer, and ChildShapesMayTouch
    // checks the children's layers.
    s.layer = st->direct ? st->solids.front()->state()->layer : st->layer;
    s.body = rb;
  }
  s.kind = KindOf(s.body);
  return s;
}

// The shape of a body while it has no solid collider. It meets nothing, so its box stays at the
// origin wherever the body goes, and the broadphase never has to move it.
struct ParkedEmptyShape final : btEmptyShape {
  void getAabb(const btTransform&, btVector3& aabbMin, btVector3& aabbMax) const override {
    aabbMin.setZero();
    aabbMax.setZero();
  }
};

bool IsEmpty(const btBroadphaseProxy* p) {
  return static_cast<const btCollisionObject*>(p->m_clientObject)->getCollisionShape()->getShapeType() ==
         EMPTY_SHAPE_PROXYTYPE;
}

// Which pairs the broadphase keeps: never within one body or across ignored layers; triggers
// meet anything but two static colliders; solid pairs need a dynamic body on one side.
struct PairFilter final : btOverlapFilterCallback {
  PhysicsWorld* world = nullptr;
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    // A body with no solid collider (its triggers have objects of their own) meets nothing.
    if (IsEmpty(p0) || IsEmpty(p1)) return false;
    // Bullet asks this when a pair is about to be added, not on every step. A change of layer or
    // body kind therefore needs refreshBroadphaseProxy to be noticed.
    Side a = Describe(static_cast<btCollisionObject*>(p0->m_clientObject));
    Side b = Describe(static_cast<btCollisionObject*>(p1->m_clientObject));
    if (!a.valid || !b.valid || !a.solid || !b.solid) return false;
    if (a.body && a.body == b.body) return false;
    if (world->layers().Ignores(a.layer, b.layer)) return false;
    // A trigger without a body is Static, so it ignores a plain wall but meets a kinematic body. A
    // trigger riding a kinematic body does meet the wall.
    if (a.trigger || b.trigger) return a.kind != BodyKind::Static || b.kind != BodyKind::Static;
    // Two kinematic bodies, or a kinematic body and a wall, make no solid pair, since neither side
    // could be pushed.
    return a.kind == BodyKind::Dynamic || b.kind == BodyKind::Dynamic;
  }
};

// The layer matrix for colliders inside a body's compound, which share one broadphase entry.
bool ChildShapesMayTouch(const btCollisionShape* s0, const btCollisionShape* s1) {
  if (!gActive) return true;
  auto* c0 = static_cast<Collider*>(s0->getUserPointer());
  auto* c1 = static_cast<Collider*>(s1->getUserPointer());
  // Shapes that name no live collider are let through, because there is no layer to test them by.
  if (!c0 || !c1 || !c0->state() || !c1->state()) return true;
  return !gActive->layers().Ignores(c0->state()->layer, c1->state()->layer);
}

// The material of the collider a contact's side stands for; the shape names it in nearly every case.
const PhysicMaterial& MaterialOf(const btCollisionObjectWrapper* w, int childIndex) {
  static const PhysicMaterial kDefault;
  const btCollisionShape* shape = w->getCollisionShape();
  // The shape's user pointer is set in BuildShape. ColliderOf is the slower way, through the
  // object and the child index.
  const Collider* c = shape && shape->getUserPointer()
                          ? static_cast<const Collider*>(shape->getUserPointer())
                          : PhysicsWorld::ColliderOf(w->getCollisionObject(), shape, childIndex);
  return c ? c->material() : kDefault;
}

// Bullet calls this for a new contact point when an object carries CF_CUSTOM_MATERIAL_CALLBACK. It
// replaces the friction and restitution Bullet combined with the values of the two colliders'
// materials.
bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                      const btCollisionObjectWrapper* w1, int, int i1) {
  const PhysicMaterial& m0 = MaterialOf(w0, i0);
  const PhysicMaterial& m1 = MaterialOf(w1, i1);
  cp.m_combinedFriction =
      PhysicMaterial::Combine(m0.dynamicFriction, m0.frictionCombine, m1.dynamicFriction, m1.frictionCombine);
  cp.m_combinedRestitution =
      PhysicMaterial::Combine(m0.bounciness, m0.bounceCombine, m1.bounciness, m1.bounceCombine);
  return true;
}

// Per-step velocity factor d of Bullet's damping, (1 - d)^dt, matching 1 / (1 + drag * dt).
float BulletDamping(float drag, float dt) {
  if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
  // Solving (1 - d)^dt = 1 / (1 + drag * dt) for d gives this. With drag 1 and dt 0.02, 1.02^-50
  // is about 0.372, so d is about 0.628, and 0.372^0.02 is again 1 / 1.02.
  return 1.0f - std::pow(1.0f + drag * dt, -1.0f / dt);
}

// The collider's world frame: the centre passes through the whole transform, while the extra
// rotation is applied in the collider's own axes.
btTransform ColliderFrame(const Collider* c, const Vector3& center, const Quaternion& extra) {
  Transform* t = c->transform();
  return ToBt(t->TransformPoint(center), t->rotation() * extra);
}

// Bullet takes a body's origin to be its centre of mass, so the frame sits at com and not at the
// object's pivot. WriteBack undoes this offset.
btTransform BodyFrame(const Rigidbody* rb, Vector3 com) {
  Transform* t = rb->transform();
  return ToBt(t->TransformPoint(com), t->rotation());
}

// A root's world pose is its local one, read without building its matrix (the same values).
Vector3 WorldPosition(const Transform* t) { return t->parent() ? t->position() : t->localPosition(); }
Quaternion WorldRotation(const Transform* t) { return t->parent() ? t->rotation() : t->localRotation(); }

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Compares the origin and each basis row by squared distance. The tolerance keeps rounding in the
// frame products from passing for a moved collider.
bool NearlySame(const btTransform& a, const btTransform& b) {
  constexpr float kTol = 1e-5f;
  if ((a.getOrigin() - b.getOrigin()).length2() > kTol * kTol) return false;
  for (int i = 0; i < 3; ++i) {
    if ((a.getBasis()[i] - b.getBasis()[i]).length2() > kTol * kTol) return false;
  }
  return true;
}


}  // namespace

// Member order matters: the world is built from pointers to the config, dispatcher, broadphase and
// solver. They are declared first and so outlive it on destruction.
struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  PairFilter filter;
  std::vector<std::unique_ptr<btCollisionShape>> retired;  // shapes a compound may still name
  std::vector<Rigidbody*> dirtyBodies;
  std::vector<Collider*> wokenStatics;  // static colliders awake for the next step
  std::vector<std::pair<int, Rigidbody*>> writeOrder;
  HandlerCache<IJointBreakHandler> breakHandlers;
};

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {
  world_ = &impl_->world;
  impl_->filter.world = this;
  // The filter must be in place before the first object is added, because pairs already in the
  // cache are not put to it again.
  world_->getPairCache()->setOverlapFilterCallback(&impl_->filter);
  world_->setGravity(ToBt(gravity_));
  world_->getSolverInfo().m_restitutionVelocityThreshold = kBounceThreshold;
  world_->getSolverInfo().m_numIterations = kSolverIterations;
  // These three callbacks are globals of Bullet, shared by every world in the process.
  gContactAddedCallback = &CombineMaterials;
  gCompoundChildShapePairCallback = &ChildShapesMayTouch;
  gCompoundCompoundChildShapePairCallback = &ChildShapesMayTouch;
  gActive = this;
  // The step length is read each time the hook runs, so a change of fixedDeltaTime takes effect at
  // the next step.
  stepHook_ = engine_.AddHook(Phase::FixedPhysics, [this] { Step(fixedStep()); }, 100);
  eventHook_ = engine_.AddHook(Phase::FixedEvents, [this] { DispatchEvents(); });
}

PhysicsWorld::~PhysicsWorld() {
  // Both hooks capture this, so they must go before the world does.
  engine_.RemoveHook(stepHook_);
  engine_.RemoveHook(eventHook_);
  // Another world may have become the active one since, and it must keep its place.
  if (gActive == this) gActive = nullptr;
}

PhysicsWorld& PhysicsWorld::Get() { return Engine::current().Module<PhysicsWorld>(); }

// Gives null when there is no current engine or it has no physics world, for callers that may run
// without one.
PhysicsWorld* PhysicsWorld::Find() {
  Engine* e = Engine::currentOrNull();
  return e ? e->FindModule<PhysicsWorld>() : nullptr;
}

float PhysicsWorld::fixedStep() const { return engine_.time().fixedDeltaTime; }

void PhysicsWorld::SetGravity(Vector3 g) {
  gravity_ = g;
  world_->setGravity(ToBt(g));
  for (Rigidbody* rb : bodies_) {
    if (!rb->isKinematic()) rb->state()->body->activate(true);
  }
}

void PhysicsWorld::LayersChanged() {
  btCollisionObjectArray& objects = world_->getCollisionObjectArray();
  // Refreshing an object's proxy drops its pairs and makes them anew, which puts each of them to
  // PairFilter under the changed layer matrix.
  for (int i = 0; i < objects.size(); ++i) world_->refreshBroadphaseProxy(objects[i]);
  // Their pairs are made anew: the static ones look again at the bodies asleep on them.
  for (Collider* c : colliders_) {
    if (c->state()->inWorld) WakeStatic(c);
  }
}

// ---- colliders --------------------------------------------------------------------------

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, const btCollisionShape* shape, int childIndex) {
  // Each collider's shape points back to its collider, which settles most cases without looking at
  // the object.
  if (shape && shape->getUserPointer()) return static_cast<Collider*>(shape->getUserPointer());
  if (!object) return nullptr;
  if (object->getUserIndex() == kStandaloneCollider) return static_cast<Collider*>(object->getUserPointer());
  if (object->getUserIndex() == kBodyCompound) {
    BodyState* st = static_cast<Rigidbody*>(object->getUserPointer())->state();
    if (!st) return nullptr;
    // With a single solid collider the answer does not depend on childIndex, which need not be
    // valid when the body uses that collider's shape directly.
    if (st->solids.size() == 1) return st->solids.front();
    // solids is kept in child order by RebuildBody, so the compound's child index is also the
    // index here.
    if (childIndex >= 0 && childIndex < static_cast<int>(st->solids.size())) return st->solids[childIndex];
  }
  return nullptr;
}

// Registers the collider and queues it. Its shape and its place in the world come later, when
// ProcessPending calls Attach.
void PhysicsWorld::Enable(Collider* c) {
  ColliderState& st = c->state_.Ensure();
  st.layer = c->gameObject()->layer();
  st.parent = c->transform()->parent();
  st.shapeDirty = true;
  colliders_.push_back(c);
  st.pending = true;
  pending_.push_back(c);
  anyPending_ = true;
}

void PhysicsWorld::Disable(Collider* c) {
  ColliderState* st = c->state();
  if (!st) return;
  // Takes the collider out of the world or off its body first, while its shape and state still
  // exist.
  Detach(c);
  contacts_.Forget(c);
  std::erase(colliders_, c);
  std::erase(pending_, c);
  // The body's old compound still points at this collider's shape. It has to be replaced before
  // the state, which owns the shape, is reset below.
  RebuildDirtyBodies();
  c->state_.Reset();
}

void PhysicsWorld::ShapeChanged(Collider* c) {
  ColliderState* st = c->state();
  if (!st) return;
  st->shapeDirty = true;
  MarkPending(c);
}

// Solid colliders live in a body's shape and triggers in objects of their own, so a switch means
// attaching the collider again.
void PhysicsWorld::TriggerChanged(Collider* c) {
  if (c->state()) MarkPending(c);
}

void PhysicsWorld::MarkPending(Collider* c) {
  ColliderState* st = c->state();
  // The pending flag keeps a collider from being queued twice. A collider without state is not
  // enabled and is left alone.
  if (!st || st->pending) return;
  st->pending = true;
  pending_.push_back(c);
  anyPending_ = true;
}

// Walks up from the collider's own object to the nearest rigidbody. One without state is passed
// over, so the collider can belong to an enabled body further up.
Rigidbody* PhysicsWorld::FindBody(const Collider* c) const {
  for (Transform* t = c->transform(); t; t = t->parent()) {
    Rigidbody* rb = t->gameObject()->GetComponent<Rigidbody>();
    if (rb && rb->state()) return rb;
  }
  return nullptr;
}

void PhysicsWorld::BuildShape(Collider* c) {
  ColliderState& st = *c->state();
  Vector3 scale = c->transform()->lossyScale();
  // The old shape is set aside, not freed, because a body's compound may point at it until
  // RebuildDirtyBodies has run.
  if (st.shape) impl_->retired.push_back(std::move(st.shape));
  // Shapes are built from the size of the scale without its sign, so -2 and 2 give the same shape.
  // builtScale keeps the sign, to compare exactly with lossyScale later.
  st.shape = c->CreateShape(Abs(scale));
  st.shape->setUserPointer(c);
  st.builtScale = scale;
  st.shapeDirty = false;
}

void PhysicsWorld::Detach(Collider* c) {
  ColliderState& st = *c->state();
  if (st.inWorld) RemoveStandalone(c);
  if (st.body) {
    BodyState& bs = *st.body->state();
    // The trigger flag may have changed since the collider was attached, so it cannot tell by
    // itself which list holds it. A former trigger is recognised by its childIndex of -1, and
    // solids is searched in either case.
    if (c->isTrigger() || st.childIndex < 0) std::erase(bs.triggers, c);
    // The compound has to be rebuilt only if the collider was one of its solid children.
    if (std::erase(bs.solids, c) > 0) MarkBodyDirty(st.body);
    st.body = nullptr;
  }
  st.childIndex = -1;
}

void PhysicsWorld::Attach(Collider* c) {
  ColliderState& st = *c->state();
  st.pending = false;
  // Runs before BuildShape, so a collision object of its own is gone before the shape it uses is
  // replaced.
  Detach(c);
  if (!st.shape || st.shapeDirty) BuildShape(c);
  st.parent = c->transform()->parent();
  st.layer = c->gameObject()->layer();
  Rigidbody* rb = FindBody(c);
  st.body = rb;
  // There are three cases: no body gives a static object, a trigger on a body gets an object that
  // follows it, and a solid collider joins the body's shape. The last gets its childIndex when the
  // body is rebuilt.
  if (!rb) {
    AddStandalone(c);
  } else if (c->isTrigger()) {
    rb->state()->triggers.push_back(c);
    AddStandalone(c);
  } else {
    rb->state()->solids.push_back(c);
    MarkBodyDirty(rb);
  }
}

void PhysicsWorld::AddStandalone(Collider* c) {
  ColliderState& st = *c->state();
  st.object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *st.object;
  o.setCollisionShape(st.shape.get());
  o.setUserIndex(kStandaloneCollider);
  o.setUserPointer(c);
  // Without this flag Bullet would not call CombineMaterials for the object's contacts.
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (c->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  // A trigger on a body moves with it and is therefore kinematic. Anything else that comes here
  // has no body and is static.
  flags |= st.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  o.setCollisionFlags(flags);
  // Bullet skips a pair when both sides are inactive, so a trigger is kept awake to go on noticing
  // bodies that sleep inside it.
  if (st.body || c->isTrigger()) o.setActivationState(DISABLE_DEACTIVATION);
  o.setWorldTransform(ColliderFrame(c, c->shapeCenter(), c->shapeRotation()));
  Transform* t = c->transform();
  // Records the pose just used, so the next sync does not take the new object for a moved one.
  st.pose = {t->position(), t->rotation(), true};
  // The groups are left wide open, since the pair cache asks the overlap callback, PairFilter, in
  // place of comparing them.
  world_->addCollisionObject(&o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  st.inWorld = true;
  WakeStatic(c);
}

// A static solid collider sleeps, as Bullet's static bodies do, so that the bodies asleep on it
// are not tested against it every step. It is awake for the step after it came or moved, to
// meet sleeping bodies in its way.
void PhysicsWorld::WakeStatic(Collider* c) {
  ColliderState& st = *c->state();
  if (st.body || c->isTrigger() || !st.object) return;
  // A sleeping object cannot be listed, as SleepStatics clears the list when it puts them to
  // sleep. A new object starts out active and takes the other branch, where the search prevents a
  // second entry.
  if (st.object->getActivationState() == ISLAND_SLEEPING) {
    st.object->setActivationState(ACTIVE_TAG);
    impl_->wokenStatics.push_back(c);
  } else if (std::find(impl_->wokenStatics.begin(), impl_->wokenStatics.end(), c) == impl_->wokenStatics.end()) {
    impl_->wokenStatics.push_back(c);
  }
}

// Ends the one waking step. Each listed collider must still have its object, which is why
// RemoveStandalone takes it off the list.
void PhysicsWorld::SleepStatics() {
  for (Collider* c : impl_->wokenStatics) c->state()->object->setActivationState(ISLAND_SLEEPING);
  impl_->wokenStatics.clear();
}

void PhysicsWorld::RemoveStandalone(Collider* c) {
  ColliderState& st = *c->state();
  std::erase(impl_->wokenStatics, c);
  // Bullet holds a plain pointer to the object, so it leaves the world before it is freed.
  world_->removeCollisionObject(st.object.get());
  st.object.reset();
  st.inWorld = false;
}

// Brings one standalone collider up to date. A changed parent or shape is queued for Attach, while
// a changed layer or pose is handled in place.
void PhysicsWorld::SyncStandalone(Collider* c) {
  ColliderState& st = *c->state();
  Transform* t = c->transform();
  // Under another parent the collider may belong to a different body, which Attach works out.
  if (t->parent() != st.parent) {
    MarkPending(c);
    return;
  }
  int layer = c->gameObject()->layer();
  if (layer != st.layer) {
    st.layer = layer;
    world_->refreshBroadphaseProxy(st.object.get());
  }
  Vector3 scale = t->lossyScale();
  if (!(scale.x == st.builtScale.x && scale.y == st.builtScale.y && scale.z == st.builtScale.z) ||
      c->shapeOutdated()) {
    st.shapeDirty = true;
    MarkPending(c);
    return;
  }
  Vector3 p = t->position();
  Quaternion q = t->rotation();
  if (st.pose.Same(p, q)) return;
  st.object->setWorldTransform(ColliderFrame(c, c->shapeCenter(), c->shapeRotation()));
  // Outside a step nothing else would refresh the box, and queries would look for the collider in
  // its old place.
  if (!stepFollows_) world_->updateSingleAabb(st.object.get());
  st.pose = {p, q, true};
  WakeStatic(c);
}

// ---- bodies ------------------------------------------------------------------------------

void PhysicsWorld::Enable(Rigidbody* rb) {
  BodyState& st = rb->state_.Ensure();
  Transform* t = rb->transform();
  st.layer = rb->gameObject()->layer();
  st.parent = t->parent();
  // An automatic centre starts at zero; RebuildBody works it out once the colliders are attached.
  st.com = rb->autoCenterOfMass_ ? Vector3::zero() : rb->centerOfMass_;
  st.compound = std::make_unique<btCompoundShape>();
  st.empty = std::make_unique<ParkedEmptyShape>();
  // The inertia here is a placeholder that ApplyBodyFlags replaces, and the empty shape serves
  // until the first rebuild.
  btRigidBody::btRigidBodyConstructionInfo info(rb->mass_, nullptr, st.empty.get(), btVector3(1, 1, 1));
  st.body = std::make_unique<btRigidBody>(info);
  st.body->setUserIndex(kBodyCompound);
  st.body->setUserPointer(rb);
  st.body->setSleepingThresholds(0.1f, 0.1f);
  btTransform frame = BodyFrame(rb, st.com);
  st.body->setCenterOfMassTransform(frame);
  st.pose = {t->position(), t->rotation(), true};
  st.scale = t->lossyScale();
  bodies_.push_back(rb);
  // Goes before AddBodyToWorld, because Bullet looks at the body's static and kinematic flags when
  // it is added.
  ApplyBodyFlags(rb);
  if (!rb->isKinematic()) {
    // Restores the velocities that Disable saved, so a dynamic body carries on at its earlier
    // speed.
    st.body->setLinearVelocity(ToBt(rb->velocity_));
    st.body->setAngularVelocity(ToBt(rb->angularVelocity_));
  }
  AddBodyToWorld(rb);
  // Colliders below this object may stand alone or belong to a body higher up. They look for their
  // nearest body again.
  MarkSubtreePending(rb);
  MarkBodyDirty(rb);
}

void PhysicsWorld::Disable(Rigidbody* rb) {
  BodyState* st = rb->state();
  if (!st) return;
  // A copy is needed, because DropJoint erases the joint from the list being walked.
  std::vector<Joint*> joints = st->joints;
  for (Joint* j : joints) DropJoint(j);
  if (!rb->isKinematic()) {
    rb->velocity_ = FromBt(st->body->getLinearVelocity());
    rb->angularVelocity_ = FromBt(st->body->getAngularVelocity());
  }
  if (!rb->autoCenterOfMass_) rb->centerOfMass_ = st->com;
  RemoveBodyFromWorld(rb);
  // Clears the links to this body by hand, as its state is about to go. The queued colliders then
  // find another body above or become static.
  for (Collider* c : st->solids) {
    c->state()->body = nullptr;
    c->state()->childIndex = -1;
    MarkPending(c);
  }
  for (Collider* c : st->triggers) MarkPending(c);  // detached from the body when it is worked out again
  for (Collider* c : st->triggers) {
    ColliderState& cs = *c->state();
    if (cs.inWorld) RemoveStandalone(c);
    // Cleared so that the later Detach does not reach for the state of a body that has none.
    cs.body = nullptr;
  }
  std::erase(bodies_, rb);
  std::erase(impl_->dirtyBodies, rb);
  rb->state_.Reset();
}

void PhysicsWorld::MarkSubtreePending(Rigidbody* rb) {
  for (Collider* c : rb->GetComponentsInChildren<Collider>()) MarkPending(c);
}

void PhysicsWorld::MarkBodyDirty(Rigidbody* rb) {
  BodyState& st = *rb->state();
  // compoundDirty starts out true, so the flag alone does not prove that the body is queued; the
  // list has to be searched as well.
  if (st.compoundDirty && std::find(impl_->dirtyBodies.begin(), impl_->dirtyBodies.end(), rb) != impl_->dirtyBodies.end())
    return;
  st.compoundDirty = true;
  impl_->dirtyBodies.push_back(rb);
  anyPending_ = true;
}

void PhysicsWorld::RebuildDirtyBodies() {
  std::vector<Rigidbody*> dirty;
  // The list is taken over first, so a body marked during the rebuild lands in a fresh list and
  // does not disturb this loop.
  dirty.swap(impl_->dirtyBodies);
  for (Rigidbody* rb : dirty) {
    if (rb->state() && rb->state()->compoundDirty) RebuildBody(rb);
  }
  // The rebuilt compounds name the new shapes by now, so the old ones can be freed.
  impl_->retired.clear();
}

void PhysicsWorld::AddBodyToWorld(Rigidbody* rb) {
  BodyState& st = *rb->state();
  if (st.inWorld) return;
  world_->addRigidBody(st.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  st.inWorld = true;
}

void PhysicsWorld::RemoveBodyFromWorld(Rigidbody* rb) {
  BodyState& st = *rb->state();
  if (!st.inWorld) return;
  world_->removeRigidBody(st.body.get());
  st.inWorld = false;
}

void PhysicsWorld::RebuildBody(Rigidbody* rb) {
  BodyState& st = *rb->state();
  st.compoundDirty = false;
  bool wasIn = st.inWorld;
  // The body leaves the world while its shape changes. Adding it back gives it a new proxy and new
  // pairs that fit the new shape.
  RemoveBodyFromWorld(rb);

  Vector3 oldCom = st.com;
  // The automatic centre is the mean of the colliders' centres, weighted by scaled volume, in the
  // body's object space. Volumes 1 at x = 0 and 3 at x = 4 give (0 + 12) / 4 = 3.
  if (rb->autoCenterOfMass_) {
    Vector3 sum;
    float weight = 0.0f;
    for (Collider* c : st.solids) {
      Vector3 s = Abs(c->transform()->lossyScale());
      float w = c->localVolume() * s.x * s.y * s.z;
      sum += rb->transform()->InverseTransformPoint(c->transform()->TransformPoint(c->shapeCenter())) * w;
      weight += w;
    }
    // Without any volume the centre falls back to the object's pivot, which also avoids a division
    // by zero.
    st.com = weight > 0.0f ? sum / weight : Vector3::zero();
  } else {
    st.com = rb->centerOfMass_;
  }

  btTransform frame = st.body->getWorldTransform();
  // The Bullet frame sits at the centre of mass. When that centre moves, the frame has to move
  // with it for the object itself to stay in place.
  if (!(oldCom == st.com) || st.solids.empty()) {
    Transform* t = rb->transform();
    frame = ToBt(t->TransformPoint(st.com), FromBt(frame.getRotation()));
    st.body->setCenterOfMassTransform(frame);
  }
  btTransform inverse = frame.inverse();
  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(st.solids.size()));
  for (std::size_t i = 0; i < st.solids.size(); ++i) {
    Collider* c = st.solids[i];
    ColliderState& cs = *c->state();
    // The index must equal the position in solids, since ColliderOf and updateChildTransform both
    // count on it.
    cs.childIndex = static_cast<int>(i);
    cs.relative = inverse * ColliderFrame(c, c->shapeCenter(), c->shapeRotation());
    compound->addChildShape(cs.relative, cs.shape.get());
  }
  // A lone collider at the body's frame is the body's shape itself: no compound to go through.
  btCollisionShape* shape = compound.get();
  st.direct = st.solids.size() == 1 && NearlySame(st.solids.front()->state()->relative, btTransform::getIdentity());
  if (st.solids.empty()) shape = st.empty.get();
  if (st.direct) shape = st.solids.front()->state()->shape.get();
  // The body is given its new shape before the old compound is released on the next line.
  st.body->setCollisionShape(shape);
  st.compound = std::move(compound);
  // Inertia depends on the shape and on st.direct, so it is worked out again after both are set.
  ApplyBodyFlags(rb);
  if (wasIn) AddBodyToWorld(rb);
  // Joint frames are stored relative to the centre of mass and are stale once it moves. Dropping
  // the joints lets ProcessPending build them again, which it does after the bodies.
  if (!(oldCom == st.com)) {
    std::vector<Joint*> joints = st.joints;
    for (Joint* j : joints) DropJoint(j);
  }
}

void PhysicsWorld::ApplyBodyFlags(Rigidbody* rb) {
  BodyState& st = *rb->state();
  btRigidBody& b = *st.body;
  int flags = b.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (rb->isKinematic()) {
    b.setMassProps(0.0f, btVector3(0, 0, 0));
    // setMassProps with zero mass marks the body static, so the flags are written after it to make
    // the body kinematic instead.
    b.setCollisionFlags((flags | btCollisionObject::CF_KINEMATIC_OBJECT) & ~btCollisionObject::CF_STATIC_OBJECT);
    b.setLinearVelocity(btVector3(0, 0, 0));
    b.setAngularVelocity(btVector3(0, 0, 0));
    b.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    // Bullet reads a mass of zero as immovable, so a dynamic body keeps at least a tiny mass.
    float mass = std::max(rb->mass_, 1e-7f);
    // Stands in for a body without solid colliders, which still needs some resistance to turning:
    // a mass of 2 gives 0.2 about each axis.
    btVector3 inertia(0.1f * mass, 0.1f * mass, 0.1f * mass);
    if (st.direct) {
      st.solids.front()->state()->shape->calculateLocalInertia(mass, inertia);
    } else if (!st.solids.empty()) {
      st.compound->calculateLocalInertia(mass, inertia);
    }
    b.setCollisionFlags(flags & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT));
    b.setMassProps(mass, inertia);
    b.updateInertiaTensor();
    // A body that was kinematic starts awake; any other keeps its sleep state.
    if (b.getActivationState() == DISABLE_DEACTIVATION) {
      // Forced, because setActivationState does not take effect on an object in
      // DISABLE_DEACTIVATION.
      b.forceActivationState(ACTIVE_TAG);
      b.setDeactivationTime(0.0f);
    }
  }
  // Bullet turns gravity into a force using the body's mass, so this follows setMassProps. The
  // flag keeps the world from putting its own gravity on a body that wants none.
  if (rb->useGravity_) {
    b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    b.setGravity(ToBt(gravity_));
  } else {
    b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.setGravity(btVector3(0, 0, 0));
  }
  float dt = fixedStep();
  b.setDamping(BulletDamping(rb->drag_, dt), BulletDamping(rb->angularDrag_, dt));
  // The damping holds for this step length alone. Step compares it with its dt and applies the
  // flags again when they differ.
  st.dampingStep = dt;
  RigidbodyConstraints k = rb->constraints_;
  // A frozen axis gets the factor 0, which cancels any change of velocity along or about it.
  auto free = [k](RigidbodyConstraints f) { return HasFlag(k, f) ? 0.0f : 1.0f; };
  b.setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                              free(RigidbodyConstraints::FreezePositionZ)));
  b.setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
                               free(RigidbodyConstraints::FreezeRotationZ)));
}

void PhysicsWorld::BodyTypeChanged(Rigidbody* rb) {
  BodyState* st = rb->state();
  if (!st) return;
  bool wasIn = st->inWorld;
  // Bullet sorts bodies by their flags as they are added, so the body is out of the world while
  // its kind changes.
  RemoveBodyFromWorld(rb);
  ApplyBodyFlags(rb);
  // Its triggers follow the body's kind in the pair rules.
  for (Collider* c : st->triggers) {
    if (c->state()->inWorld) world_->refreshBroadphaseProxy(c->state()->object.get());
  }
  if (wasIn) AddBodyToWorld(rb);
  for (Collider* c : st->solids) {
    // Such a collider makes a different shape for another kind of body, so its shape is rebuilt at
    // the next sync.
    if (c->dependsOnBodyType()) ShapeChanged(c);
  }
  // Kinematic bodies start from their transform, not from an old interpolation pose.
  st->body->setInterpolationWorldTransform(st->body->getWorldTransform());
}

void PhysicsWorld::MassChanged(Rigidbody* rb) {
  BodyState* st = rb->state();
  if (!st) return;
  // An automatic centre depends on volumes and not on mass, so it counts as stale only when it is
  // not finite. A set centre is stale once it differs from the resolved one.
  bool comStale = rb->autoCenterOfMass_ ? !std::isfinite(st->com.x) : !(st->com == rb->centerOfMass_);
  if (comStale) {
    // A new centre shifts every child's relative frame, which takes a full rebuild; otherwise
    // refreshing mass and flags is enough.
    MarkBodyDirty(rb);
  } else {
    ApplyBodyFlags(rb);
  }
}

void PhysicsWorld::SyncBody(Rigidbody* rb) {
  BodyState& st = *rb->state();
  btRigidBody& b = *st.body;
  Transform* t = rb->transform();
  int layer = rb->gameObject()->layer();
  if (layer != st.layer) {
    st.layer = layer;
    if (st.inWorld) world_->refreshBroadphaseProxy(&b);
  }
  st.parent = t->parent();
  Vector3 p = WorldPosition(t);
  Quaternion q = WorldRotation(t);
  // The pose was last recorded by a sync or by WriteBack, so a difference means that something
  // else moved the object.
  bool moved = !st.pose.Same(p, q);
  if (st.hasMovePosition || st.hasMoveRotation) {
    // Carries out a requested move through the transform. If just one half was asked for, the
    // other keeps its current value.
    t->SetPositionAndRotation(st.hasMovePosition ? st.movePosition : p, st.hasMoveRotation ? st.moveRotation : q);
    st.hasMovePosition = st.hasMoveRotation = false;
    // Read back, since the transform may return slightly different values from those written and
    // the pose comparison is exact.
    p = t->position();
    q = t->rotation();
    moved = true;
  }
  if (moved) {
    btTransform frame = BodyFrame(rb, st.com);
    if (rb->isKinematic()) {
      // The interpolation pose stays at the old place, and Bullet derives the body's velocity from
      // the difference. That is how a moving kinematic body pushes others.
      b.setWorldTransform(frame);
    } else {
      // This also moves the interpolation pose, so a teleport does not count as motion. Waking the
      // body lets it react to its new surroundings.
      b.setCenterOfMassTransform(frame);
      b.activate(true);
    }
    if (st.inWorld && !stepFollows_) world_->updateSingleAabb(&b);
    st.pose = {p, q, true};
  }
  bool childMoved = false;
  for (Collider* c : st.solids) {
    ColliderState& cs = *c->state();
    Transform* ct = c->transform();
    if (ct->parent() != cs.parent) {
      // This just queues the collider. The solids list being walked changes later, in Attach.
      MarkPending(c);
      continue;
    }
    int childLayer = c->gameObject()->layer();
    if (childLayer != cs.layer) {
      cs.layer = childLayer;
      // A direct body takes its broadphase layer from this collider. For a compound the stored
      // layer is enough, as ChildShapesMayTouch reads it from there.
      if (st.direct && st.inWorld) world_->refreshBroadphaseProxy(&b);
    }
    Vector3 s = ct->lossyScale();
    if (!(s.x == cs.builtScale.x && s.y == cs.builtScale.y && s.z == cs.builtScale.z) || c->shapeOutdated()) {
      cs.shapeDirty = true;
      MarkPending(c);
      continue;
    }
    // A collider on the body's own object moves with it, so its relative frame cannot drift.
    if (c->gameObject() == rb->gameObject()) continue;
    btTransform rel = b.getWorldTransform().inverse() * ColliderFrame(c, c->shapeCenter(), c->shapeRotation());
    if (!NearlySame(rel, cs.relative)) {
      cs.relative = rel;
      if (st.direct) {
        // Off the body's frame, the collider can no longer serve as the body's shape itself. The
        // rebuild puts it in a compound.
        MarkBodyDirty(rb);
        continue;
      }
      // The last argument puts off the compound's bounds, which are worked out once after the loop
      // however many children moved.
      st.compound->updateChildTransform(cs.childIndex, rel, false);
      childMoved = true;
    }
  }
  if (childMoved) {
    st.compound->recalculateLocalAabb();
    if (st.inWorld && !stepFollows_) world_->updateSingleAabb(&b);
  }
}

// ---- joints ------------------------------------------------------------------------------

void PhysicsWorld::Enable(Joint* j) {
  if (!j->inList_) {
    joints_.push_back(j);
    j->inList_ = true;
  }
  anyPending_ = true;
}

void PhysicsWorld::Disable(Joint* j) {
  DropJoint(j);
  std::erase(joints_, j);
  j->inList_ = false;
}

// Drops the constraint so that the next ProcessPending builds it from the changed settings.
void PhysicsWorld::JointChanged(Joint* j) {
  if (!j->inList_) return;
  DropJoint(j);
  anyPending_ = true;
}

void PhysicsWorld::JointBroke(Joint* j) {
  // The broken mark lets a joint be reported once and keeps BuildJoint from bringing it back.
  if (j->broken_) return;
  DropJoint(j);
  j->broken_ = true;
  // Held as a Ref, since the joint may be destroyed before DispatchEvents gets to it.
  broken_.push_back(Ref<Joint>(j));
}

void PhysicsWorld::BuildJoint(Joint* j) {
  if (j->broken_) return;
  Rigidbody* own = j->GetComponent<Rigidbody>();
  // Returning here leaves built_ false, so the next ProcessPending tries again, by which time the
  // body may be enabled.
  if (!own || !own->state()) return;
  Rigidbody* other = j->connectedBody();
  if (other && !other->state()) return;
  if (other == own) return;
  btRigidBody& a = *own->state()->body;
  // A joint without a connected body is tied to the world through Bullet's shared fixed body.
  btRigidBody& b = other ? *other->state()->body : btTypedConstraint::getFixedBody();

  Transform* t = j->transform();
  Vector3 anchor = t->TransformPoint(j->anchor_);
  Vector3 x = t->TransformDirection(j->axis_).normalized();
  if (x == Vector3::zero()) x = Vector3::right();
  Vector3 y = t->TransformDirection(j->secondaryAxis());
  // Takes away the part of the secondary axis that lies along x, leaving y at right angles to it.
  y = (y - x * Vector3::Dot(x, y)).normalized();
  if (y == Vector3::zero()) {
    // The secondary axis was zero or parallel to x, so another direction is needed. Up serves
    // unless x lies along it, which makes the cross product vanish; then forward does.
    y = Vector3::Cross(x, Vector3::up());
    if (y.sqrMagnitude() < 1e-6f) y = Vector3::Cross(x, Vector3::forward());
    y = y.normalized();
  }
  Vector3 z = Vector3::Cross(x, y);
  // The constructor reads row by row, so x, y and z become the columns of the joint's rotation.
  btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
  Vector3 connected;
  if (j->autoConfigureConnectedAnchor_) {
    connected = anchor;
    // The worked-out anchor is stored in the connected body's space, or in world space without
    // one, just as the other branch reads it.
    j->connectedAnchor_ = other ? other->transform()->InverseTransformPoint(anchor) : anchor;
  } else {
    connected = other ? other->transform()->TransformPoint(j->connectedAnchor_) : j->connectedAnchor_;
  }
  // Both frames share the same world basis, so the pose in which the joint is built is its rest
  // pose.
  btTransform frameA = a.getWorldTransform().inverse() * btTransform(basis, ToBt(anchor));
  btTransform frameB = b.getWorldTransform().inverse() * btTransform(basis, ToBt(connected));
  std::unique_ptr<btTypedConstraint> c = j->CreateConstraint(a, b, frameA, frameB);
  if (c) {
    float limit = std::min(j->breakForce_, j->breakTorque_);
    // Bullet has a single threshold and measures impulse, so the lower limit is multiplied by the
    // step: 500 at 0.02 s gives 10. With both limits infinite the joint does not break.
    if (std::isfinite(limit)) c->setBreakingImpulseThreshold(limit * fixedStep());
    world_->addConstraint(c.get(), !j->enableCollision_);
  }
  j->constraint_.Set(std::move(c));
  // Set even when no constraint was made, so that the attempt is not repeated on every pass.
  j->built_ = true;
  own->state()->joints.push_back(j);
  if (other) other->state()->joints.push_back(j);
}

void PhysicsWorld::DropJoint(Joint* j) {
  if (!j->built_) return;
  // The world points at the constraint, so it is removed there before being freed.
  if (btTypedConstraint* c = j->constraint()) world_->removeConstraint(c);
  j->constraint_.Reset();
  j->built_ = false;
  // Searches every body, because connectedBody may name a different one now than when the joint
  // was built.
  for (Rigidbody* rb : bodies_) std::erase(rb->state()->joints, j);
  anyPending_ = true;
}

// ---- stepping ----------------------------------------------------------------------------

void PhysicsWorld::ProcessPending() {
  anyPending_ = false;
  // Walks by index, which stays valid if a collider is queued while another is being attached.
  for (std::size_t i = 0; i < pending_.size(); ++i) Attach(pending_[i]);
  pending_.clear();
  RebuildDirtyBodies();
  // Joint frames are taken from the bodies' centres of mass, so joints come after the rebuild.
  // Joints dropped by the rebuild are built again here too.
  for (Joint* j : joints_) {
    if (!j->built_) BuildJoint(j);
  }
  // Cleared a second time, because the work above sets the flag itself, for example through
  // MarkBodyDirty.
  anyPending_ = false;
}

void PhysicsWorld::Flush() {
  if (anyPending_) ProcessPending();
}

void PhysicsWorld::DropDestroyed() {
  // A destroyed component is torn down at the end of its frame; it leaves the world at once.
  for (std::size_t i = joints_.size(); i-- > 0;) {
    // Disable erases the joint from this list, so the loop runs backwards and checks the index
    // again.
    if (i < joints_.size() && !joints_[i]->alive()) Disable(joints_[i]);
  }
  for (std::size_t i = bodies_.size(); i-- > 0;) {
    if (i < bodies_.size() && !bodies_[i]->alive()) Disable(bodies_[i]);
  }
  for (std::size_t i = colliders_.size(); i-- > 0;) {
    if (i < colliders_.size() && !colliders_[i]->alive()) Disable(colliders_[i]);
  }
}

void PhysicsWorld::SyncTransforms() {
  DropDestroyed();
  // New colliders need their shapes and objects before the syncs below can compare or move them.
  if (anyPending_) ProcessPending();
  for (Rigidbody* rb : bodies_) SyncBody(rb);
  for (Collider* c : colliders_) {
    ColliderState& st = *c->state();
    // A pending collider is skipped, since Attach will place it from its current transform anyway.
    if (st.inWorld && !st.pending) SyncStandalone(c);
  }
  // The syncs may have queued colliders with a new parent or scale, and these must be in place
  // before a step or query.
  if (anyPending_) ProcessPending();
}

void PhysicsWorld::Step(float dt) {
  if (dt <= 0.0f) return;
  // The step works out every object's box itself (Bullet's default), so the sync leaves them.
  stepFollows_ = world_->getForceUpdateAllAabbs();
  SyncTransforms();
  stepFollows_ = false;
  for (Rigidbody* rb : bodies_) {
    // Damping was worked out for another step length, so it is converted again.
    if (rb->state()->dampingStep != dt) ApplyBodyFlags(rb);
  }
  for (Joint* j : joints_) {
    if (j->built_ && !j->broken_) j->BeforeStep(dt);
  }
  // Zero substeps tells Bullet to take a single step of exactly dt, without gathering up time or
  // interpolating.
  world_->stepSimulation(dt, 0, dt);
  SleepStatics();
  WriteBack();
  for (Joint* j : joints_) {
    btTypedConstraint* c = j->constraint();
    // Bullet disables a constraint whose impulse passes its breaking threshold, and this is how a
    // break is noticed.
    if (c && !c->isEnabled()) JointBroke(j);
  }
  contacts_.Collect(world_->getDispatcher());
}

void PhysicsWorld::WriteBack() {
  auto& order = impl_->writeOrder;
  order.clear();
  for (Rigidbody* rb : bodies_) {
    BodyState& st = *rb->state();
    // Kinematic bodies follow their transforms, so there is nothing to write back.
    if (rb->isKinematic()) continue;
    bool active = st.body->isActive();
    // A body that fell asleep in this step is written once more, so its transform ends at the
    // final pose.
    if (active || st.wasActive) order.emplace_back(HierarchyDepth(rb->transform()), rb);
    st.wasActive = active;
  }
  // Parents first, so a body's pose is never moved again by its parent's write.
  auto shallower = [](const auto& a, const auto& b) { return a.first < b.first; };
  if (!std::is_sorted(order.begin(), order.end(), shallower)) std::stable_sort(order.begin(), order.end(), shallower);
  for (auto& [depth, rb] : order) {
    BodyState& st = *rb->state();
    Transform* t = rb->transform();
    const btTransform& frame = st.body->getWorldTransform();
    Quaternion q = FromBt(frame.getRotation());
    // Goes from the centre of mass back to the object's pivot. With com (0, 1, 0), scale 2, no
    // rotation and a frame at (0, 5, 0), the pivot is at (0, 3, 0).
    Vector3 p = FromBt(frame.getOrigin()) - q * Vector3::Scale(st.com, t->lossyScale());
    t->SetPositionAndRotation(p, q);
  }
  // The poses are read back after all the writes, as the transforms now report them. SyncBody
  // compares exactly, and a rounding difference would count as a move and wake the body.
  for (auto& [depth, rb] : order) {
    Transform* t = rb->transform();
    rb->state()->pose = {WorldPosition(t), WorldRotation(t), true};
  }
}

void PhysicsWorld::DispatchEvents() {
  impl_->breakHandlers.Clear();
  std::vector<Ref<Joint>> broken;
  // Joints that break while handlers run go into the emptied list and wait for the next dispatch.
  broken.swap(broken_);
  for (Ref<Joint>& ref : broken) {
    Joint* j = ref.get();
    if (!j) continue;
    // Read before delivery, because a handler may destroy the joint.
    float force = j->breakForce();
    Deliver<IJointBreakHandler>(impl_->breakHandlers, j->gameObject(), "OnJointBreak", nullptr,
                                [force](IJointBreakHandler* h) { h->OnJointBreak(force); });
    // The reference is tested again, as a handler may have destroyed the joint already.
    if (ref) Object::Destroy(j);
  }
  contacts_.Dispatch();
}

}  // namespace engine
