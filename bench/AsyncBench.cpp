#include <algorithm>
#include <chrono>
#include <coroutine>
#include <exception>
#include <functional>
#include <vector>

#include "bench/BenchSupport.h"
#include "engine/async/Run.h"
#include "engine/async/Task.h"
#include "engine/async/Waits.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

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

// The floors: bare coroutines resumed by a plain loop, each parking its handle where the loop
// finds it: a list for the next frame, a heap of due times for delays.
struct Bare {
  struct promise_type {
    Bare get_return_object() { return {}; }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
};

struct BareLoop {
  std::vector<std::coroutine_handle<>> next, now;
  struct Delayed {
    double due;
    std::coroutine_handle<> handle;
    bool operator>(const Delayed& o) const { return due > o.due; }
  };
  std::vector<Delayed> heap;
  double time = 0.0;

  void Frame() {
    time += kFrame;
    now.swap(next);
    for (auto h : now) h.resume();
    now.clear();
    while (!heap.empty() && heap.front().due <= time) {
      std::pop_heap(heap.begin(), heap.end(), std::greater<>());
      auto h = heap.back().handle;
      heap.pop_back();
      h.resume();
    }
  }
};

struct NextFrameAwait {
  BareLoop& loop;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) { loop.next.push_back(h); }
  void await_resume() const noexcept {}
};
struct DelayAwait {
  BareLoop& loop;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) {
    loop.heap.push_back({loop.time + seconds, h});
    std::push_heap(loop.heap.begin(), loop.heap.end(), std::greater<>());
  }
  void await_resume() const noexcept {}
};

Bare BareNextFrameLoop(BareLoop& loop) {
  for (;;) co_await NextFrameAwait{loop};
}
Bare BareDelayLoop(BareLoop& loop, double seconds) {
  for (;;) co_await DelayAwait{loop, seconds};
}

void BareFrames(benchmark::State& state, BareLoop& loop) {
  for (int i = 0; i < 3; ++i) loop.Frame();
  for (auto _ : state) loop.Frame();
}

}  // namespace

// The frame without tasks: what the three benchmarks below add to.
static void BM_FrameWithoutTasks(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::Engine e;
  engine::RunDetached(NextFrameLoop());  // the task module exists, with one task
  duz::bench::StepFrames(state, e, kFrame);
}
BENCHMARK(BM_FrameWithoutTasks)->Unit(benchmark::kMicrosecond);

// 1,000 tasks, each resumed every frame.
static void BM_Frame1000NextFrameTasks(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::Engine e;
  for (int i = 0; i < kTasks; ++i) engine::RunDetached(NextFrameLoop());
  duz::bench::StepFrames(state, e, kFrame);
}
BENCHMARK(BM_Frame1000NextFrameTasks)->Unit(benchmark::kMicrosecond);

// Its floor: the loop alone (the bare frames leak, as the tasks above run for ever).
static void BM_Frame1000NextFrameTasks_Floor(benchmark::State& state) {
  BareLoop loop;
  for (int i = 0; i < kTasks; ++i) BareNextFrameLoop(loop);
  BareFrames(state, loop);
}
BENCHMARK(BM_Frame1000NextFrameTasks_Floor)->Unit(benchmark::kMicrosecond);

// 1,000 tasks in Delay loops of 0.1 s to 1 s.
static void BM_Frame1000DelayTasks(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::Engine e;
  for (int i = 0; i < kTasks; ++i) engine::RunDetached(DelayLoop(0.1f + 0.9f * static_cast<float>(i) / kTasks));
  duz::bench::StepFrames(state, e, kFrame);
}
BENCHMARK(BM_Frame1000DelayTasks)->Unit(benchmark::kMicrosecond);

static void BM_Frame1000DelayTasks_Floor(benchmark::State& state) {
  BareLoop loop;
  for (int i = 0; i < kTasks; ++i) BareDelayLoop(loop, 0.1 + 0.9 * static_cast<double>(i) / kTasks);
  BareFrames(state, loop);
}
BENCHMARK(BM_Frame1000DelayTasks_Floor)->Unit(benchmark::kMicrosecond);

// 1,000 tasks owned by 100 components, each resumed every frame (the owner is checked).
static void BM_Frame1000OwnedTasks(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::Engine e;
  for (int i = 0; i < kTasks / 10; ++i) {
    auto* owner = engine::GameObject::Create("o")->AddComponent<Owner>();
    for (int j = 0; j < 10; ++j) engine::Run(owner, owner->Loop());
  }
  duz::bench::StepFrames(state, e, kFrame);
}
BENCHMARK(BM_Frame1000OwnedTasks)->Unit(benchmark::kMicrosecond);

namespace {

// The engine's frames and the floor's stepped in turn, a few of each timed together (the one
// going first alternates), so that both meet the same load of the machine and the ratio holds
// on a busy one, while each keeps its data in the cache for its own frames.
void FramesInTurn(benchmark::State& state, engine::Engine& e, BareLoop& loop) {
  constexpr int kRun = 8;
  for (int i = 0; i < 3; ++i) {
    e.Step(kFrame);
    loop.Frame();
  }
  using Clock = std::chrono::steady_clock;
  Clock::duration projectTime{}, floorTime{};
  long before = duz::bench::Allocations().load();
  std::int64_t rounds = 0;
  const auto project = [&] {
    auto t0 = Clock::now();
    for (int i = 0; i < kRun; ++i) e.Step(kFrame);
    projectTime += Clock::now() - t0;
  };
  const auto floor = [&] {
    auto t0 = Clock::now();
    for (int i = 0; i < kRun; ++i) loop.Frame();
    floorTime += Clock::now() - t0;
  };
  for (auto _ : state) {
    if (rounds % 2 == 0) {
      project();
      floor();
    } else {
      floor();
      project();
    }
    ++rounds;
  }
  state.counters["allocs/frame"] = duz::bench::PerFrame(before, rounds * kRun);
  auto us = [rounds](Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count() / static_cast<double>(rounds * kRun);
  };
  state.counters["project_us"] = us(projectTime);
  state.counters["floor_us"] = us(floorTime);
  state.counters["ratio"] = us(projectTime) / us(floorTime);
}

}  // namespace

static void BM_Frame1000NextFrameTasks_InTurn(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::Engine e;
  for (int i = 0; i < kTasks; ++i) engine::RunDetached(NextFrameLoop());
  BareLoop loop;
  for (int i = 0; i < kTasks; ++i) BareNextFrameLoop(loop);
  FramesInTurn(state, e, loop);
}
BENCHMARK(BM_Frame1000NextFrameTasks_InTurn)->Unit(benchmark::kMicrosecond);

static void BM_Frame1000DelayTasks_InTurn(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::Engine e;
  for (int i = 0; i < kTasks; ++i) engine::RunDetached(DelayLoop(0.1f + 0.9f * static_cast<float>(i) / kTasks));
  BareLoop loop;
  for (int i = 0; i < kTasks; ++i) BareDelayLoop(loop, 0.1 + 0.9 * static_cast<double>(i) / kTasks);
  FramesInTurn(state, e, loop);
}
BENCHMARK(BM_Frame1000DelayTasks_InTurn)->Unit(benchmark::kMicrosecond);
