/*
 * Runs a Box2D world behind the 2D components. Enabled or changed colliders wait in pending_ until
 * Flush attaches them to the nearest body above them, or to a static body of their own. Step
 * pushes transforms into Box2D, advances it, writes the poses back and merges the contacts into
 * collider pairs, from which the tracker fills events_. DispatchEvents delivers those from a
 * separate engine hook. Queries run the same transform sync first, without stepping.
 */
#include "engine/physics/Physics2DWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HandlerDelivery.h"
#include "engine/physics/ICollisionHandler2D.h"
#include "engine/physics/ITriggerHandler2D.h"
#include "engine/physics/Physics2DState.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

using namespace physics_detail;

namespace {

// Reads the fixture's user data as its collider, and callers check for null. The body's user data
// holds the Rigidbody2D instead.
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

float AngleOf(const Transform* t) { return AngleAboutZ(t->rotation()); }

// The collider's pose in its body's frame (bodies have no scale in Box2D).
b2Transform RelativeFrame(const Transform* body, const Transform* collider) {
  float a = AngleOf(body);
  Vector3 d = collider->position() - body->position();
  // Turning the world offset by minus the body's angle gives it in the body's axes. With the body
  // at 90 degrees and the collider 2 above it, (0, 2) becomes (2, 0).
  float c = std::cos(-a), s = std::sin(-a);
  b2Transform frame;
  frame.Set(b2Vec2(c * d.x - s * d.y, s * d.x + c * d.y), AngleOf(collider) - a);
  return frame;
}

bool SameFrame(const b2Transform& a, const b2Transform& b) {
  // The frame is worked out anew from world poses at each sync, so rounding alone may shift it
  // slightly; an exact test could rebuild fixtures that never moved. Rotations compare by sine and
  // cosine, so a full turn counts as equal.
  constexpr float kTol = 1e-5f;
  return std::fabs(a.p.x - b.p.x) < kTol && std::fabs(a.p.y - b.p.y) < kTol && std::fabs(a.q.s - b.q.s) < kTol &&
         std::fabs(a.q.c - b.q.c) < kTol;
}

// Compares z too, though BuildFixtures hands just x and y to the shapes, so a change of z alone
// also leads to a rebuild.
bool SameScale(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

b2BodyType ToB2(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
  }
  return b2_dynamicBody;
}

// Replaces Box2D's own filter, so category, mask and group bits on fixtures have no effect. It
// reads the layer cached in the state, not the object's, so a layer change counts once that copy
// is updated and the fixtures are refiltered.
struct LayerFilter final : b2ContactFilter {
  Physics2DWorld* world = nullptr;
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    Collider2D* ca = ColliderOf(a);
    Collider2D* cb = ColliderOf(b);
    if (!ca || !cb || !ca->state() || !cb->state()) return true;
    return !world->layers().Ignores(ca->state()->layer, cb->state()->layer);
  }
};

}  // namespace

struct Physics2DWorld::Impl {
  b2World world{b2Vec2(0.0f, -9.81f)};
  LayerFilter filter;
  struct Raw {
    Collider2D* a;
    Collider2D* b;
    bool trigger;
    int count;
    ContactPoint2D points[b2_maxManifoldPoints];
  };
  // One entry per touching Box2D contact, so a collider pair can appear several times.
  std::vector<Raw> raw;
  struct Key {
    std::uint64_t sa;
    std::uint64_t sb;
    std::uint32_t index;  // in raw
  };
  // Sorted in place of `raw`, so that small keys are moved rather than whole contacts with their
  // points.
  std::vector<Key> keys;
  // Hierarchy depth and body, used by WriteBack to set parents before children.
  std::vector<std::pair<int, Rigidbody2D*>> writeOrder;
  // Handler generations of the pass being delivered.
  std::uint64_t triggerGeneration = 0;
  std::uint64_t collisionGeneration = 0;
  // For a collider switched off by an earlier call of the same event.
  HandlerList<ITriggerHandler2D> spareTrigger;
  HandlerList<ICollisionHandler2D> spareCollision;
  std::vector<HandlerList<ITriggerHandler2D>::Entry> triggerScratch;
  std::vector<HandlerList<ICollisionHandler2D>::Entry> collisionScratch;
};

Physics2DWorld::Physics2DWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {
  world_ = &impl_->world;
  // The filter reads the layer matrix through this pointer, so it is set before Box2D can call it.
  impl_->filter.world = this;
  world_->SetContactFilter(&impl_->filter);
  stepHook_ = engine_.AddHook(Phase::FixedPhysics, [this] { Step(engine_.time().fixedDeltaTime); }, 110);
  eventHook_ = engine_.AddHook(Phase::FixedEvents, [this] { DispatchEvents(); }, 10);
}

Physics2DWorld::~Physics2DWorld() {
  // Both hooks captured `this`, so they must be gone before the object is.
  engine_.RemoveHook(stepHook_);
  engine_.RemoveHook(eventHook_);
}

Physics2DWorld& Physics2DWorld::Get() { return Engine::current().Module<Physics2DWorld>(); }

Physics2DWorld* Physics2DWorld::Find() {
  Engine* e = Engine::currentOrNull();
  // Unlike Get, this can be called with no engine, and then gives null.
  return e ? e->FindModule<Physics2DWorld>() : nullptr;
}

Vector2 Physics2DWorld::gravity() const { return FromB2(world_->GetGravity()); }

void Physics2DWorld::SetGravity(Vector2 g) {
  world_->SetGravity(ToB2(g));
  // Box2D does not apply gravity to sleeping bodies, so a resting body would ignore the new value
  // until something touched it.
  for (Rigidbody2D* rb : bodies_) rb->state()->body->SetAwake(true);
}

void Physics2DWorld::LayersChanged() {
  for (Collider2D* c : colliders_) {
    // Makes Box2D ask LayerFilter again about contacts that already exist; without it they would
    // go on under the old matrix.
    for (b2Fixture* f : c->state()->fixtures) f->Refilter();
  }
}

// ---- colliders ---------------------------------------------------------------------------

void Physics2DWorld::Enable(Collider2D* c) {
  // Only the state is made here. Fixtures come with the next flush, so several changes before it
  // cost one build.
  Collider2DState& st = c->state_.Ensure();
  st.layer = c->gameObject()->layer();
  st.parent = c->transform()->parent();
  colliders_.push_back(c);
  MarkPending(c);
}

void Physics2DWorld::Disable(Collider2D* c) {
  if (!c->state()) return;
  // Detach needs the state, so the reset comes last, after the lists, queue and tracker have
  // dropped the pointer.
  Detach(c);
  tracker_.Remove(c);
  std::erase(colliders_, c);
  std::erase(pending_, c);
  c->state_.Reset();
}

void Physics2DWorld::ShapeChanged(Collider2D* c) {
  if (!c->state()) return;
  c->state()->shapeDirty = true;
  MarkPending(c);
}

void Physics2DWorld::MarkPending(Collider2D* c) {
  Collider2DState* st = c->state();
  // The flag keeps a collider from entering the queue twice; Attach clears it.
  if (!st || st->pending) return;
  st->pending = true;
  pending_.push_back(c);
}

Rigidbody2D* Physics2DWorld::FindBody(const Collider2D* c) const {
  for (Transform* t = c->transform(); t; t = t->parent()) {
    Rigidbody2D* rb = t->gameObject()->GetComponent<Rigidbody2D>();
    // A Rigidbody2D without state is not enabled, so the search goes on upwards past it.
    if (rb && rb->state()) return rb;
  }
  return nullptr;
}

void Physics2DWorld::DestroyFixtures(Collider2D* c) {
  Collider2DState& st = *c->state();
  for (b2Fixture* f : st.fixtures) f->GetBody()->DestroyFixture(f);
  st.fixtures.clear();
}

void Physics2DWorld::Detach(Collider2D* c) {
  Collider2DState& st = *c->state();
  DestroyFixtures(c);
  if (st.own) {
    world_->DestroyBody(st.own);
    st.own = nullptr;
  }
  if (st.body) {
    std::erase(st.body->state()->colliders, c);
    // Box2D can recompute the mass from the shapes that remain, so the body's own mass is set
    // again.
    ApplyMass(st.body);
    st.body = nullptr;
  }
}

// Rebuilds from nothing: old fixtures go, then parent, layer and body are read afresh. This is how
// a new parent or a newly enabled body takes effect, and the cached parent and layer are what
// later syncs compare against.
void Physics2DWorld::Attach(Collider2D* c) {
  Collider2DState& st = *c->state();
  st.pending = false;
  Detach(c);
  st.parent = c->transform()->parent();
  st.layer = c->gameObject()->layer();
  st.body = FindBody(c);
  BuildFixtures(c);
}

void Physics2DWorld::BuildFixtures(Collider2D* c) {
  Collider2DState& st = *c->state();
  Transform* t = c->transform();
  Vector3 scale = t->lossyScale();
  st.builtScale = scale;
  st.shapeDirty = false;
  b2Body* target = nullptr;
  b2Transform frame;
  frame.SetIdentity();
  // On a body the shapes are offset by the relative frame. Otherwise a static body takes the
  // collider's world pose and the frame stays identity.
  if (st.body) {
    target = st.body->state()->body;
    frame = RelativeFrame(st.body->transform(), t);
    st.relative = frame;
    auto& list = st.body->state()->colliders;
    if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
  } else {
    b2BodyDef def;
    def.type = b2_staticBody;
    Vector3 p = t->position();
    def.position.Set(p.x, p.y);
    def.angle = AngleOf(t);
    st.own = world_->CreateBody(&def);
    // Records the pose just used, so the next SyncStatic sees no move.
    st.pose = {p, t->rotation(), true};
    target = st.own;
  }
  // The scale is built into the shapes. Its sign is dropped, so a scale of (-2, 1) gives shapes
  // sized by (2, 1).
  c->AddShapes(*target, frame, {std::fabs(scale.x), std::fabs(scale.y)});
  if (st.body) ApplyMass(st.body);
}

void Physics2DWorld::SyncStatic(Collider2D* c) {
  Collider2DState& st = *c->state();
  Transform* t = c->transform();
  // A new parent may bring a different body, and a new scale needs new shapes, so both lead to a
  // full rebuild. Attach then refreshes layer and pose, which is why the rest is skipped.
  if (t->parent() != st.parent || !SameScale(t->lossyScale(), st.builtScale)) {
    st.shapeDirty = true;
    MarkPending(c);
    return;
  }
  int layer = c->gameObject()->layer();
  if (layer != st.layer) {
    st.layer = layer;
    for (b2Fixture* f : st.fixtures) f->Refilter();
  }
  Vector3 p = t->position();
  Quaternion q = t->rotation();
  // An unmoved collider stops here, which spares Box2D updating its place in the collision tree.
  if (st.pose.Same(p, q)) return;
  st.own->SetTransform(b2Vec2(p.x, p.y), AngleAboutZ(q));
  st.pose = {p, q, true};
}

// ---- bodies ------------------------------------------------------------------------------

void Physics2DWorld::Enable(Rigidbody2D* rb) {
  Body2DState& st = rb->state_.Ensure();
  Transform* t = rb->transform();
  b2BodyDef def;
  Vector3 p = t->position();
  def.position.Set(p.x, p.y);
  def.angle = AngleOf(t);
  def.type = ToB2(rb->bodyType_);
  def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
  st.body = world_->CreateBody(&def);
  st.pose = {p, t->rotation(), true};
  bodies_.push_back(rb);
  ApplyBody(rb);
  // Hands back the velocity that Disable stored, so a dynamic body resumes its motion. Angular
  // velocity is in degrees on the component and radians in Box2D.
  if (rb->bodyType_ == RigidbodyType2D::Dynamic) {
    st.body->SetLinearVelocity(ToB2(rb->velocity_));
    st.body->SetAngularVelocity(rb->angularVelocity_ * Mathf::Deg2Rad);
  }
  // Colliders that had a static body or a body farther up may now belong to this one, so they look
  // again at the next flush.
  for (Collider2D* c : rb->GetComponentsInChildren<Collider2D>()) MarkPending(c);
}

void Physics2DWorld::Disable(Rigidbody2D* rb) {
  Body2DState* st = rb->state();
  if (!st) return;
  // Read before the Box2D body is destroyed, for the next Enable.
  rb->velocity_ = FromB2(st->body->GetLinearVelocity());
  rb->angularVelocity_ = st->body->GetAngularVelocity() * Mathf::Rad2Deg;
  for (Collider2D* c : st->colliders) {
    c->state()->fixtures.clear();  // they go with the body
    c->state()->body = nullptr;
    // Only queued, not attached: by the time of the flush this body's state is reset, so FindBody
    // passes over it.
    MarkPending(c);
  }
  world_->DestroyBody(st->body);
  std::erase(bodies_, rb);
  rb->state_.Reset();
}

void Physics2DWorld::BodyChanged(Rigidbody2D* rb) {
  // Without state there is nothing to update; Enable applies the current settings later.
  if (rb->state()) ApplyBody(rb);
}

void Physics2DWorld::ApplyBody(Rigidbody2D* rb) {
  b2Body& b = *rb->state()->body;
  b.SetType(ToB2(rb->bodyType_));
  b.SetLinearDamping(rb->drag_);
  b.SetAngularDamping(rb->angularDrag_);
  b.SetGravityScale(rb->gravityScale_);
  b.SetFixedRotation(rb->freezeRotation_);
  b.SetEnabled(rb->simulated_);
  // Comes last because changing the type or fixed rotation makes Box2D recompute the mass from
  // density.
  ApplyMass(rb);
}

// Box2D takes mass from density; the body's mass is set instead, keeping the shapes' spread.
void Physics2DWorld::ApplyMass(Rigidbody2D* rb) {
  b2Body& b = *rb->state()->body;
  if (b.GetType() != b2_dynamicBody) return;
  // Starts again from the fixtures' densities, so the centre and inertia follow the shapes the
  // body has now.
  b.ResetMassData();
  b2MassData md;
  b.GetMassData(&md);
  float mass = std::max(rb->mass_, 1e-4f);
  if (md.mass > 0.0f) {
    // Inertia grows in proportion to mass: shapes giving mass 4 and inertia 2, on a body of mass
    // 10, end with inertia 5.
    md.I *= mass / md.mass;
  } else {
    // With no mass from shapes there is no ratio to scale by, so the mass sits at the body's
    // origin with a small inertia of its own.
    md.center.SetZero();
    md.I = 0.1f * mass;
  }
  md.mass = mass;
  b.SetMassData(&md);
}

void Physics2DWorld::SyncBody(Rigidbody2D* rb, float dt) {
  Body2DState& st = *rb->state();
  b2Body& b = *st.body;
  Transform* t = rb->transform();
  Vector3 p = t->position();
  Quaternion q = t->rotation();
  // A sync outside a step passes dt 0, which leaves a requested move waiting for the next step.
  // When a move runs, it takes precedence over a changed transform.
  if ((st.hasMovePosition || st.hasMoveRotation) && dt > 0.0f) {
    // The part not asked for targets its current value, so its velocity becomes zero.
    b2Vec2 target = st.hasMovePosition ? ToB2(st.movePosition) : b.GetPosition();
    float angle = st.hasMoveRotation ? st.moveRotation * Mathf::Deg2Rad : b.GetAngle();
    st.savedVelocity = b.GetLinearVelocity();
    st.savedAngular = b.GetAngularVelocity();
    st.restoreVelocity = true;
    // The move is made by velocity, so the body travels through the step and meets others on the
    // way. From x 1 to 1.5 with dt 0.02 this sets 25 units per second.
    b.SetLinearVelocity((1.0f / dt) * (target - b.GetPosition()));
    // The difference is not wrapped: going from 10 to 350 degrees asks for a turn of 340.
    b.SetAngularVelocity((angle - b.GetAngle()) / dt);
    b.SetAwake(true);
    st.hasMovePosition = st.hasMoveRotation = false;
  } else if (!st.pose.Same(p, q)) {
    // The transform was changed since the last sync, so the body is placed there directly, and
    // woken to react to its new surroundings.
    b.SetTransform(b2Vec2(p.x, p.y), AngleAboutZ(q));
    b.SetAwake(true);
    st.pose = {p, q, true};
  }
  // MarkPending only queues, so this list stays unchanged during the loop; the callers flush after
  // all bodies are synced.
  for (Collider2D* c : st.colliders) {
    Collider2DState& cs = *c->state();
    Transform* ct = c->transform();
    int layer = c->gameObject()->layer();
    if (layer != cs.layer) {
      cs.layer = layer;
      for (b2Fixture* f : cs.fixtures) f->Refilter();
    }
    if (ct->parent() != cs.parent || !SameScale(ct->lossyScale(), cs.builtScale)) {
      cs.shapeDirty = true;
      MarkPending(c);
    } else if (c->gameObject() != rb->gameObject() && !SameFrame(RelativeFrame(t, ct), cs.relative)) {
      // A child collider moved relative to its body. Box2D fixtures cannot be shifted within a
      // body, so they are rebuilt. A collider on the body's own object moves with it and needs no
      // such test.
      MarkPending(c);
    }
  }
}

// ---- stepping ----------------------------------------------------------------------------

void Physics2DWorld::DropDestroyed() {
  // Runs backwards because Disable erases from the list. Bodies go first: that queues their
  // colliders, and the second loop then takes the dead ones out of the queue before a flush can
  // attach them.
  for (std::size_t i = bodies_.size(); i-- > 0;) {
    if (i < bodies_.size() && !bodies_[i]->alive()) Disable(bodies_[i]);
  }
  for (std::size_t i = colliders_.size(); i-- > 0;) {
    if (i < colliders_.size() && !colliders_[i]->alive()) Disable(colliders_[i]);
  }
}

void Physics2DWorld::ProcessPending() {
  // Indexed with the size read each turn, so a collider queued during the loop is still handled
  // and growth of the vector does no harm.
  for (std::size_t i = 0; i < pending_.size(); ++i) Attach(pending_[i]);
  pending_.clear();
}

void Physics2DWorld::Flush() {
  if (!pending_.empty()) ProcessPending();
}

void Physics2DWorld::SyncTransforms() {
  DropDestroyed();
  // Flushed twice: first so that new colliders have fixtures to sync, then for those the sync
  // itself found in need of a rebuild.
  Flush();
  for (Rigidbody2D* rb : bodies_) SyncBody(rb, 0.0f);
  for (Collider2D* c : colliders_) {
    // A collider still pending is about to be rebuilt from its current transform, so syncing it
    // would be wasted.
    if (c->state()->own && !c->state()->pending) SyncStatic(c);
  }
  Flush();
}

void Physics2DWorld::Step(float dt) {
  if (dt <= 0.0f) return;
  DropDestroyed();
  Flush();
  for (Rigidbody2D* rb : bodies_) SyncBody(rb, dt);
  for (Collider2D* c : colliders_) {
    if (c->state()->own && !c->state()->pending) SyncStatic(c);
  }
  Flush();
  // Eight velocity and three position iterations of the solver.
  world_->Step(dt, 8, 3);
  // Must run before the loop below clears restoreVelocity, which is how it tells that a kinematic
  // body was moved.
  WriteBack();
  for (Rigidbody2D* rb : bodies_) {
    Body2DState& st = *rb->state();
    if (!st.restoreVelocity) continue;
    st.restoreVelocity = false;
    bool kinematic = rb->bodyType_ != RigidbodyType2D::Dynamic;
    // The velocity served just to reach the target. A dynamic body gets back the one it had before
    // the move; the others stop.
    st.body->SetLinearVelocity(kinematic ? b2Vec2(0, 0) : st.savedVelocity);
    st.body->SetAngularVelocity(kinematic ? 0.0f : st.savedAngular);
  }
  CollectContacts();
}

void Physics2DWorld::WriteBack() {
  auto& order = impl_->writeOrder;
  order.clear();
  for (Rigidbody2D* rb : bodies_) {
    Body2DState& st = *rb->state();
    if (rb->bodyType_ == RigidbodyType2D::Static) continue;
    if (rb->bodyType_ == RigidbodyType2D::Kinematic && !st.restoreVelocity) continue;
    bool awake = st.body->IsAwake();
    // The step in which a body falls asleep is still written, so its transform gets the final
    // pose; after that it is left alone.
    if (awake || st.wasAwake) order.emplace_back(HierarchyDepth(rb->transform()), rb);
    st.wasAwake = awake;
  }
  auto shallower = [](const auto& a, const auto& b) { return a.first < b.first; };
  // Moving a parent carries its children along, so a child's own pose must be set after its
  // parent's. Equal depths keep their order.
  if (!std::is_sorted(order.begin(), order.end(), shallower)) std::stable_sort(order.begin(), order.end(), shallower);
  for (auto& [depth, rb] : order) {
    Transform* t = rb->transform();
    b2Body& b = *rb->state()->body;
    // Box2D knows no z, so the transform keeps its own.
    t->SetPosition(Vector3(b.GetPosition().x, b.GetPosition().y, t->position().z));
    t->SetRotation(Quaternion::Euler(0.0f, 0.0f, b.GetAngle() * Mathf::Rad2Deg));
  }
  for (auto& [depth, rb] : order) {
    Transform* t = rb->transform();
    // Read back from the transform, not from Box2D: a rounding difference would look like a move
    // made from outside and would reposition and wake the body at the next sync.
    rb->state()->pose = {t->position(), t->rotation(), true};
  }
}

void Physics2DWorld::CollectContacts() {
  auto& raw = impl_->raw;
  raw.clear();
  // With no handler anywhere, nothing is gathered; pairs touching when one comes enter anew.
  const bool solidHeard = ICollisionHandler2D::anyAlive();
  if (!solidHeard && !ITriggerHandler2D::anyAlive()) {
    tracker_.Reset();
    events_.clear();
    return;
  }
  auto& keys = impl_->keys;
  keys.clear();
  for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
    // Box2D lists a contact as soon as bounding boxes overlap, so touching has to be checked.
    if (!contact->IsTouching() || !contact->IsEnabled()) continue;
    bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    // Solid pairs are tracked only while a collision handler could hear them.
    if (!trigger && !solidHeard) continue;
    Collider2D* ca = ColliderOf(contact->GetFixtureA());
    Collider2D* cb = ColliderOf(contact->GetFixtureB());
    if (!ca || !cb || ca == cb) continue;
    // The pair is put in a fixed order, so the same two colliders match from step to step
    // whichever one Box2D calls A.
    bool swap = !Tracker::Orders(ca, cb);
    Impl::Raw r{swap ? cb : ca, swap ? ca : cb, trigger, 0, {}};
    if (!r.trigger) {
      b2WorldManifold wm;
      contact->GetWorldManifold(&wm);
      const b2Manifold* m = contact->GetManifold();
      // Box2D's normal points from A to B; ours from the other side to `a`.
      Vector2 normal = FromB2(wm.normal) * (swap ? 1.0f : -1.0f);
      for (int i = 0; i < m->pointCount; ++i) {
        r.points[r.count++] =
            ContactPoint2D{FromB2(wm.points[i]), normal, wm.separations[i], m->points[i].normalImpulse, r.a, r.b};
      }
    }
    keys.push_back({r.a->creationSequence(), r.b->creationSequence(), static_cast<std::uint32_t>(raw.size())});
    raw.push_back(r);
  }
  // A polygon split into parts touches through several fixtures: one pair per collider pair.
  // The keys sort in pair order, contacts of one pair in list order.
  std::sort(keys.begin(), keys.end(), [](const Impl::Key& x, const Impl::Key& y) {
    if (x.sa != y.sa) return x.sa < y.sa;
    if (x.sb != y.sb) return x.sb < y.sb;
    return x.index < y.index;
  });
  tracker_.Begin();
  auto& points = tracker_.points();
  // The inner loop moves `i` over one run of equal pairs. Contacts (1,2), (1,2), (1,5) by sequence
  // give two pairs, the first holding the points of both its contacts.
  for (std::size_t i = 0; i < keys.size();) {
    const Impl::Raw& head = raw[keys[i].index];
    Tracker::Pair pair;
    pair.a = head.a;
    pair.b = head.b;
    pair.sa = keys[i].sa;
    pair.sb = keys[i].sb;
    pair.trigger = head.trigger;
    pair.first = static_cast<std::uint32_t>(points.size());
    for (; i < keys.size() && raw[keys[i].index].a == pair.a && raw[keys[i].index].b == pair.b; ++i) {
      const Impl::Raw& r = raw[keys[i].index];
      // One solid contact makes the whole pair a collision; it stays a trigger only if every
      // contact is one.
      pair.trigger = pair.trigger && r.trigger;
      for (int k = 0; k < r.count; ++k) {
        points.push_back(r.points[k]);
        pair.impulse += r.points[k].normal * r.points[k].normalImpulse;
      }
    }
    // Each pair's points lie together in the shared buffer: with `first` 4 and 7 points in it now,
    // the count is 3.
    pair.count = static_cast<std::uint32_t>(points.size()) - pair.first;
    tracker_.Add(pair);
  }
  tracker_.End(events_);
}

void Physics2DWorld::DispatchEvents() {
  // Read once, so the whole pass delivers with the same generations.
  impl_->triggerGeneration = ITriggerHandler2D::generation();
  impl_->collisionGeneration = ICollisionHandler2D::generation();
  const auto& points = tracker_.points();
  for (std::size_t i = 0; i < events_.size(); ++i) {
    // Copied and indexed, because handlers run inside this loop and a reference would dangle if
    // the vector changed.
    const Tracker::Event ev = events_[i];
    if (!ev.pair.trigger && !ICollisionHandler2D::anyAlive()) continue;
    std::span<const ContactPoint2D> forA(points.data() + ev.pair.first, ev.pair.count);
    Deliver(ev.phase, ev.pair.a, ev.pair.b, ev.pair.trigger, forA);
    mirrored_.clear();
    for (const ContactPoint2D& p : forA)
      mirrored_.push_back(ContactPoint2D{p.point, -p.normal, p.separation, p.normalImpulse, ev.pair.b, ev.pair.a});
    // The other collider gets the same points seen from its side: a normal of (0, 1) for one is
    // (0, -1) for the other, with the two colliders swapped.
    Deliver(ev.phase, ev.pair.b, ev.pair.a, ev.pair.trigger, mirrored_);
  }
  events_.clear();
}

void Physics2DWorld::Deliver(ContactPhase phase, Collider2D* self, Collider2D* other, bool trigger,
                             std::span<const ContactPoint2D> points) {
  // An earlier handler may have destroyed either collider or switched `self` off. The other needs
  // only to be alive, so `self` still hears of one that was disabled.
  if (!self->alive() || !other->alive() || !self->state()) return;
  Collision2D collision(other, self, points);
  std::array<GameObject*, 2> targets = EventTargets(self, self->state()->body);
  Impl& im = *impl_;
  for (std::size_t k = 0; k < targets.size(); ++k) {
    // Looked up again for each target, since a handler of the first may disable the collider and
    // with it reset the state that holds these lists. The spare list then serves the second
    // target.
    Collider2DState* st = self->state();
    if (trigger) {
      HandlerList<ITriggerHandler2D>& list = st ? st->triggerHandlers[k] : im.spareTrigger;
      auto deliver = [&](const char* what, auto call) {
        physics_detail::Deliver<ITriggerHandler2D>(list, im.triggerGeneration, im.triggerScratch, targets[k], what,
                                                   other, call);
      };
      switch (phase) {
        case ContactPhase::Enter:
          deliver("OnTriggerEnter2D", [other](ITriggerHandler2D* h) { h->OnTriggerEnter2D(other); });
          break;
        case ContactPhase::Stay:
          deliver("OnTriggerStay2D", [other](ITriggerHandler2D* h) { h->OnTriggerStay2D(other); });
          break;
        case ContactPhase::Exit:
          deliver("OnTriggerExit2D", [other](ITriggerHandler2D* h) { h->OnTriggerExit2D(other); });
          break;
      }
      continue;
    }
    HandlerList<ICollisionHandler2D>& list = st ? st->collisionHandlers[k] : im.spareCollision;
    auto deliver = [&](const char* what, auto call) {
      physics_detail::Deliver<ICollisionHandler2D>(list, im.collisionGeneration, im.collisionScratch, targets[k], what,
                                                   other, call);
    };
    switch (phase) {
      case ContactPhase::Enter:
        deliver("OnCollisionEnter2D", [&](ICollisionHandler2D* h) { h->OnCollisionEnter2D(collision); });
        break;
      case ContactPhase::Stay:
        deliver("OnCollisionStay2D", [&](ICollisionHandler2D* h) { h->OnCollisionStay2D(collision); });
        break;
      case ContactPhase::Exit:
        deliver("OnCollisionExit2D", [&](ICollisionHandler2D* h) { h->OnCollisionExit2D(collision); });
        break;
    }
  }
}

// ---- queries -----------------------------------------------------------------------------

bool Physics2DWorld::Accepts(const Collider2D* c, int layerMask) const {
  if (!c || !c->alive() || !c->state()) return false;
  if (c->isTrigger() && !queriesHitTriggers) return false;
  int layer = c->gameObject()->layer();
  // The range check comes before the shift, which is undefined for a negative layer or one of 32
  // and up. Layer 3 is accepted when the mask has bit 8 set.
  return layer >= 0 && layer < 32 && (layerMask & (1 << layer)) != 0;
}

RaycastHit2D Physics2DWorld::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  SyncTransforms();
  RaycastHit2D hit;
  Vector2 dir = direction.normalized();
  // Written as a negation so that a NaN distance is refused too; the hit returned has no collider.
  if (dir == Vector2::zero() || !(distance > 0.0f)) return hit;
  // An endless ray ends past the farthest shape.
  float reach = 0.0f;
  for (Collider2D* c : colliders_) {
    for (b2Fixture* f : c->state()->fixtures) {
      for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
        const b2AABB& box = f->GetAABB(i);
        for (b2Vec2 corner : {box.lowerBound, box.upperBound, b2Vec2(box.lowerBound.x, box.upperBound.y),
                              b2Vec2(box.upperBound.x, box.lowerBound.y)}) {
          // The farthest point of a box from any origin is one of its corners, so checking the
          // four is enough.
          reach = std::max(reach, Vector2::Distance(origin, FromB2(corner)));
        }
      }
    }
  }
  // Box2D casts between two finite points. With an infinite distance and the farthest corner 12
  // away the ray is 13 long; the extra 1 keeps it from ending right on a surface.
  float length = std::min(distance, reach + 1.0f);
  struct Callback final : b2RayCastCallback {
    Physics2DWorld* w;
    int mask;
    RaycastHit2D* out;
    // Above any fraction Box2D reports, as those run from 0 to 1, so the first accepted hit is
    // taken.
    float best = 2.0f;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      Collider2D* c = ColliderOf(f);
      // Minus one tells Box2D to go on as if this fixture were not there.
      if (!w->Accepts(c, mask)) return -1.0f;
      if (fraction < best) {
        best = fraction;
        out->collider = c;
        out->point = FromB2(point);
        out->normal = FromB2(normal);
        out->fraction = fraction;
      }
      // Cuts the ray at this hit, so later reports can only be nearer. Fixtures do not come in
      // order of distance.
      return fraction;
    }
  } cb;
  cb.w = this;
  cb.mask = layerMask;
  cb.out = &hit;
  world_->RayCast(&cb, ToB2(origin), ToB2(origin + dir * length));
  // The direction has unit length, so a fraction of 0.25 on a ray 13 long is a distance of 3.25.
  if (hit.collider) hit.distance = hit.fraction * length;
  return hit;
}

std::vector<Collider2D*> Physics2DWorld::OverlapPoint(Vector2 point, int layerMask, bool firstOnly) {
  // Radius zero selects the exact point test in OverlapCircle.
  return OverlapCircle(point, 0.0f, layerMask, firstOnly);
}

std::vector<Collider2D*> Physics2DWorld::OverlapCircle(Vector2 point, float radius, int layerMask, bool firstOnly) {
  SyncTransforms();
  struct Callback final : b2QueryCallback {
    Physics2DWorld* w;
    int mask;
    bool firstOnly;
    b2Vec2 p;
    float radius;
    std::vector<Collider2D*> found;
    bool ReportFixture(b2Fixture* f) override {
      Collider2D* c = ColliderOf(f);
      // Returning true goes on with the search. A collider made of several fixtures is listed
      // once.
      if (!w->Accepts(c, mask) || std::find(found.begin(), found.end(), c) != found.end()) return true;
      bool touches = false;
      if (radius <= 0.0f) {
        touches = f->TestPoint(p);
      } else {
        b2CircleShape circle;
        circle.m_radius = radius;
        b2Transform at;
        at.Set(p, 0.0f);
        // The query reports fixtures by bounding box, so the real shapes are tested here, child by
        // child, until one touches.
        for (int i = 0; i < f->GetShape()->GetChildCount() && !touches; ++i)
          touches = b2TestOverlap(&circle, 0, f->GetShape(), i, at, f->GetBody()->GetTransform());
      }
      if (touches) found.push_back(c);
      // False ends the query, once a match is found and one is enough.
      return !(touches && firstOnly);
    }
  } cb;
  cb.w = this;
  cb.mask = layerMask;
  cb.firstOnly = firstOnly;
  cb.p = ToB2(point);
  cb.radius = radius;
  // Gives a point query a box with some area, 0.0002 wide; the test on each fixture still uses the
  // radius as given.
  float r = std::max(radius, 1e-4f);
  b2AABB box;
  box.lowerBound = b2Vec2(point.x - r, point.y - r);
  box.upperBound = b2Vec2(point.x + r, point.y + r);
  world_->QueryAABB(&cb, box);
  // `found` is a member of a local, which is not moved on return unless asked.
  return std::move(cb.found);
}

}  // namespace engine
