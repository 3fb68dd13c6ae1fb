#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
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

// One fixed step (simulation and its events) of 100 dynamic bodies, boxes and balls falling
// onto a floor and resting there side by side, with 20 kinematic triggers sweeping through
// them. The bodies are dropped again every 3 s of simulated time, so that they never all sleep.
void BM_FixedStep100Bodies20Triggers(benchmark::State& state) {
  Log::SetConsole(false);
  Engine e;
  GameObject* floor = GameObject::Create("floor");
  floor->transform()->SetPosition({0, -0.5f, 0});
  floor->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < 100; ++i) {
    GameObject* go = GameObject::Create("body");
    go->transform()->SetPosition(Start(i));
    if (i % 2) {
      go->AddComponent<SphereCollider>()->SetRadius(0.4f);
    } else {
      go->AddComponent<BoxCollider>()->SetSize({0.8f, 0.8f, 0.8f});
    }
    bodies.push_back(go->AddComponent<Rigidbody>());
  }
  std::vector<Transform*> triggers;
  for (int i = 0; i < 20; ++i) {
    GameObject* go = GameObject::Create("trigger");
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize({1.5f, 3.0f, 1.5f});
    box->SetIsTrigger(true);
    go->AddComponent<Rigidbody>()->SetIsKinematic(true);
    go->AddComponent<Counter>();
    triggers.push_back(go->transform());
  }
  PhysicsWorld& world = PhysicsWorld::Get();
  int step = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < triggers.size(); ++i) {
      float phase = step * 0.04f + static_cast<float>(i);
      triggers[i]->SetPosition({std::sin(phase) * 6.0f, 1.0f, static_cast<float>(i) * 0.5f - 5.0f});
    }
    world.Step(0.02f);
    world.DispatchEvents();
    if (++step % 150 == 0) {
      state.PauseTiming();
      for (std::size_t i = 0; i < bodies.size(); ++i) {
        bodies[i]->transform()->SetPosition(Start(static_cast<int>(i)));
        bodies[i]->SetVelocity(Vector3::zero());
        bodies[i]->SetAngularVelocity(Vector3::zero());
      }
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_FixedStep100Bodies20Triggers)->Unit(benchmark::kMicrosecond);

}  // namespace
