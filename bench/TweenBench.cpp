#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

// One frame of the loop advancing 1,000 live tweens, each moving its own transform.
static void BM_FrameWith1000TransformTweens(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::Engine e;
  engine::Tweens::SetTweensCapacity(1000, 0);
  for (int i = 0; i < 1000; ++i) {
    engine::Transform* t = engine::GameObject::Create("t")->transform();
    engine::Tweens::Move(t, {10.0f, static_cast<float>(i), 0.0f}, 5.0f).SetLoops(-1, engine::LoopType::Yoyo);
  }
  e.Step(1.0f / 60.0f);
  for (auto _ : state) e.Step(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWith1000TransformTweens)->Unit(benchmark::kMicrosecond);
