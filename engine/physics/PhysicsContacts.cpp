/*
 * Collect sorts the points of each Bullet manifold by collider pair and feeds the pairs to the
 * tracker, which fills events_. Dispatch then walks events_ and calls the handlers of side a, then
 * those of side b. Events name their points by offset into the tracker's point list, so that list
 * must stay unchanged from Collect until Dispatch has finished.
 */
#include "engine/physics/PhysicsContacts.h"

#include <btBulletDynamicsCommon.h>

#include <array>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using namespace physics_detail;

namespace {
// Solid colliders count as touching a little before they meet, so resting contacts stay steady.
constexpr float kContactOffset = 0.01f;

// The order matters: slot k of the result goes with triggerHandlers[k] and collisionHandlers[k] of
// the collider's state. A collider without state is treated as having no body.
std::array<GameObject*, 2> Targets(Collider* c) {
  return EventTargets(c, c->state() ? c->state()->body : nullptr);
}

// The collider every point of an object stands for when it holds one (null: look per point).
Collider* SoleCollider(const btCollisionObject* o) {
  // The user index tells what the user pointer holds, a Collider or a Rigidbody, so it must be
  // tested before either cast.
  if (o->getUserIndex() == kStandaloneCollider) return static_cast<Collider*>(o->getUserPointer());
  if (o->getUserIndex() == kBodyCompound) {
    BodyState* st = static_cast<Rigidbody*>(o->getUserPointer())->state();
    // With a single solid, every child index would lead to the same collider, so the lookup per
    // point can be skipped.
    if (st && st->solids.size() == 1) return st->solids.front();
  }
  return nullptr;
}
}  // namespace

void PhysicsContacts::Collect(btDispatcher* dispatcher) {
  // With no handler anywhere, nothing is gathered; pairs touching when one comes enter anew.
  const bool solidHeard = ICollisionHandler::anyAlive();
  if (!solidHeard && !ITriggerHandler::anyAlive()) {
    tracker_.Reset();
    events_.clear();
    return;
  }
  tracker_.Begin();
  std::vector<ContactPoint>& points = tracker_.points();
  struct Group {
    Collider* c0;
    Collider* c1;
    bool trigger;
    int count;
    std::array<int, 4> index;
  };
  // Four groups are enough: at most four points are read from a manifold and each opens at most
  // one group.
  std::array<Group, 4> groups;
  int manifolds = dispatcher->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
    int n = m->getNumContacts();
    if (n == 0) continue;
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    // Triggers are objects of their own that give no contact response; a pair without one is
    // solid throughout.
    if (!solidHeard && !((o0->getCollisionFlags() | o1->getCollisionFlags()) & btCollisionObject::CF_NO_CONTACT_RESPONSE))
      continue;
    int used = 0;
    Collider* sole0 = SoleCollider(o0);
    Collider* sole1 = SoleCollider(o1);
    for (int k = 0; k < n && k < 4; ++k) {
      const btManifoldPoint& pt = m->getContactPoint(k);
      // A compound body can touch with several of its colliders in one manifold, so the point's
      // own child index picks the collider on each side.
      Collider* c0 = sole0 ? sole0 : PhysicsWorld::ColliderOf(o0, nullptr, pt.m_index0);
      Collider* c1 = sole1 ? sole1 : PhysicsWorld::ColliderOf(o1, nullptr, pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      bool trigger = c0->isTrigger() || c1->isTrigger();
      // The test on the whole manifold lets a pair through when either object is a trigger object,
      // so solid points are filtered once more here.
      if (!trigger && !solidHeard) continue;
      // The distance is negative when shapes overlap. At 0.005 a solid pair counts as touching but
      // a trigger pair does not; at 0.02 neither does.
      if (pt.getDistance() > (trigger ? 0.0f : kContactOffset)) continue;
      // Finds the group of this collider pair or opens one. If points 0, 1 and 3 join A and B
      // while point 2 joins A and C, the groups hold {0, 1, 3} and {2}.
      int g = 0;
      while (g < used && !(groups[g].c0 == c0 && groups[g].c1 == c1)) ++g;
      if (g == used) groups[used++] = Group{c0, c1, trigger, 0, {}};
      groups[g].index[groups[g].count++] = k;
    }
    for (int g = 0; g < used; ++g) {
      Group& gr = groups[g];
      // Bullet may list the two objects either way round. Storing the pair in the tracker's order
      // keeps a and b from depending on that, and swap then also decides the sign of the normal.
      bool swap = !Tracker::Orders(gr.c0, gr.c1);
      Tracker::Pair pair;
      pair.a = swap ? gr.c1 : gr.c0;
      pair.b = swap ? gr.c0 : gr.c1;
      pair.sa = pair.a->creationSequence();
      pair.sb = pair.b->creationSequence();
      pair.trigger = gr.trigger;
      // The pair owns a range of the shared point list: with 5 points already stored and 3 added,
      // first is 5 and count is 3. A trigger pair adds none, so its count is 0 and its impulse is
      // not added to.
      pair.first = static_cast<std::uint32_t>(points.size());
      if (!gr.trigger) {
        for (int k = 0; k < gr.count; ++k) {
          const btManifoldPoint& pt = m->getContactPoint(gr.index[k]);
          // Bullet's normal points from body 1 towards body 0.
          Vector3 normal = FromBt(pt.m_normalWorldOnB) * (swap ? -1.0f : 1.0f);
          Vector3 at = (FromBt(pt.m_positionWorldOnA) + FromBt(pt.m_positionWorldOnB)) * 0.5f;
          points.push_back(ContactPoint{at, normal, pt.getDistance(), pair.a, pair.b});
          // The normal points from b towards a here, so the sum is the push on a. Impulses 2 and 3
          // along (0, 1, 0) add (0, 5, 0).
          pair.impulse += normal * pt.getAppliedImpulse();
        }
      }
      pair.count = static_cast<std::uint32_t>(points.size()) - pair.first;
      tracker_.Add(pair);
    }
  }
  tracker_.End(events_);
}

void PhysicsContacts::Dispatch() {
  // Read once per pass, so the deliveries below compare against the same values even if a handler
  // call moves the live counters.
  triggerGeneration_ = ITriggerHandler::generation();
  collisionGeneration_ = ICollisionHandler::generation();
  const std::vector<ContactPoint>& points = tracker_.points();
  for (std::size_t i = 0; i < events_.size(); ++i) {
    // Copied, and the loop goes by index, so no reference into events_ is held across a handler
    // call.
    const Tracker::Event ev = events_[i];
    Collider* a = ev.pair.a;
    Collider* b = ev.pair.b;
    if (ev.pair.trigger) {
      DeliverTrigger(ev.phase, a, b);
      DeliverTrigger(ev.phase, b, a);
      continue;
    }
    std::span<const ContactPoint> forA(points.data() + ev.pair.first, ev.pair.count);
    if (HearsCollisions(a)) DeliverCollision(ev.phase, a, Collision(b, forA, ev.pair.impulse));
    if (!HearsCollisions(b)) continue;
    // Side b gets the same contact seen from its end: normals and impulse negated, colliders
    // exchanged. The buffer is shared between events, so it must be emptied first or points of an
    // earlier event would be delivered too.
    mirrored_.clear();
    for (const ContactPoint& p : forA) mirrored_.push_back(ContactPoint{p.point, -p.normal, p.separation, b, a});
    DeliverCollision(ev.phase, b, Collision(a, mirrored_, -ev.pair.impulse));
  }
  events_.clear();
}

// Most colliders have no handler on either object: they are passed over before the lives of the
// two sides are read.
bool PhysicsContacts::HearsTriggers(Collider* c) {
  ColliderState* st = c->state();
  if (!st) return false;
  std::array<GameObject*, 2> targets = Targets(c);
  return Heard(st->triggerHandlers[0], targets[0], triggerGeneration_) ||
         Heard(st->triggerHandlers[1], targets[1], triggerGeneration_);
}

bool PhysicsContacts::HearsCollisions(Collider* c) {
  ColliderState* st = c->state();
  if (!st) return false;
  std::array<GameObject*, 2> targets = Targets(c);
  return Heard(st->collisionHandlers[0], targets[0], collisionGeneration_) ||
         Heard(st->collisionHandlers[1], targets[1], collisionGeneration_);
}

void PhysicsContacts::DeliverTrigger(ContactPhase phase, Collider* self, Collider* other) {
  if (!HearsTriggers(self)) return;
  // Events were gathered earlier, and a handler called since then may have destroyed either
  // collider or dropped the state of this one.
  if (!self->alive() || !other->alive() || !self->state()) return;
  std::array<GameObject*, 2> targets = Targets(self);
  for (std::size_t k = 0; k < targets.size(); ++k) {
    // Read again for each target, since a handler on the first may have dropped the state. The
    // targets were fixed before the loop, so the second is still served, through the spare list.
    ColliderState* st = self->state();
    HandlerList<ITriggerHandler>& list = st ? st->triggerHandlers[k] : spareTrigger_;
    auto deliver = [&](const char* what, auto call) {
      Deliver<ITriggerHandler>(list, triggerGeneration_, triggerScratch_, targets[k], what, other, call);
    };
    switch (phase) {
      case ContactPhase::Enter:
        deliver("OnTriggerEnter", [other](ITriggerHandler* h) { h->OnTriggerEnter(other); });
        break;
      case ContactPhase::Stay:
        deliver("OnTriggerStay", [other](ITriggerHandler* h) { h->OnTriggerStay(other); });
        break;
      case ContactPhase::Exit:
        deliver("OnTriggerExit", [other](ITriggerHandler* h) { h->OnTriggerExit(other); });
        break;
    }
  }
}

// Does not ask HearsCollisions itself: Dispatch does so first, which also saves building the
// Collision and the mirrored points for a side that nobody listens to.
void PhysicsContacts::DeliverCollision(ContactPhase phase, Collider* self, const Collision& collision) {
  Collider* other = collision.collider();
  if (!self->alive() || !other->alive() || !self->state()) return;
  std::array<GameObject*, 2> targets = Targets(self);
  for (std::size_t k = 0; k < targets.size(); ++k) {
    ColliderState* st = self->state();
    HandlerList<ICollisionHandler>& list = st ? st->collisionHandlers[k] : spareCollision_;
    auto deliver = [&](const char* what, auto call) {
      Deliver<ICollisionHandler>(list, collisionGeneration_, collisionScratch_, targets[k], what, other, call);
    };
    switch (phase) {
      case ContactPhase::Enter:
        deliver("OnCollisionEnter", [&](ICollisionHandler* h) { h->OnCollisionEnter(collision); });
        break;
      case ContactPhase::Stay:
        deliver("OnCollisionStay", [&](ICollisionHandler* h) { h->OnCollisionStay(collision); });
        break;
      case ContactPhase::Exit:
        deliver("OnCollisionExit", [&](ICollisionHandler* h) { h->OnCollisionExit(collision); });
        break;
    }
  }
}

}  // namespace engine
