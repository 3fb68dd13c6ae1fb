/*
 * Runs small scenes step by step and compares the contact callbacks that arrive, as text and in
 * order, with the expected list. Recorders attached to objects write into one shared log owned by
 * the test context, which tests clear between phases so that each check sees new events. The
 * scenes cover who is told about a contact, when handlers start and stop hearing, and what happens
 * when a handler destroys or disables things during delivery. Layer filtering and sleeping bodies
 * are checked through positions and events together. The number of steps matters, since a step
 * advances 0.02 seconds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using duz::test::ContactRecorder;
using duz::test::PhysicsTest;

namespace {

using ContactEventsTest = PhysicsTest;

// Moves its object along x by a fixed amount every frame, as game code does.
class Slider : public Behaviour {
 public:
  // In units per second; multiplied by the frame time, 6 covers the 6 units from -3 to 3 in one
  // second.
  float speed = 0.0f;
  void Update() override { transform()->Translate({speed * Time::deltaTime(), 0, 0}, Space::World); }
};

// The two ways of moving the sensor. Both write the transform and not the body, and must give the
// same events.
enum class Mover { Tween, Transform };

// Runs the same timeline once for each Mover value, chosen through GetParam().
class TriggerTimeline : public PhysicsTest, public ::testing::WithParamInterface<Mover> {};

// A kinematic trigger crossing a static box at 6 units per second: from x = -3 it meets the box
// (half sizes 0.5 + 0.5) when x reaches -1, after a third of a second, and leaves it at x = 1.
TEST_P(TriggerTimeline, KinematicTriggerEntersAndExitsInOrder) {
  GameObject* wall = Box("wall", Vector3::zero());
  wall->AddComponent<ContactRecorder>()->recorder = &ctx.recorder();
  GameObject* sensor = Box("sensor", {-3, 0, 0}, Vector3::one(), true);
  // The sensor is kinematic, so nothing but the tween or the slider moves it.
  Body(sensor, true);
  sensor->AddComponent<ContactRecorder>()->recorder = &ctx.recorder();
  if (GetParam() == Mover::Tween) {
    // Linear easing keeps the speed at 6 units per second, matching the slider; another curve
    // would shift the moments of entering and leaving.
    Tweens::MoveX(sensor->transform(), 3.0f, 1.0f).SetEase(Ease::Linear);
  } else {
    sensor->AddComponent<Slider>()->speed = 6.0f;
  }
  Steps(1);
  EXPECT_TRUE(ctx.recorder().calls().empty()) << "not touching after one step";
  // With the first step this makes 25, so the sensor is near x = 0, well inside the overlap from
  // -1 to 1.
  Steps(24);  // half a second
  EXPECT_EQ(ctx.recorder().Joined(", "), "wall trigger-enter sensor, sensor trigger-enter wall");
  ctx.recorder().Clear();
  // The sensor reaches x = 3 here, having left the wall at x = 1.
  Steps(25);
  // Extra steps after the movement ends show that the exit is sent once and nothing follows it.
  Steps(5);
  EXPECT_EQ(ctx.recorder().Joined(", "), "wall trigger-exit sensor, sensor trigger-exit wall");
}

INSTANTIATE_TEST_SUITE_P(Movers, TriggerTimeline, ::testing::Values(Mover::Tween, Mover::Transform),
                         [](const ::testing::TestParamInfo<Mover>& info) {
                           // The returned text becomes the suffix of the test name, so it may hold
                           // just letters, digits and underscores.
                           return info.param == Mover::Tween ? "Tween" : "Transform";
                         });

// The zone has no body of its own, so an overlap with another bodiless collider is silent, and one
// with a body is reported.
TEST_F(ContactEventsTest, StaticTriggersOnlyMeetBodies) {
  GameObject* zone = Box("zone", Vector3::zero(), {4, 4, 4}, true);
  zone->AddComponent<ContactRecorder>()->recorder = &ctx.recorder();
  Box("rock", Vector3::zero());                 // static: no event
  Body(Ball("ball", {0, 1, 0}), false, false);  // dynamic: enters
  Steps(2);
  EXPECT_EQ(ctx.recorder().Joined(", "), "zone trigger-enter ball");
}

// The collider sits on a child while the body sits on the parent. The ground is told about the
// foot, the collider that touched it, and the contact is then passed to the foot and last to the
// body's object.
TEST_F(ContactEventsTest, CollisionReachesColliderAndBodyObjects) {
  GameObject* ground = Box("ground", {0, -0.5f, 0}, {20, 1, 20});
  auto* groundRec = ground->AddComponent<ContactRecorder>();
  groundRec->recorder = &ctx.recorder();
  GameObject* body = ctx.Create("body");
  body->transform()->SetPosition({0, 2, 0});
  Body(body);
  GameObject* foot = Ball("foot", {0, 1.5f, 0}, 0.5f);
  // Parenting keeps the world position, so the foot hangs 0.5 below the body.
  foot->transform()->SetParent(body->transform());
  auto* bodyRec = body->AddComponent<ContactRecorder>();
  bodyRec->recorder = &ctx.recorder();
  foot->AddComponent<ContactRecorder>()->recorder = &ctx.recorder();
  Steps(60);
  EXPECT_EQ(ctx.recorder().Joined(", "),
            "ground collision-enter foot, foot collision-enter ground, body collision-enter ground");
  EXPECT_GT(bodyRec->lastContactCount, 0);
  EXPECT_GT(bodyRec->lastNormal.y, 0.99f) << "the normal points from the ground to the body";
  EXPECT_GT(bodyRec->lastImpulse.y, 0.0f);
  // The same contact is seen from the other side, so the ground gets the opposite normal.
  EXPECT_LT(groundRec->lastNormal.y, -0.99f);
  // The sphere's centre rests at its radius, 0.5, and the body is another 0.5 above it.
  EXPECT_NEAR(body->transform()->position().y, 1.0f, 0.03f) << "the child's sphere rests on the ground";
}

// Destroys what touches it; two such triggers overlap the same body.
class Crusher : public Behaviour, public ITriggerHandler {
 public:
  int enters = 0;
  bool stepDone = false;
  // Checks the world from inside the callback before destroying the other object, so the query
  // runs while events are still being delivered.
  void OnTriggerEnter(Collider* other) override {
    ++enters;
    // Events come after the step: the body's pose is already written back and queries work.
    RaycastHit hit;
    stepDone = Physics::Raycast({0, 10, 0}, Vector3::down(), hit, 20.0f, Physics::DefaultRaycastLayers,
                                QueryTriggerInteraction::Collide);
    Object::Destroy(other->gameObject());
  }
};

TEST_F(ContactEventsTest, HandlerMayDestroyTheOtherObject) {
  auto* first = Box("first", Vector3::zero(), {3, 3, 3}, true)->AddComponent<Crusher>();
  auto* second = Box("second", Vector3::zero(), {3, 3, 3}, true)->AddComponent<Crusher>();
  Body(Ball("victim", Vector3::zero()), false, false);
  Steps(3);
  // The sum is tested because either trigger may be served first; the order between them is not
  // part of the rule.
  EXPECT_EQ(first->enters + second->enters, 1) << "the destroyed body reaches no second handler";
  EXPECT_TRUE(first->stepDone || second->stepDone);
  EXPECT_EQ(GameObject::Find("victim"), nullptr);
  // Ignoring triggers leaves out both crushers, so zero hits means that the victim's collider has
  // left the world.
  EXPECT_EQ(PhysicsWorld::Get().queries().RaycastAll({0, 10, 0}, Vector3::down(), 20.0f, -1, QueryTriggerInteraction::Ignore).size(),
            0u);
}

TEST_F(ContactEventsTest, TriggerSwitchAndDisabledCollider) {
  GameObject* pad = Box("pad", {0, -5, 0}, {20, 10, 20});
  pad->AddComponent<ContactRecorder>()->recorder = &ctx.recorder();
  GameObject* ball = Ball("ball", {0, 1, 0});
  Body(ball);
  // The switch is made on a collider already set up as solid, and it must hold from the next step.
  pad->GetComponent<Collider>()->SetIsTrigger(true);
  // In 0.8 seconds the ball drops about 3.1, to roughly y = -2.1. The pad reaches down to -10, so
  // the ball is still inside and no exit is due yet.
  Steps(40);
  EXPECT_LT(ball->transform()->position().y, 0.0f) << "falls through a trigger";
  EXPECT_EQ(ctx.recorder().Joined(", "), "pad trigger-enter ball");
  ctx.recorder().Clear();
  // The ball is switched off while overlapping the pad, which is the case where an exit might be
  // expected.
  ball->GetComponent<Collider>()->SetEnabled(false);
  Steps(2);
  EXPECT_TRUE(ctx.recorder().calls().empty()) << "a collider that leaves the world sends no exit";
}

TEST_F(ContactEventsTest, LayerMatrixDecidesWhatTouches) {
  Box("ground", {0, -0.5f, 0}, {20, 1, 20})->SetLayer(8);
  GameObject* ghost = Ball("ghost", {0, 1, 0});
  ghost->SetLayer(9);
  Body(ghost);
  GameObject* solid = Ball("solid", {3, 1, 0});
  solid->SetLayer(10);
  Body(solid);
  Physics::IgnoreLayerCollision(8, 9);
  // Read with the layers swapped, since the setting belongs to the pair and not to an order.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
  Steps(50);
  EXPECT_LT(ghost->transform()->position().y, -1.0f);
  // The solid ball is the control: its layer still meets the ground, so it rests at its radius.
  EXPECT_NEAR(solid->transform()->position().y, 0.5f, 0.03f);
  // Turned back on, the matrix applies to bodies already in the world.
  Physics::IgnoreLayerCollision(8, 10);
  // The ball now loses its floor: 0.4 seconds of falling from 0.5 takes it about 0.8 down, below
  // zero.
  Steps(20);
  EXPECT_LT(solid->transform()->position().y, 0.0f);
}

// Only the child is put on layer 9, so the body falls through just if the filter looks at the
// collider's own object and not at the body's.
TEST_F(ContactEventsTest, ChildColliderLayerCountsInsideABody) {
  Box("ground", {0, -0.5f, 0}, {20, 1, 20})->SetLayer(8);
  GameObject* body = ctx.Create("body");
  body->transform()->SetPosition({0, 1, 0});
  Body(body);
  GameObject* part = Ball("part", {0, 1, 0});
  part->SetLayer(9);
  part->transform()->SetParent(body->transform());
  Physics::IgnoreLayerCollision(8, 9);
  Steps(50);
  EXPECT_LT(body->transform()->position().y, -1.0f);
}

}  // namespace

// Without any handler nothing is gathered; contacts already touching when a handler comes are
// new to it, so it hears them enter.
TEST_F(ContactEventsTest, AHandlerThatComesWhileTouchingHearsTheContactEnter) {
  GameObject* floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
  GameObject* crate = Box("crate", {0, 0.5f, 0});
  Body(crate);
  GameObject* zone = Box("zone", {0, 0.5f, 0}, {3, 3, 3}, true);
  Steps(5);
  // By now the crate has touched the floor and overlapped the zone for five steps with nobody
  // listening.
  crate->AddComponent<ContactRecorder>()->recorder = &ctx.recorder();
  Steps(1);
  // Returns the calls sorted, so that the test does not depend on whether collisions or triggers
  // are delivered first.
  auto heard = [&] {
    std::vector<std::string> calls = ctx.recorder().calls();
    std::sort(calls.begin(), calls.end());
    return calls;
  };
  EXPECT_EQ(heard(), (std::vector<std::string>{"crate collision-enter floor", "crate trigger-enter zone"}));
  ctx.recorder().Clear();
  Steps(3);
  // The contacts count as known after the first report, so they are not entered again.
  EXPECT_TRUE(ctx.recorder().calls().empty()) << ctx.recorder().Joined(", ");
  // With the last handler gone, three steps pass unheard. That makes the contacts new again for
  // the handlers added next, though the crate never moved.
  Object::Destroy(crate->GetComponent<ContactRecorder>());
  Steps(3);
  floor->AddComponent<ContactRecorder>()->recorder = &ctx.recorder();
  zone->AddComponent<ContactRecorder>()->recorder = &ctx.recorder();
  Steps(1);
  EXPECT_EQ(heard(), (std::vector<std::string>{"floor collision-enter crate", "zone trigger-enter crate"}));
}

namespace {

// Writes "<label> stay <other>" for each stay, and on an enter may switch its own collider off.
class StayWriter : public Behaviour, public ITriggerHandler {
 public:
  // Must be set before the first step with an overlap, as OnTriggerStay uses it without a check.
  duz::test::Recorder* recorder = nullptr;
  std::string label;
  bool switchOffOnEnter = false;
  // Disables the collider in the middle of event delivery, to test that the remaining receivers
  // are still served.
  void OnTriggerEnter(Collider*) override {
    if (switchOffOnEnter) GetComponent<Collider>()->SetEnabled(false);
  }
  void OnTriggerStay(Collider* other) override { recorder->Add(label + " stay " + other->name()); }
};

}  // namespace

// The handlers of an object are known from step to step; one that comes or goes is heard (or
// not) from the next step on.
TEST_F(ContactEventsTest, HandlersThatComeAndGoAreHeardFromTheNextStep) {
  Box("zone", Vector3::zero(), {3, 3, 3}, true);
  GameObject* ball = Ball("ball", Vector3::zero());
  Body(ball, false, false);
  // Attaches a labelled writer to the ball, so that several handlers of one object can be told
  // apart in the log.
  auto add = [&](const char* label) {
    auto* w = ball->AddComponent<StayWriter>();
    w->recorder = &ctx.recorder();
    w->label = label;
    return w;
  };
  StayWriter* first = add("first");
  Steps(3);
  // Three steps give two stays, because the first step is the enter, which this class does not
  // write.
  EXPECT_EQ(ctx.recorder().Joined(", "), "first stay zone, first stay zone");
  ctx.recorder().Clear();
  add("second");
  Steps(1);
  // The overlap belongs to the objects and was already known, so the newcomer starts with a stay
  // and not with an enter of its own.
  EXPECT_EQ(ctx.recorder().Joined(", "), "first stay zone, second stay zone");
  ctx.recorder().Clear();
  Object::Destroy(first);
  Steps(2);
  EXPECT_EQ(ctx.recorder().Joined(", "), "second stay zone, second stay zone");
}

// The foot's handler is served before the body's object, so its collider is already off when the
// body's turn comes. The body must hear the enter all the same.
TEST_F(ContactEventsTest, AColliderSwitchedOffByItsHandlerStillReachesItsBody) {
  Box("zone", Vector3::zero(), {3, 3, 3}, true);
  GameObject* body = ctx.Create("body");
  Body(body, false, false);
  body->AddComponent<ContactRecorder>()->recorder = &ctx.recorder();
  GameObject* foot = Ball("foot", Vector3::zero());
  foot->transform()->SetParent(body->transform());
  auto* writer = foot->AddComponent<StayWriter>();
  writer->recorder = &ctx.recorder();
  writer->switchOffOnEnter = true;
  Steps(3);
  // One entry also shows that no stay was written and no exit sent after the collider went off.
  EXPECT_EQ(ctx.recorder().Joined(", "), "body trigger-enter zone");
  EXPECT_FALSE(foot->GetComponent<Collider>()->enabled());
}

namespace {

// Counts stays, to show that a contact is reported once per step even while the body sleeps.
class CollisionStays : public Behaviour, public ICollisionHandler {
 public:
  int stays = 0;
  void OnCollisionStay(const Collision&) override { ++stays; }
};

}  // namespace

// Static colliders sleep like the bodies resting on them; one that comes or moves still meets a
// body asleep in its way, and resting contacts go on being heard.
TEST_F(ContactEventsTest, StaticCollidersMeetSleepingBodies) {
  Box("ground", {0, -0.5f, 0}, {20, 1, 20});
  GameObject* crate = Box("crate", {0, 0.5f, 0});
  Rigidbody* rb = Body(crate);
  crate->AddComponent<ContactRecorder>()->recorder = &ctx.recorder();
  auto* stays = crate->AddComponent<CollisionStays>();
  int steps = 0;
  // The step limit turns a body that never falls asleep into a failed assertion instead of an
  // endless loop.
  while (!rb->IsSleeping() && steps < 500) {
    Steps(1);
    ++steps;
  }
  ASSERT_TRUE(rb->IsSleeping());
  // A single enter for the whole settling time: the contact did not break and start again.
  EXPECT_EQ(ctx.recorder().Joined(", "), "crate collision-enter ground");
  ctx.recorder().Clear();
  stays->stays = 0;
  Steps(5);
  EXPECT_EQ(stays->stays, 5) << "asleep on the ground, the crate still touches it";
  // Added well clear of the crate, and given a step there, so that the later contact comes from
  // moving the wall and not from creating it.
  GameObject* wall = Box("wall", {5, 0.5f, 0});
  Steps(1);
  // The half widths add up to 1, so at a distance of 0.9 the boxes overlap by 0.1.
  wall->transform()->SetPosition({0.9f, 0.5f, 0});
  Steps(1);
  EXPECT_EQ(ctx.recorder().Joined(", "), "crate collision-enter wall");
  ctx.recorder().Clear();
  wall->transform()->SetPosition({5, 0.5f, 0});
  Steps(1);
  EXPECT_EQ(ctx.recorder().Joined(", "), "crate collision-exit wall");
}
