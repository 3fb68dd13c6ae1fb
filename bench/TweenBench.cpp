#include <cmath>
#include <vector>

#include "bench/BenchSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;
}  // namespace

// One frame of the loop advancing 1,000 live tweens, each moving its own transform.
static void BM_FrameWith1000TransformTweens(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::Engine e;
  engine::Tweens::SetTweensCapacity(1000, 0);
  for (int i = 0; i < 1000; ++i) {
    engine::Transform* t = engine::GameObject::Create("t")->transform();
    engine::Tweens::Move(t, {10.0f, static_cast<float>(i), 0.0f}, 5.0f).SetLoops(-1, engine::LoopType::Yoyo);
  }
  duz::bench::StepFrames(state, e, kFrame);
}
BENCHMARK(BM_FrameWith1000TransformTweens)->Unit(benchmark::kMicrosecond);

// Its floor: a loop of 1,000 plain records lerping a position there and back with the same
// default ease.
static void BM_FrameWith1000TransformTweens_Floor(benchmark::State& state) {
  struct Lerp {
    engine::Vector3 from, to, position;
    float elapsed = 0.0f, duration = 5.0f;
    bool dirty = false;
  };
  std::vector<Lerp> lerps(1000);
  for (int i = 0; i < 1000; ++i) lerps[i].to = {10.0f, static_cast<float>(i), 0.0f};
  for (auto _ : state) {
    for (Lerp& l : lerps) {
      l.elapsed += kFrame;
      float cycle = std::fmod(l.elapsed, 2.0f * l.duration) / l.duration;
      float t = cycle <= 1.0f ? cycle : 2.0f - cycle;
      float eased = 1.0f - (1.0f - t) * (1.0f - t);  // out-quad
      l.position = engine::Vector3::LerpUnclamped(l.from, l.to, eased);
      l.dirty = true;
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FrameWith1000TransformTweens_Floor)->Unit(benchmark::kMicrosecond);
