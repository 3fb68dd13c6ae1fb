#include <memory>
#include <vector>

#include "bench/BenchSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

struct Spinner : engine::Behaviour {
  float angle = 0.0f;
  void Update() override {
    angle += 90.0f * engine::Time::deltaTime();
    transform()->SetLocalEulerAngles({0, angle, 0});
  }
};
// A component with no per-frame call, as most UI components are.
struct Idle : engine::Behaviour {
  int taps = 0;
  void OnApplicationPause(bool) override { ++taps; }
};

// The floor's object: the same turn written as a plain virtual call on a plain pose.
struct PlainSpinner {
  virtual ~PlainSpinner() = default;
  virtual void Update(float dt) {
    angle += 90.0f * dt;
    rotation = engine::Quaternion::Euler(engine::Vector3{0, angle, 0}).normalized();
    dirty = true;
  }
  float angle = 0.0f;
  engine::Quaternion rotation;
  bool dirty = false;
};
}  // namespace

// One frame of the loop with 1,000 live components, each with an update that turns its object,
// beside as many idle components as the argument says.
static void BM_FrameWith1000Updates(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::Engine e;
  for (int i = 0; i < 1000; ++i) engine::GameObject::Create("s")->AddComponent<Spinner>();
  for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("i")->AddComponent<Idle>();
  duz::bench::StepFrames(state, e, kFrame);
}
BENCHMARK(BM_FrameWith1000Updates)->Arg(0)->Arg(4000)->Unit(benchmark::kMicrosecond);

// The floor: a loop of 1,000 virtual calls doing the same turn (idle objects are not in it).
static void BM_FrameWith1000Updates_Floor(benchmark::State& state) {
  std::vector<std::unique_ptr<PlainSpinner>> spinners;
  for (int i = 0; i < 1000; ++i) spinners.push_back(std::make_unique<PlainSpinner>());
  for (auto _ : state) {
    for (auto& s : spinners) s->Update(kFrame);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FrameWith1000Updates_Floor)->Arg(0)->Arg(4000)->Unit(benchmark::kMicrosecond);
