#include <box2d/box2d.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "bench/BenchSupport.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/ITriggerHandler2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace engine;

class Counter : public Behaviour, public ITriggerHandler {
 public:
  int events = 0;
  void OnTriggerEnter(Collider*) override { ++events; }
  void OnTriggerStay(Collider*) override { ++events; }
  void OnTriggerExit(Collider*) override { ++events; }
};

// A 10 x 10 grid over the floor, dropped from three heights.
Vector3 Start(int i) { return {(i % 10) * 1.1f - 5.0f, 0.6f + static_cast<float>(i % 3), (i / 10) * 1.1f - 5.0f}; }

// 100 dynamic bodies, boxes and balls falling onto a floor and resting there side by side, with
// 20 kinematic triggers sweeping through them. The bodies are dropped again every 3 s of
// simulated time (150 steps), so that they never all sleep.
constexpr int kDropEvery = 150;

// The scene on the engine.
class Scene3D {
 public:
  Scene3D() {
    GameObject* floor = GameObject::Create("floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
    for (int i = 0; i < 100; ++i) {
      GameObject* go = GameObject::Create("body");
      go->transform()->SetPosition(Start(i));
      if (i % 2) {
        go->AddComponent<SphereCollider>()->SetRadius(0.4f);
      } else {
        go->AddComponent<BoxCollider>()->SetSize({0.8f, 0.8f, 0.8f});
      }
      bodies_.push_back(go->AddComponent<Rigidbody>());
    }
    for (int i = 0; i < 20; ++i) {
      GameObject* go = GameObject::Create("trigger");
      auto* box = go->AddComponent<BoxCollider>();
      box->SetSize({1.5f, 3.0f, 1.5f});
      box->SetIsTrigger(true);
      go->AddComponent<Rigidbody>()->SetIsKinematic(true);
      go->AddComponent<Counter>();
      triggers_.push_back(go->transform());
    }
  }
  // One fixed step: simulation and its events.
  void Step(int step) {
    for (std::size_t i = 0; i < triggers_.size(); ++i) {
      float phase = step * 0.04f + static_cast<float>(i);
      triggers_[i]->SetPosition({std::sin(phase) * 6.0f, 1.0f, static_cast<float>(i) * 0.5f - 5.0f});
    }
    world_.Step(0.02f);
    world_.DispatchEvents();
  }
  void Drop() {
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
      bodies_[i]->transform()->SetPosition(Start(static_cast<int>(i)));
      bodies_[i]->SetVelocity(Vector3::zero());
      bodies_[i]->SetAngularVelocity(Vector3::zero());
    }
  }

 private:
  PhysicsWorld& world_ = PhysicsWorld::Get();
  std::vector<Rigidbody*> bodies_;
  std::vector<Transform*> triggers_;
};

// Steps a scene once an iteration, dropping its bodies again (untimed) every kDropEvery steps.
template <class Scene>
void SteppedAlone(benchmark::State& state, bool countAllocations) {
  Scene scene;
  int step = 0;
  // Allocations are counted after the first drop, once the lists of contacts have their size.
  long before = 0;
  for (auto _ : state) {
    if (step == kDropEvery) before = duz::bench::Allocations().load();
    scene.Step(step);
    if (++step % kDropEvery == 0) {
      state.PauseTiming();
      scene.Drop();
      state.ResumeTiming();
    }
  }
  if (countAllocations && step > kDropEvery)
    state.counters["allocs/step"] = duz::bench::PerFrame(before, step - kDropEvery);
}

void BM_FixedStep100Bodies20Triggers(benchmark::State& state) {
  Log::SetConsole(false);
  Engine e;
  SteppedAlone<Scene3D>(state, true);
}
BENCHMARK(BM_FixedStep100Bodies20Triggers)->Unit(benchmark::kMicrosecond);

// What a game written directly on a physics library keeps to hear its triggers: a listener in
// the user data of the objects that have one, and last step's touching pairs to tell an enter,
// a stay and an exit apart.
struct RawListener {
  virtual ~RawListener() = default;
  virtual void Enter(const void* other) = 0;
  virtual void Stay(const void* other) = 0;
  virtual void Exit(const void* other) = 0;
};
struct RawCounter final : RawListener {
  long events = 0;
  void Enter(const void*) override { ++events; }
  void Stay(const void*) override { ++events; }
  void Exit(const void*) override { ++events; }
};

// Touching pairs of a step, sorted, against those of the step before: enters and stays go out in
// pair order, exits after them, to the listener of each side that has one.
class RawPairs {
 public:
  struct Pair {
    const void* a;
    const void* b;
    RawListener* la;
    RawListener* lb;
    bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
    bool operator==(const Pair& o) const { return a == o.a && b == o.b; }
  };
  void Add(const void* x, RawListener* lx, const void* y, RawListener* ly) {
    current_.push_back(x < y ? Pair{x, y, lx, ly} : Pair{y, x, ly, lx});
  }
  void Deliver() {
    std::sort(current_.begin(), current_.end());
    std::size_t i = 0, j = 0;
    while (i < current_.size() || j < previous_.size()) {
      if (j == previous_.size() || (i < current_.size() && current_[i] < previous_[j])) {
        Call(current_[i++], &RawListener::Enter);
      } else if (i == current_.size() || previous_[j] < current_[i]) {
        exits_.push_back(previous_[j++]);
      } else {
        Call(current_[i++], &RawListener::Stay);
        ++j;
      }
    }
    for (const Pair& p : exits_) Call(p, &RawListener::Exit);
    exits_.clear();
    previous_.swap(current_);
    current_.clear();
  }

 private:
  static void Call(const Pair& p, void (RawListener::*fn)(const void*)) {
    if (p.la) (p.la->*fn)(p.b);
    if (p.lb) (p.lb->*fn)(p.a);
  }
  std::vector<Pair> current_, previous_, exits_;
};

struct RawPose {
  float x, y, z, qx, qy, qz, qw;
};

// Its floor: the same scene written directly on Bullet, with the same solver and body settings
// and the same pair rules (a trigger meets static and kinematic objects too), the triggers'
// events told apart and delivered, and the moved bodies' poses read back.
class RawScene3D {
 public:
  RawScene3D() {
    world_.setGravity({0, -9.81f, 0});
    world_.getSolverInfo().m_restitutionVelocityThreshold = 2.0f;
    world_.getSolverInfo().m_numIterations = 6;
    Make(new btBoxShape({20, 0.5f, 20}), 0, {0, -0.5f, 0}, false);
    for (int i = 0; i < 100; ++i) {
      btCollisionShape* shape =
          i % 2 ? static_cast<btCollisionShape*>(new btSphereShape(0.4f)) : new btBoxShape({0.4f, 0.4f, 0.4f});
      bodies_.push_back(Make(shape, 1.0f, At(i), false));
    }
    for (int i = 0; i < 20; ++i) {
      btRigidBody* t = Make(new btBoxShape({0.75f, 1.5f, 0.75f}), 0, {0, 1, 0}, true);
      t->setCollisionFlags(t->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT |
                           btCollisionObject::CF_NO_CONTACT_RESPONSE);
      t->setActivationState(DISABLE_DEACTIVATION);
      t->setUserPointer(static_cast<RawListener*>(&counters_[i]));
      triggers_.push_back(t);
    }
    poses_.resize(bodies_.size());
  }
  ~RawScene3D() {
    benchmark::DoNotOptimize(poses_.data());
    benchmark::DoNotOptimize(counters_.data());
    for (auto& b : all_) world_.removeRigidBody(b.get());
  }
  void Step(int step) {
    for (std::size_t i = 0; i < triggers_.size(); ++i) {
      float phase = step * 0.04f + static_cast<float>(i);
      btTransform pose;
      pose.setIdentity();
      pose.setOrigin({std::sin(phase) * 6.0f, 1.0f, static_cast<float>(i) * 0.5f - 5.0f});
      triggers_[i]->setWorldTransform(pose);
    }
    world_.stepSimulation(0.02f, 0, 0.02f);
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
      if (!bodies_[i]->isActive()) continue;
      const btTransform& frame = bodies_[i]->getWorldTransform();
      btQuaternion q = frame.getRotation();
      poses_[i] = {frame.getOrigin().x(), frame.getOrigin().y(), frame.getOrigin().z(), q.x(), q.y(), q.z(), q.w()};
    }
    for (int m = 0; m < dispatcher_.getNumManifolds(); ++m) {
      btPersistentManifold* manifold = dispatcher_.getManifoldByIndexInternal(m);
      const btCollisionObject* o0 = manifold->getBody0();
      const btCollisionObject* o1 = manifold->getBody1();
      bool trigger = o0->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE ||
                     o1->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE;
      if (!trigger) continue;
      for (int k = 0; k < manifold->getNumContacts(); ++k) {
        if (manifold->getContactPoint(k).getDistance() <= 0.0f) {
          pairs_.Add(o0, static_cast<RawListener*>(o0->getUserPointer()), o1,
                     static_cast<RawListener*>(o1->getUserPointer()));
          break;
        }
      }
    }
    pairs_.Deliver();
  }
  void Drop() {
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
      // Moved, as the scene moves its transforms: each keeps its rotation.
      btTransform pose = bodies_[i]->getWorldTransform();
      pose.setOrigin(At(static_cast<int>(i)));
      bodies_[i]->setWorldTransform(pose);
      bodies_[i]->setLinearVelocity({0, 0, 0});
      bodies_[i]->setAngularVelocity({0, 0, 0});
      bodies_[i]->activate(true);
    }
  }

 private:
  static btVector3 At(int i) {
    Vector3 p = Start(i);
    return btVector3(p.x, p.y, p.z);
  }
  btRigidBody* Make(btCollisionShape* shape, float mass, const btVector3& at, bool trigger) {
    shapes_.emplace_back(shape);
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform.setIdentity();
    info.m_startWorldTransform.setOrigin(at);
    all_.push_back(std::make_unique<btRigidBody>(info));
    btRigidBody* b = all_.back().get();
    b->setSleepingThresholds(0.1f, 0.1f);
    // A collider's default friction of 0.6 on both sides (Bullet multiplies the two).
    b->setFriction(std::sqrt(0.6f));
    // A body's default angular drag of 0.05 a second, as a step's damping factor.
    if (mass > 0) b->setDamping(0.0f, 1.0f - std::pow(1.0f + 0.05f * 0.02f, -1.0f / 0.02f));
    if (trigger) {
      world_.addRigidBody(b, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    } else {
      world_.addRigidBody(b);
    }
    return b;
  }

  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_{&config_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btRigidBody>> all_;
  std::vector<btRigidBody*> bodies_;
  std::vector<btRigidBody*> triggers_;
  std::vector<RawCounter> counters_ = std::vector<RawCounter>(20);
  std::vector<RawPose> poses_;
  RawPairs pairs_;
};

void BM_FixedStep100Bodies20Triggers_Floor(benchmark::State& state) { SteppedAlone<RawScene3D>(state, false); }
BENCHMARK(BM_FixedStep100Bodies20Triggers_Floor)->Unit(benchmark::kMicrosecond);

// The two scenes stepped in turn, each step timed on its own (the one going first alternates),
// so that both meet the same load of the machine: the ratio holds on a busy one.
template <class Project, class Floor>
void SteppedInTurn(benchmark::State& state) {
  Project project;
  Floor floor;
  using Clock = std::chrono::steady_clock;
  Clock::duration projectTime{}, floorTime{};
  int step = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    if (step % 2) {
      project.Step(step);
    } else {
      floor.Step(step);
    }
    auto t1 = Clock::now();
    if (step % 2) {
      floor.Step(step);
    } else {
      project.Step(step);
    }
    auto t2 = Clock::now();
    projectTime += step % 2 ? t1 - t0 : t2 - t1;
    floorTime += step % 2 ? t2 - t1 : t1 - t0;
    if (++step % kDropEvery == 0) {
      state.PauseTiming();
      project.Drop();
      floor.Drop();
      state.ResumeTiming();
    }
  }
  auto us = [step](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count() / step; };
  state.counters["project_us"] = us(projectTime);
  state.counters["floor_us"] = us(floorTime);
  state.counters["ratio"] = us(projectTime) / us(floorTime);
}

void BM_FixedStep100Bodies20Triggers_InTurn(benchmark::State& state) {
  Log::SetConsole(false);
  Engine e;
  SteppedInTurn<Scene3D, RawScene3D>(state);
}
BENCHMARK(BM_FixedStep100Bodies20Triggers_InTurn)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {
class Counter2D : public Behaviour, public ITriggerHandler2D {
 public:
  int events = 0;
  void OnTriggerEnter2D(Collider2D*) override { ++events; }
  void OnTriggerStay2D(Collider2D*) override { ++events; }
  void OnTriggerExit2D(Collider2D*) override { ++events; }
};
Vector2 Start2D(int i) { return {(i % 25) * 0.9f - 11.0f, 0.6f + static_cast<float>(i / 25) * 1.0f}; }
}  // namespace

// The 2D counterpart: 100 boxes and balls falling onto a floor in four layers, 20 kinematic
// sensors sweeping through them, dropped again every 3 s.
class Scene2D {
 public:
  Scene2D() {
    GameObject* floor = GameObject::Create("floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider2D>()->SetSize({40, 1});
    for (int i = 0; i < 100; ++i) {
      GameObject* go = GameObject::Create("body");
      go->transform()->SetPosition(Start2D(i));
      if (i % 2) {
        go->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
      } else {
        go->AddComponent<BoxCollider2D>()->SetSize({0.8f, 0.8f});
      }
      bodies_.push_back(go->AddComponent<Rigidbody2D>());
    }
    for (int i = 0; i < 20; ++i) {
      GameObject* go = GameObject::Create("trigger");
      auto* box = go->AddComponent<BoxCollider2D>();
      box->SetSize({1.5f, 3.0f});
      box->SetIsTrigger(true);
      auto* rb = go->AddComponent<Rigidbody2D>();
      rb->SetIsKinematic(true);
      go->AddComponent<Counter2D>();
      triggers_.push_back(rb);
    }
  }
  void Step(int step) {
    for (std::size_t i = 0; i < triggers_.size(); ++i) {
      float phase = step * 0.04f + static_cast<float>(i);
      triggers_[i]->transform()->SetPosition({std::sin(phase) * 11.0f, 1.0f + static_cast<float>(i % 4), 0});
    }
    world_.Step(0.02f);
    world_.DispatchEvents();
  }
  void Drop() {
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
      bodies_[i]->transform()->SetPosition(Start2D(static_cast<int>(i)));
      bodies_[i]->SetVelocity(Vector2::zero());
      bodies_[i]->SetAngularVelocity(0.0f);
    }
  }

 private:
  Physics2DWorld& world_ = Physics2DWorld::Get();
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Rigidbody2D*> triggers_;
};

static void BM_FixedStep2D100Bodies20Triggers(benchmark::State& state) {
  Log::SetConsole(false);
  Engine e;
  SteppedAlone<Scene2D>(state, true);
}
BENCHMARK(BM_FixedStep2D100Bodies20Triggers)->Unit(benchmark::kMicrosecond);

// Its floor, written directly on Box2D: the same bodies and iterations, the sensors' touching
// contacts told apart into enters, stays and exits and delivered, and the moved bodies' poses
// read back.
class RawScene2D {
 public:
  RawScene2D() {
    b2PolygonShape ground;
    ground.SetAsBox(20, 0.5f);
    Make(b2_staticBody, {0, -0.5f}, ground, false);
    b2PolygonShape box;
    box.SetAsBox(0.4f, 0.4f);
    b2CircleShape ball;
    ball.m_radius = 0.4f;
    for (int i = 0; i < 100; ++i) {
      bodies_.push_back(Make(b2_dynamicBody, Start2D(i), i % 2 ? static_cast<const b2Shape&>(ball) : box, false));
    }
    b2PolygonShape sensor;
    sensor.SetAsBox(0.75f, 1.5f);
    for (int i = 0; i < 20; ++i) {
      triggers_.push_back(Make(b2_kinematicBody, {0, 1}, sensor, true));
      triggers_.back()->GetFixtureList()->GetUserData().pointer =
          reinterpret_cast<uintptr_t>(static_cast<RawListener*>(&counters_[i]));
    }
    poses_.resize(bodies_.size());
  }
  ~RawScene2D() {
    benchmark::DoNotOptimize(poses_.data());
    benchmark::DoNotOptimize(counters_.data());
  }
  void Step(int step) {
    for (std::size_t i = 0; i < triggers_.size(); ++i) {
      float phase = step * 0.04f + static_cast<float>(i);
      triggers_[i]->SetTransform(b2Vec2(std::sin(phase) * 11.0f, 1.0f + static_cast<float>(i % 4)), 0.0f);
    }
    world_.Step(0.02f, 8, 3);
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
      if (!bodies_[i]->IsAwake()) continue;
      poses_[i] = {bodies_[i]->GetPosition().x, bodies_[i]->GetPosition().y, 0.0f, 0.0f, 0.0f, bodies_[i]->GetAngle(), 0.0f};
    }
    for (b2Contact* c = world_.GetContactList(); c; c = c->GetNext()) {
      b2Fixture* fa = c->GetFixtureA();
      b2Fixture* fb = c->GetFixtureB();
      if (!c->IsTouching() || !(fa->IsSensor() || fb->IsSensor())) continue;
      pairs_.Add(fa, reinterpret_cast<RawListener*>(fa->GetUserData().pointer), fb,
                 reinterpret_cast<RawListener*>(fb->GetUserData().pointer));
    }
    pairs_.Deliver();
  }
  void Drop() {
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
      Vector2 at = Start2D(static_cast<int>(i));
      bodies_[i]->SetTransform(b2Vec2(at.x, at.y), bodies_[i]->GetAngle());
      bodies_[i]->SetLinearVelocity(b2Vec2(0, 0));
      bodies_[i]->SetAngularVelocity(0.0f);
      bodies_[i]->SetAwake(true);
    }
  }

 private:
  b2Body* Make(b2BodyType type, Vector2 at, const b2Shape& shape, bool sensor) {
    b2BodyDef def;
    def.type = type;
    def.position.Set(at.x, at.y);
    b2Body* body = world_.CreateBody(&def);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = 1.0f;
    fixture.isSensor = sensor;
    fixture.friction = 0.4f;  // a collider's default
    body->CreateFixture(&fixture);
    if (type == b2_dynamicBody) {
      // A body's mass of 1 and angular drag of 0.05, the shape keeping its spread.
      b2MassData md;
      body->GetMassData(&md);
      md.I *= 1.0f / md.mass;
      md.mass = 1.0f;
      body->SetMassData(&md);
      body->SetAngularDamping(0.05f);
    }
    return body;
  }

  b2World world_{b2Vec2(0.0f, -9.81f)};
  std::vector<b2Body*> bodies_;
  std::vector<b2Body*> triggers_;
  std::vector<RawCounter> counters_ = std::vector<RawCounter>(20);
  std::vector<RawPose> poses_;
  RawPairs pairs_;
};

static void BM_FixedStep2D100Bodies20Triggers_Floor(benchmark::State& state) {
  SteppedAlone<RawScene2D>(state, false);
}
BENCHMARK(BM_FixedStep2D100Bodies20Triggers_Floor)->Unit(benchmark::kMicrosecond);

static void BM_FixedStep2D100Bodies20Triggers_InTurn(benchmark::State& state) {
  Log::SetConsole(false);
  Engine e;
  SteppedInTurn<Scene2D, RawScene2D>(state);
}
BENCHMARK(BM_FixedStep2D100Bodies20Triggers_InTurn)->Unit(benchmark::kMicrosecond);
