#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ICollisionHandler.h"
#include "engine/physics/IJointBreakHandler.h"
#include "engine/physics/HandlerDelivery.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using namespace physics_detail;

namespace {

// Solid colliders count as touching a little before they meet, so resting contacts stay steady.
constexpr float kContactOffset = 0.01f;
// Bullet's solver works with restitution only above this closing speed.
constexpr float kBounceThreshold = 2.0f;
// Solver passes per step: the phone engine's default, enough for stacks of a few bodies.
constexpr int kSolverIterations = 6;

PhysicsWorld* gActive = nullptr;

enum class BodyKind { Static, Kinematic, Dynamic };

BodyKind KindOf(const Rigidbody* rb) {
  if (!rb) return BodyKind::Static;
  return rb->isKinematic() ? BodyKind::Kinematic : BodyKind::Dynamic;
}

struct Side {
  bool valid = false;
  bool solid = false;
  bool trigger = false;
  int layer = 0;
  const Rigidbody* body = nullptr;
  BodyKind kind = BodyKind::Static;
};

Side Describe(const btCollisionObject* o) {
  Side s;
  if (o->getUserIndex() == kStandaloneCollider) {
    auto* c = static_cast<Collider*>(o->getUserPointer());
    ColliderState* st = c->state();
    if (!st) return s;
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
    s.layer = st->direct ? st->solids.front()->state()->layer : st->layer;
    s.body = rb;
  }
  s.kind = KindOf(s.body);
  return s;
}

// Which pairs the broadphase keeps: never within one body or across ignored layers; triggers
// meet anything but two static colliders; solid pairs need a dynamic body on one side.
struct PairFilter final : btOverlapFilterCallback {
  PhysicsWorld* world = nullptr;
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    Side a = Describe(static_cast<btCollisionObject*>(p0->m_clientObject));
    Side b = Describe(static_cast<btCollisionObject*>(p1->m_clientObject));
    if (!a.valid || !b.valid || !a.solid || !b.solid) return false;
    if (a.body && a.body == b.body) return false;
    if (world->layers().Ignores(a.layer, b.layer)) return false;
    if (a.trigger || b.trigger) return a.kind != BodyKind::Static || b.kind != BodyKind::Static;
    return a.kind == BodyKind::Dynamic || b.kind == BodyKind::Dynamic;
  }
};

// The layer matrix for colliders inside a body's compound, which share one broadphase entry.
bool ChildShapesMayTouch(const btCollisionShape* s0, const btCollisionShape* s1) {
  if (!gActive) return true;
  auto* c0 = static_cast<Collider*>(s0->getUserPointer());
  auto* c1 = static_cast<Collider*>(s1->getUserPointer());
  if (!c0 || !c1 || !c0->state() || !c1->state()) return true;
  return !gActive->layers().Ignores(c0->state()->layer, c1->state()->layer);
}

const PhysicMaterial& MaterialOf(const Collider* c) {
  static const PhysicMaterial kDefault;
  return c ? c->material() : kDefault;
}

bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                      const btCollisionObjectWrapper* w1, int, int i1) {
  const PhysicMaterial& m0 =
      MaterialOf(PhysicsWorld::ColliderOf(w0->getCollisionObject(), w0->getCollisionShape(), i0));
  const PhysicMaterial& m1 =
      MaterialOf(PhysicsWorld::ColliderOf(w1->getCollisionObject(), w1->getCollisionShape(), i1));
  cp.m_combinedFriction =
      PhysicMaterial::Combine(m0.dynamicFriction, m0.frictionCombine, m1.dynamicFriction, m1.frictionCombine);
  cp.m_combinedRestitution =
      PhysicMaterial::Combine(m0.bounciness, m0.bounceCombine, m1.bounciness, m1.bounceCombine);
  return true;
}

// Per-step velocity factor d of Bullet's damping, (1 - d)^dt, matching 1 / (1 + drag * dt).
float BulletDamping(float drag, float dt) {
  if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
  return 1.0f - std::pow(1.0f + drag * dt, -1.0f / dt);
}

btTransform ColliderFrame(const Collider* c, const Vector3& center, const Quaternion& extra) {
  Transform* t = c->transform();
  return ToBt(t->TransformPoint(center), t->rotation() * extra);
}

btTransform BodyFrame(const Rigidbody* rb, Vector3 com) {
  Transform* t = rb->transform();
  return ToBt(t->TransformPoint(com), t->rotation());
}

bool NearlySame(const btTransform& a, const btTransform& b) {
  constexpr float kTol = 1e-5f;
  if ((a.getOrigin() - b.getOrigin()).length2() > kTol * kTol) return false;
  for (int i = 0; i < 3; ++i) {
    if ((a.getBasis()[i] - b.getBasis()[i]).length2() > kTol * kTol) return false;
  }
  return true;
}

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }


std::array<GameObject*, 2> Targets(Collider* c) {
  return EventTargets(c, c->state() ? c->state()->body : nullptr);
}

}  // namespace

struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  PairFilter filter;
  std::vector<std::unique_ptr<btCollisionShape>> retired;  // shapes a compound may still name
  std::vector<Rigidbody*> dirtyBodies;
  std::vector<std::pair<int, Rigidbody*>> writeOrder;
  HandlerCache<ITriggerHandler> triggerHandlers;
  HandlerCache<ICollisionHandler> collisionHandlers;
  HandlerCache<IJointBreakHandler> breakHandlers;
};

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {
  world_ = &impl_->world;
  impl_->filter.world = this;
  world_->getPairCache()->setOverlapFilterCallback(&impl_->filter);
  world_->setGravity(ToBt(gravity_));
  world_->getSolverInfo().m_restitutionVelocityThreshold = kBounceThreshold;
  world_->getSolverInfo().m_numIterations = kSolverIterations;
  gContactAddedCallback = &CombineMaterials;
  gCompoundChildShapePairCallback = &ChildShapesMayTouch;
  gCompoundCompoundChildShapePairCallback = &ChildShapesMayTouch;
  gActive = this;
  stepHook_ = engine_.AddHook(Phase::FixedPhysics, [this] { Step(fixedStep()); }, 100);
  eventHook_ = engine_.AddHook(Phase::FixedEvents, [this] { DispatchEvents(); });
}

PhysicsWorld::~PhysicsWorld() {
  engine_.RemoveHook(stepHook_);
  engine_.RemoveHook(eventHook_);
  if (gActive == this) gActive = nullptr;
}

PhysicsWorld& PhysicsWorld::Get() { return Engine::current().Module<PhysicsWorld>(); }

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
  for (int i = 0; i < objects.size(); ++i) world_->refreshBroadphaseProxy(objects[i]);
}

// ---- colliders --------------------------------------------------------------------------

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, const btCollisionShape* shape, int childIndex) {
  if (shape && shape->getUserPointer()) return static_cast<Collider*>(shape->getUserPointer());
  if (!object) return nullptr;
  if (object->getUserIndex() == kStandaloneCollider) return static_cast<Collider*>(object->getUserPointer());
  if (object->getUserIndex() == kBodyCompound) {
    BodyState* st = static_cast<Rigidbody*>(object->getUserPointer())->state();
    if (!st) return nullptr;
    if (st->solids.size() == 1) return st->solids.front();
    if (childIndex >= 0 && childIndex < static_cast<int>(st->solids.size())) return st->solids[childIndex];
  }
  return nullptr;
}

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
  Detach(c);
  tracker_.Remove(c);
  std::erase(colliders_, c);
  std::erase(pending_, c);
  RebuildDirtyBodies();
  c->state_.Reset();
}

void PhysicsWorld::ShapeChanged(Collider* c) {
  ColliderState* st = c->state();
  if (!st) return;
  st->shapeDirty = true;
  MarkPending(c);
}

void PhysicsWorld::TriggerChanged(Collider* c) {
  if (c->state()) MarkPending(c);
}

void PhysicsWorld::MarkPending(Collider* c) {
  ColliderState* st = c->state();
  if (!st || st->pending) return;
  st->pending = true;
  pending_.push_back(c);
  anyPending_ = true;
}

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
  if (st.shape) impl_->retired.push_back(std::move(st.shape));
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
    if (c->isTrigger() || st.childIndex < 0) std::erase(bs.triggers, c);
    if (std::erase(bs.solids, c) > 0) MarkBodyDirty(st.body);
    st.body = nullptr;
  }
  st.childIndex = -1;
}

void PhysicsWorld::Attach(Collider* c) {
  ColliderState& st = *c->state();
  st.pending = false;
  Detach(c);
  if (!st.shape || st.shapeDirty) BuildShape(c);
  st.parent = c->transform()->parent();
  st.layer = c->gameObject()->layer();
  Rigidbody* rb = FindBody(c);
  st.body = rb;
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
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (c->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  flags |= st.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  o.setCollisionFlags(flags);
  if (st.body || c->isTrigger()) o.setActivationState(DISABLE_DEACTIVATION);
  o.setWorldTransform(ColliderFrame(c, c->shapeCenter(), c->shapeRotation()));
  Transform* t = c->transform();
  st.pose = {t->position(), t->rotation(), true};
  world_->addCollisionObject(&o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  st.inWorld = true;
}

void PhysicsWorld::RemoveStandalone(Collider* c) {
  ColliderState& st = *c->state();
  world_->removeCollisionObject(st.object.get());
  st.object.reset();
  st.inWorld = false;
}

void PhysicsWorld::SyncStandalone(Collider* c) {
  ColliderState& st = *c->state();
  Transform* t = c->transform();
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
  world_->updateSingleAabb(st.object.get());
  st.pose = {p, q, true};
}

// ---- bodies ------------------------------------------------------------------------------

void PhysicsWorld::Enable(Rigidbody* rb) {
  BodyState& st = rb->state_.Ensure();
  Transform* t = rb->transform();
  st.layer = rb->gameObject()->layer();
  st.parent = t->parent();
  st.com = rb->autoCenterOfMass_ ? Vector3::zero() : rb->centerOfMass_;
  st.compound = std::make_unique<btCompoundShape>();
  st.empty = std::make_unique<btEmptyShape>();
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
  ApplyBodyFlags(rb);
  if (!rb->isKinematic()) {
    st.body->setLinearVelocity(ToBt(rb->velocity_));
    st.body->setAngularVelocity(ToBt(rb->angularVelocity_));
  }
  AddBodyToWorld(rb);
  MarkSubtreePending(rb);
  MarkBodyDirty(rb);
}

void PhysicsWorld::Disable(Rigidbody* rb) {
  BodyState* st = rb->state();
  if (!st) return;
  std::vector<Joint*> joints = st->joints;
  for (Joint* j : joints) DropJoint(j);
  if (!rb->isKinematic()) {
    rb->velocity_ = FromBt(st->body->getLinearVelocity());
    rb->angularVelocity_ = FromBt(st->body->getAngularVelocity());
  }
  if (!rb->autoCenterOfMass_) rb->centerOfMass_ = st->com;
  RemoveBodyFromWorld(rb);
  for (Collider* c : st->solids) {
    c->state()->body = nullptr;
    c->state()->childIndex = -1;
    MarkPending(c);
  }
  for (Collider* c : st->triggers) MarkPending(c);  // detached from the body when it is worked out again
  for (Collider* c : st->triggers) {
    ColliderState& cs = *c->state();
    if (cs.inWorld) RemoveStandalone(c);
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
  if (st.compoundDirty && std::find(impl_->dirtyBodies.begin(), impl_->dirtyBodies.end(), rb) != impl_->dirtyBodies.end())
    return;
  st.compoundDirty = true;
  impl_->dirtyBodies.push_back(rb);
  anyPending_ = true;
}

void PhysicsWorld::RebuildDirtyBodies() {
  std::vector<Rigidbody*> dirty;
  dirty.swap(impl_->dirtyBodies);
  for (Rigidbody* rb : dirty) {
    if (rb->state() && rb->state()->compoundDirty) RebuildBody(rb);
  }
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
  RemoveBodyFromWorld(rb);

  Vector3 oldCom = st.com;
  if (rb->autoCenterOfMass_) {
    Vector3 sum;
    float weight = 0.0f;
    for (Collider* c : st.solids) {
      Vector3 s = Abs(c->transform()->lossyScale());
      float w = c->localVolume() * s.x * s.y * s.z;
      sum += rb->transform()->InverseTransformPoint(c->transform()->TransformPoint(c->shapeCenter())) * w;
      weight += w;
    }
    st.com = weight > 0.0f ? sum / weight : Vector3::zero();
  } else {
    st.com = rb->centerOfMass_;
  }

  btTransform frame = st.body->getWorldTransform();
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
    cs.childIndex = static_cast<int>(i);
    cs.relative = inverse * ColliderFrame(c, c->shapeCenter(), c->shapeRotation());
    compound->addChildShape(cs.relative, cs.shape.get());
  }
  // A lone collider at the body's frame is the body's shape itself: no compound to go through.
  btCollisionShape* shape = compound.get();
  st.direct = st.solids.size() == 1 && NearlySame(st.solids.front()->state()->relative, btTransform::getIdentity());
  if (st.solids.empty()) shape = st.empty.get();
  if (st.direct) shape = st.solids.front()->state()->shape.get();
  st.body->setCollisionShape(shape);
  st.compound = std::move(compound);
  ApplyBodyFlags(rb);
  if (wasIn) AddBodyToWorld(rb);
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
    b.setCollisionFlags((flags | btCollisionObject::CF_KINEMATIC_OBJECT) & ~btCollisionObject::CF_STATIC_OBJECT);
    b.setLinearVelocity(btVector3(0, 0, 0));
    b.setAngularVelocity(btVector3(0, 0, 0));
    b.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    float mass = std::max(rb->mass_, 1e-7f);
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
      b.forceActivationState(ACTIVE_TAG);
      b.setDeactivationTime(0.0f);
    }
  }
  if (rb->useGravity_) {
    b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    b.setGravity(ToBt(gravity_));
  } else {
    b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.setGravity(btVector3(0, 0, 0));
  }
  float dt = fixedStep();
  b.setDamping(BulletDamping(rb->drag_, dt), BulletDamping(rb->angularDrag_, dt));
  st.dampingStep = dt;
  RigidbodyConstraints k = rb->constraints_;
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
  RemoveBodyFromWorld(rb);
  ApplyBodyFlags(rb);
  // Its triggers follow the body's kind in the pair rules.
  for (Collider* c : st->triggers) {
    if (c->state()->inWorld) world_->refreshBroadphaseProxy(c->state()->object.get());
  }
  if (wasIn) AddBodyToWorld(rb);
  for (Collider* c : st->solids) {
    if (c->dependsOnBodyType()) ShapeChanged(c);
  }
  // Kinematic bodies start from their transform, not from an old interpolation pose.
  st->body->setInterpolationWorldTransform(st->body->getWorldTransform());
}

void PhysicsWorld::MassChanged(Rigidbody* rb) {
  BodyState* st = rb->state();
  if (!st) return;
  bool comStale = rb->autoCenterOfMass_ ? !std::isfinite(st->com.x) : !(st->com == rb->centerOfMass_);
  if (comStale) {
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
  Vector3 p = t->position();
  Quaternion q = t->rotation();
  bool moved = !st.pose.Same(p, q);
  if (st.hasMovePosition || st.hasMoveRotation) {
    t->SetPositionAndRotation(st.hasMovePosition ? st.movePosition : p, st.hasMoveRotation ? st.moveRotation : q);
    st.hasMovePosition = st.hasMoveRotation = false;
    p = t->position();
    q = t->rotation();
    moved = true;
  }
  if (moved) {
    btTransform frame = BodyFrame(rb, st.com);
    if (rb->isKinematic()) {
      b.setWorldTransform(frame);
    } else {
      b.setCenterOfMassTransform(frame);
      b.activate(true);
    }
    if (st.inWorld) world_->updateSingleAabb(&b);
    st.pose = {p, q, true};
  }
  bool childMoved = false;
  for (Collider* c : st.solids) {
    ColliderState& cs = *c->state();
    Transform* ct = c->transform();
    if (ct->parent() != cs.parent) {
      MarkPending(c);
      continue;
    }
    int childLayer = c->gameObject()->layer();
    if (childLayer != cs.layer) {
      cs.layer = childLayer;
      if (st.direct && st.inWorld) world_->refreshBroadphaseProxy(&b);
    }
    Vector3 s = ct->lossyScale();
    if (!(s.x == cs.builtScale.x && s.y == cs.builtScale.y && s.z == cs.builtScale.z) || c->shapeOutdated()) {
      cs.shapeDirty = true;
      MarkPending(c);
      continue;
    }
    if (c->gameObject() == rb->gameObject()) continue;
    btTransform rel = b.getWorldTransform().inverse() * ColliderFrame(c, c->shapeCenter(), c->shapeRotation());
    if (!NearlySame(rel, cs.relative)) {
      cs.relative = rel;
      if (st.direct) {
        MarkBodyDirty(rb);
        continue;
      }
      st.compound->updateChildTransform(cs.childIndex, rel, false);
      childMoved = true;
    }
  }
  if (childMoved) {
    st.compound->recalculateLocalAabb();
    if (st.inWorld) world_->updateSingleAabb(&b);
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

void PhysicsWorld::JointChanged(Joint* j) {
  if (!j->inList_) return;
  DropJoint(j);
  anyPending_ = true;
}

void PhysicsWorld::JointBroke(Joint* j) {
  if (j->broken_) return;
  DropJoint(j);
  j->broken_ = true;
  broken_.push_back(Ref<Joint>(j));
}

void PhysicsWorld::BuildJoint(Joint* j) {
  if (j->broken_) return;
  Rigidbody* own = j->GetComponent<Rigidbody>();
  if (!own || !own->state()) return;
  Rigidbody* other = j->connectedBody();
  if (other && !other->state()) return;
  if (other == own) return;
  btRigidBody& a = *own->state()->body;
  btRigidBody& b = other ? *other->state()->body : btTypedConstraint::getFixedBody();

  Transform* t = j->transform();
  Vector3 anchor = t->TransformPoint(j->anchor_);
  Vector3 x = t->TransformDirection(j->axis_).normalized();
  if (x == Vector3::zero()) x = Vector3::right();
  Vector3 y = t->TransformDirection(j->secondaryAxis());
  y = (y - x * Vector3::Dot(x, y)).normalized();
  if (y == Vector3::zero()) {
    y = Vector3::Cross(x, Vector3::up());
    if (y.sqrMagnitude() < 1e-6f) y = Vector3::Cross(x, Vector3::forward());
    y = y.normalized();
  }
  Vector3 z = Vector3::Cross(x, y);
  btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
  Vector3 connected;
  if (j->autoConfigureConnectedAnchor_) {
    connected = anchor;
    j->connectedAnchor_ = other ? other->transform()->InverseTransformPoint(anchor) : anchor;
  } else {
    connected = other ? other->transform()->TransformPoint(j->connectedAnchor_) : j->connectedAnchor_;
  }
  btTransform frameA = a.getWorldTransform().inverse() * btTransform(basis, ToBt(anchor));
  btTransform frameB = b.getWorldTransform().inverse() * btTransform(basis, ToBt(connected));
  std::unique_ptr<btTypedConstraint> c = j->CreateConstraint(a, b, frameA, frameB);
  if (c) {
    float limit = std::min(j->breakForce_, j->breakTorque_);
    if (std::isfinite(limit)) c->setBreakingImpulseThreshold(limit * fixedStep());
    world_->addConstraint(c.get(), !j->enableCollision_);
  }
  j->constraint_.Set(std::move(c));
  j->built_ = true;
  own->state()->joints.push_back(j);
  if (other) other->state()->joints.push_back(j);
}

void PhysicsWorld::DropJoint(Joint* j) {
  if (!j->built_) return;
  if (btTypedConstraint* c = j->constraint()) world_->removeConstraint(c);
  j->constraint_.Reset();
  j->built_ = false;
  for (Rigidbody* rb : bodies_) std::erase(rb->state()->joints, j);
  anyPending_ = true;
}

// ---- stepping ----------------------------------------------------------------------------

void PhysicsWorld::ProcessPending() {
  anyPending_ = false;
  for (std::size_t i = 0; i < pending_.size(); ++i) Attach(pending_[i]);
  pending_.clear();
  RebuildDirtyBodies();
  for (Joint* j : joints_) {
    if (!j->built_) BuildJoint(j);
  }
  anyPending_ = false;
}

void PhysicsWorld::Flush() {
  if (anyPending_) ProcessPending();
}

void PhysicsWorld::DropDestroyed() {
  // A destroyed component is torn down at the end of its frame; it leaves the world at once.
  for (std::size_t i = joints_.size(); i-- > 0;) {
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
  if (anyPending_) ProcessPending();
  for (Rigidbody* rb : bodies_) SyncBody(rb);
  for (Collider* c : colliders_) {
    ColliderState& st = *c->state();
    if (st.inWorld && !st.pending) SyncStandalone(c);
  }
  if (anyPending_) ProcessPending();
}

void PhysicsWorld::Step(float dt) {
  if (dt <= 0.0f) return;
  SyncTransforms();
  for (Rigidbody* rb : bodies_) {
    if (rb->state()->dampingStep != dt) ApplyBodyFlags(rb);
  }
  for (Joint* j : joints_) {
    if (j->built_ && !j->broken_) j->BeforeStep(dt);
  }
  world_->stepSimulation(dt, 0, dt);
  WriteBack();
  for (Joint* j : joints_) {
    btTypedConstraint* c = j->constraint();
    if (c && !c->isEnabled()) JointBroke(j);
  }
  CollectContacts();
}

void PhysicsWorld::WriteBack() {
  auto& order = impl_->writeOrder;
  order.clear();
  for (Rigidbody* rb : bodies_) {
    BodyState& st = *rb->state();
    if (rb->isKinematic()) continue;
    bool active = st.body->isActive();
    if (active || st.wasActive) order.emplace_back(HierarchyDepth(rb->transform()), rb);
    st.wasActive = active;
  }
  // Parents first, so a body's pose is never moved again by its parent's write.
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [depth, rb] : order) {
    BodyState& st = *rb->state();
    Transform* t = rb->transform();
    const btTransform& frame = st.body->getWorldTransform();
    Quaternion q = FromBt(frame.getRotation());
    Vector3 p = FromBt(frame.getOrigin()) - q * Vector3::Scale(st.com, t->lossyScale());
    t->SetPositionAndRotation(p, q);
  }
  for (auto& [depth, rb] : order) {
    Transform* t = rb->transform();
    rb->state()->pose = {t->position(), t->rotation(), true};
  }
}

void PhysicsWorld::CollectContacts() {
  tracker_.Begin();
  std::vector<ContactPoint>& points = tracker_.points();
  struct Group {
    Collider* c0;
    Collider* c1;
    bool trigger;
    int count;
    std::array<int, 4> index;
  };
  std::array<Group, 4> groups;
  btDispatcher* dispatcher = world_->getDispatcher();
  int manifolds = dispatcher->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
    int n = m->getNumContacts();
    if (n == 0) continue;
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    int used = 0;
    for (int k = 0; k < n && k < 4; ++k) {
      const btManifoldPoint& pt = m->getContactPoint(k);
      Collider* c0 = ColliderOf(o0, nullptr, pt.m_index0);
      Collider* c1 = ColliderOf(o1, nullptr, pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      bool trigger = c0->isTrigger() || c1->isTrigger();
      if (pt.getDistance() > (trigger ? 0.0f : kContactOffset)) continue;
      int g = 0;
      while (g < used && !(groups[g].c0 == c0 && groups[g].c1 == c1)) ++g;
      if (g == used) groups[used++] = Group{c0, c1, trigger, 0, {}};
      groups[g].index[groups[g].count++] = k;
    }
    for (int g = 0; g < used; ++g) {
      Group& gr = groups[g];
      bool swap = !Tracker::Orders(gr.c0, gr.c1);
      Tracker::Pair pair;
      pair.a = swap ? gr.c1 : gr.c0;
      pair.b = swap ? gr.c0 : gr.c1;
      pair.sa = pair.a->creationSequence();
      pair.sb = pair.b->creationSequence();
      pair.trigger = gr.trigger;
      pair.first = static_cast<std::uint32_t>(points.size());
      if (!gr.trigger) {
        for (int k = 0; k < gr.count; ++k) {
          const btManifoldPoint& pt = m->getContactPoint(gr.index[k]);
          // Bullet's normal points from body 1 towards body 0.
          Vector3 normal = FromBt(pt.m_normalWorldOnB) * (swap ? -1.0f : 1.0f);
          Vector3 at = (FromBt(pt.m_positionWorldOnA) + FromBt(pt.m_positionWorldOnB)) * 0.5f;
          points.push_back(ContactPoint{at, normal, pt.getDistance(), pair.a, pair.b});
          pair.impulse += normal * pt.getAppliedImpulse();
        }
      }
      pair.count = static_cast<std::uint32_t>(points.size()) - pair.first;
      tracker_.Add(pair);
    }
  }
  tracker_.End(events_);
}

void PhysicsWorld::DispatchEvents() {
  impl_->triggerHandlers.Clear();
  impl_->collisionHandlers.Clear();
  impl_->breakHandlers.Clear();
  std::vector<Ref<Joint>> broken;
  broken.swap(broken_);
  for (Ref<Joint>& ref : broken) {
    Joint* j = ref.get();
    if (!j) continue;
    float force = j->breakForce();
    Deliver<IJointBreakHandler>(impl_->breakHandlers, j->gameObject(), "OnJointBreak", nullptr,
                                [force](IJointBreakHandler* h) { h->OnJointBreak(force); });
    if (ref) Object::Destroy(j);
  }

  const std::vector<ContactPoint>& points = tracker_.points();
  for (std::size_t i = 0; i < events_.size(); ++i) {
    const Tracker::Event ev = events_[i];
    Collider* a = ev.pair.a;
    Collider* b = ev.pair.b;
    if (ev.pair.trigger) {
      DeliverTrigger(ev.phase, a, b);
      DeliverTrigger(ev.phase, b, a);
      continue;
    }
    std::span<const ContactPoint> forA(points.data() + ev.pair.first, ev.pair.count);
    DeliverCollision(ev.phase, a, Collision(b, forA, ev.pair.impulse));
    mirrored_.clear();
    for (const ContactPoint& p : forA) mirrored_.push_back(ContactPoint{p.point, -p.normal, p.separation, b, a});
    DeliverCollision(ev.phase, b, Collision(a, mirrored_, -ev.pair.impulse));
  }
  events_.clear();
}

void PhysicsWorld::DeliverTrigger(ContactPhase phase, Collider* self, Collider* other) {
  if (!self->alive() || !other->alive() || !self->state()) return;
  for (GameObject* target : Targets(self)) {
    switch (phase) {
      case ContactPhase::Enter:
        Deliver<ITriggerHandler>(impl_->triggerHandlers, target, "OnTriggerEnter", other, [other](ITriggerHandler* h) { h->OnTriggerEnter(other); });
        break;
      case ContactPhase::Stay:
        Deliver<ITriggerHandler>(impl_->triggerHandlers, target, "OnTriggerStay", other, [other](ITriggerHandler* h) { h->OnTriggerStay(other); });
        break;
      case ContactPhase::Exit:
        Deliver<ITriggerHandler>(impl_->triggerHandlers, target, "OnTriggerExit", other, [other](ITriggerHandler* h) { h->OnTriggerExit(other); });
        break;
    }
  }
}

void PhysicsWorld::DeliverCollision(ContactPhase phase, Collider* self, const Collision& collision) {
  Collider* other = collision.collider();
  if (!self->alive() || !other->alive() || !self->state()) return;
  for (GameObject* target : Targets(self)) {
    switch (phase) {
      case ContactPhase::Enter:
        Deliver<ICollisionHandler>(impl_->collisionHandlers, target, "OnCollisionEnter", other,
                                   [&](ICollisionHandler* h) { h->OnCollisionEnter(collision); });
        break;
      case ContactPhase::Stay:
        Deliver<ICollisionHandler>(impl_->collisionHandlers, target, "OnCollisionStay", other,
                                   [&](ICollisionHandler* h) { h->OnCollisionStay(collision); });
        break;
      case ContactPhase::Exit:
        Deliver<ICollisionHandler>(impl_->collisionHandlers, target, "OnCollisionExit", other,
                                   [&](ICollisionHandler* h) { h->OnCollisionExit(collision); });
        break;
    }
  }
}

// ---- queries -----------------------------------------------------------------------------

bool PhysicsWorld::AcceptsQuery(const Collider* c, int layerMask, bool hitTriggers) const {
  if (!c || !c->alive() || !c->state()) return false;
  if (c->isTrigger() && !hitTriggers) return false;
  int layer = c->gameObject()->layer();
  return layer >= 0 && layer < 32 && (layerMask & (1 << layer)) != 0;
}

bool PhysicsWorld::HitsTriggers(QueryTriggerInteraction q) const {
  if (q == QueryTriggerInteraction::Ignore) return false;
  if (q == QueryTriggerInteraction::Collide) return true;
  return queriesHitTriggers;
}

namespace {

bool ProxyMayHit(const btBroadphaseProxy* proxy, const PhysicsWorld& w, int mask, bool triggers) {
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
  float fraction;
  btVector3 normal;
  btVector3 point;
};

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
  const PhysicsWorld& w;
  int mask;
  bool triggers;
  bool all;
  std::vector<QueryHit> hits;
  RayCollector(const PhysicsWorld& world, int m, bool t, bool a) : w(world), mask(m), triggers(t), all(a) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return ProxyMayHit(proxy, w, mask, triggers); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = PhysicsWorld::ColliderOf(r.m_collisionObject, nullptr, child);
    if (!w.AcceptsQuery(c, mask, triggers)) return m_closestHitFraction;
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    QueryHit h{c, r.m_hitFraction, n, btVector3(0, 0, 0)};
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
  const PhysicsWorld& w;
  int mask;
  bool triggers;
  std::vector<QueryHit> hits;
  SweepCollector(const PhysicsWorld& world, int m, bool t) : w(world), mask(m), triggers(t) {}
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
  const PhysicsWorld& w;
  const btCollisionObject* probe;
  int mask;
  bool triggers;
  std::vector<Collider*> found;
  OverlapCollector(const PhysicsWorld& world, const btCollisionObject* p, int m, bool t)
      : w(world), probe(p), mask(m), triggers(t) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return ProxyMayHit(proxy, w, mask, triggers); }
  btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int i0,
                           const btCollisionObjectWrapper* w1, int, int i1) override {
    bool first = w0->getCollisionObject() == probe;
    const btCollisionObjectWrapper* other = first ? w1 : w0;
    Collider* c = PhysicsWorld::ColliderOf(other->getCollisionObject(), other->getCollisionShape(), first ? i1 : i0);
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

bool PhysicsWorld::ClampRay(Vector3 origin, Vector3 dir, float& maxDistance) const {
  btVector3 lo, hi;
  impl_->broadphase.getBroadphaseAabb(lo, hi);
  float tExit = Mathf::Infinity;
  for (int i = 0; i < 3; ++i) {
    float o = origin[i], d = dir[i];
    float mn = lo[i] - 1.0f, mx = hi[i] + 1.0f;
    if (std::fabs(d) < 1e-9f) {
      if (o < mn || o > mx) return false;
      continue;
    }
    float t0 = (mn - o) / d, t1 = (mx - o) / d;
    tExit = std::min(tExit, std::max(t0, t1));
  }
  if (!(tExit > 0.0f)) return false;
  maxDistance = std::min(maxDistance, tExit);
  return maxDistance > 0.0f;
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers) {
  SyncTransforms();
  Vector3 dir = direction.normalized();
  float length = maxDistance;
  if (dir == Vector3::zero() || !ClampRay(origin, dir, length)) return false;
  RayCollector cb(*this, layerMask, HitsTriggers(triggers), false);
  btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
  cb.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  world_->rayTest(from, to, cb);
  if (cb.hits.empty()) return false;
  if (hit) *hit = MakeHit(cb.hits.front(), origin, dir, length);
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                                 QueryTriggerInteraction triggers) {
  SyncTransforms();
  std::vector<RaycastHit> out;
  Vector3 dir = direction.normalized();
  float length = maxDistance;
  if (dir == Vector3::zero() || !ClampRay(origin, dir, length)) return out;
  RayCollector cb(*this, layerMask, HitsTriggers(triggers), true);
  cb.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  world_->rayTest(ToBt(origin), ToBt(origin + dir * length), cb);
  std::sort(cb.hits.begin(), cb.hits.end(), [](const QueryHit& a, const QueryHit& b) { return a.fraction < b.fraction; });
  out.reserve(cb.hits.size());
  for (const QueryHit& h : cb.hits) out.push_back(MakeHit(h, origin, dir, length));
  return out;
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit* hit, float maxDistance,
                              int layerMask, QueryTriggerInteraction triggers) {
  SyncTransforms();
  Vector3 dir = direction.normalized();
  float length = maxDistance;
  if (dir == Vector3::zero() || radius <= 0.0f) return false;
  if (!ClampRay(origin, dir, length)) return false;
  btSphereShape sphere(radius);
  SweepCollector cb(*this, layerMask, HitsTriggers(triggers));
  btTransform from(btQuaternion::getIdentity(), ToBt(origin));
  btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * length));
  world_->convexSweepTest(&sphere, from, to, cb, 0.0f);
  if (cb.hits.empty()) return false;
  if (hit) {
    const QueryHit& h = cb.hits.front();
    hit->distance = h.fraction * length;
    hit->point = FromBt(h.point);
    hit->normal = FromBt(h.normal).normalized();
    hit->collider = h.collider;
  }
  return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) {
  SyncTransforms();
  btSphereShape shape(std::max(radius, 1e-4f));
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  OverlapCollector cb(*this, &probe, layerMask, HitsTriggers(triggers));
  world_->contactTest(&probe, cb);
  return std::move(cb.found);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                                int layerMask, QueryTriggerInteraction triggers) {
  SyncTransforms();
  Vector3 h = Abs(halfExtents);
  btBoxShape shape(btVector3(std::max(h.x, 1e-4f), std::max(h.y, 1e-4f), std::max(h.z, 1e-4f)));
  float minHalf = std::min({h.x, h.y, h.z});
  shape.setMargin(std::min(0.04f, std::max(minHalf, 1e-4f) * 0.5f));
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(ToBt(center, orientation));
  OverlapCollector cb(*this, &probe, layerMask, HitsTriggers(triggers));
  world_->contactTest(&probe, cb);
  return std::move(cb.found);
}

}  // namespace engine
