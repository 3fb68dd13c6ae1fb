#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {
struct Spinner : engine::Behaviour {
  float angle = 0.0f;
  void Update() override {
    angle += 90.0f * engine::Time::deltaTime();
    transform()->SetLocalEulerAngles({0, angle, 0});
  }
};
}  // namespace

// One frame of the loop with 1,000 live components, each with an update that moves its object.
static void BM_FrameWith1000Updates(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::Engine e;
  for (int i = 0; i < 1000; ++i) engine::GameObject::Create("s")->AddComponent<Spinner>();
  e.Step(1.0f / 60.0f);
  for (auto _ : state) e.Step(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWith1000Updates)->Unit(benchmark::kMicrosecond);
