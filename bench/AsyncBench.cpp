#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/async/Run.h"
#include "engine/async/Task.h"
#include "engine/async/Waits.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

// Counts heap allocations, to show that resuming waits allocates nothing per task.
namespace {
std::atomic<long> allocations{0};
}
// The replaced operators pair malloc and free, which GCC cannot see through.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kTasks = 1000;

engine::Task<> NextFrameLoop() {
  for (;;) co_await engine::NextFrame();
}

// Staggered, so that a few come due each frame and the rest are checked and left waiting.
engine::Task<> DelayLoop(float seconds) {
  for (;;) co_await engine::Delay(seconds);
}

struct Owner : engine::Behaviour {
  engine::Task<> Loop() {
    for (;;) co_await engine::NextFrame();
  }
};

void Frames(benchmark::State& state, engine::Engine& e) {
  for (int i = 0; i < 3; ++i) e.Step(kFrame);  // settle the lists' capacity
  long before = allocations.load();
  std::int64_t frames = 0;
  for (auto _ : state) {
    e.Step(kFrame);
    ++frames;
  }
  state.counters["allocs/frame"] = static_cast<double>(allocations.load() - before) / static_cast<double>(frames);
}

}  // namespace

// The frame without tasks: what the three benchmarks below add to.
static void BM_FrameWithoutTasks(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::Engine e;
  engine::RunDetached(NextFrameLoop());  // the task module exists, with one task
  Frames(state, e);
}
BENCHMARK(BM_FrameWithoutTasks)->Unit(benchmark::kMicrosecond);

// 1,000 tasks, each resumed every frame.
static void BM_Frame1000NextFrameTasks(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::Engine e;
  for (int i = 0; i < kTasks; ++i) engine::RunDetached(NextFrameLoop());
  Frames(state, e);
}
BENCHMARK(BM_Frame1000NextFrameTasks)->Unit(benchmark::kMicrosecond);

// 1,000 tasks in Delay loops of 0.1 s to 1 s.
static void BM_Frame1000DelayTasks(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::Engine e;
  for (int i = 0; i < kTasks; ++i) engine::RunDetached(DelayLoop(0.1f + 0.9f * static_cast<float>(i) / kTasks));
  Frames(state, e);
}
BENCHMARK(BM_Frame1000DelayTasks)->Unit(benchmark::kMicrosecond);

// 1,000 tasks owned by 100 components, each resumed every frame (the owner is checked).
static void BM_Frame1000OwnedTasks(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::Engine e;
  for (int i = 0; i < kTasks / 10; ++i) {
    auto* owner = engine::GameObject::Create("o")->AddComponent<Owner>();
    for (int j = 0; j < 10; ++j) engine::Run(owner, owner->Loop());
  }
  Frames(state, e);
}
BENCHMARK(BM_Frame1000OwnedTasks)->Unit(benchmark::kMicrosecond);
