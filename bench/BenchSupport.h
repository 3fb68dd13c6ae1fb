#pragma once

// What the engine benchmarks share. Include it in exactly one file of a benchmark program (each
// is one file): it counts heap allocations, and its main prints, after Google Benchmark's own
// table, each benchmark beside its raw floor (the benchmark of the same name ending in
// "_Floor": the same work written directly on the library, or as a plain loop) with their ratio.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace duz::bench {

inline std::atomic<long>& Allocations() {
  static std::atomic<long> count{0};
  return count;
}

// Heap allocations made while `frames` frames ran since `before`, a frame.
inline double PerFrame(long before, std::int64_t frames) {
  return frames > 0 ? static_cast<double>(Allocations().load() - before) / static_cast<double>(frames) : 0.0;
}

// Steps the engine a frame per iteration after three settling frames (the lists' capacity) and
// reports the heap allocations a frame.
inline void StepFrames(benchmark::State& state, engine::Engine& e, float frame = 1.0f / 60.0f) {
  for (int i = 0; i < 3; ++i) e.Step(frame);
  long before = Allocations().load();
  std::int64_t frames = 0;
  for (auto _ : state) {
    e.Step(frame);
    ++frames;
  }
  state.counters["allocs/frame"] = PerFrame(before, frames);
}

// Google Benchmark's console table, then the project against its floors.
class FloorReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
      // Repetitions of one benchmark: the fastest is the least disturbed by the machine.
      double perIteration = run.GetAdjustedRealTime();
      std::string name = run.benchmark_name();
      auto it = times_.find(name);
      if (it == times_.end() || perIteration < it->second) times_[name] = perIteration;
      units_[name] = run.time_unit;
      order_.push_back(name);
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    bool header = false;
    std::vector<std::string> done;
    for (const std::string& name : order_) {
      std::string floor = FloorOf(name);
      if (floor.empty() || !times_.count(floor)) continue;
      bool seen = false;
      for (const std::string& d : done) seen = seen || d == name;
      if (seen) continue;
      done.push_back(name);
      if (!header) {
        std::printf("\n%-48s %12s %12s %8s\n", "project against its floor", "project", "floor", "ratio");
        header = true;
      }
      double project = times_[name], base = times_[floor];
      std::printf("%-48s %10.2f %s %10.2f %s %8.2f\n", name.c_str(), project, benchmark::GetTimeUnitString(units_[name]),
                  base, benchmark::GetTimeUnitString(units_[floor]), base > 0.0 ? project / base : 0.0);
    }
  }

 private:
  // "BM_X/8" has the floor "BM_X_Floor/8".
  static std::string FloorOf(const std::string& name) {
    if (name.find("_Floor") != std::string::npos) return {};
    std::size_t slash = name.find('/');
    std::string base = name.substr(0, slash), rest = slash == std::string::npos ? "" : name.substr(slash);
    return base + "_Floor" + rest;
  }
  std::map<std::string, double> times_;
  std::map<std::string, benchmark::TimeUnit> units_;
  std::vector<std::string> order_;
};

}  // namespace duz::bench

// The replaced operators pair malloc and free, which GCC cannot see through.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  duz::bench::Allocations().fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  duz::bench::Allocations().fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  duz::bench::FloorReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
