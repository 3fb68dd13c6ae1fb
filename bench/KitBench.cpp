#include <benchmark/benchmark.h>

#include "content/kit/models/CharacterFactory.h"
#include "content/kit/props/KitBuild.h"
#include "content/kit/props/StadiumBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {
// The first build of the whole 3D kit (every mesh, team texture and clip), as start-up pays
// it: one run per process, since what is built is kept.
void BM_KitFirstBuild(benchmark::State& state) {
  for (auto _ : state) {
    auto summary = content::kit::KitBuild::BuildAll();
    state.counters["meshes"] = summary.meshes;
    state.counters["triangles"] = summary.triangles;
    state.counters["textures"] = summary.textures;
  }
}
BENCHMARK(BM_KitFirstBuild)->Iterations(1)->Unit(benchmark::kMillisecond);

// Once built, asking again only looks up what is there.
void BM_KitCachedBuild(benchmark::State& state) {
  content::kit::KitBuild::BuildAll();
  for (auto _ : state) benchmark::DoNotOptimize(content::kit::KitBuild::BuildAll());
}
BENCHMARK(BM_KitCachedBuild)->Unit(benchmark::kMicrosecond);

// Spawning a dressed player (bones, renderers, animator) into a scene.
void BM_SpawnPlayer(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::Engine e;
  content::kit::KitBuild::BuildAll();
  for (auto _ : state) {
    auto rig = content::kit::CharacterFactory::Spawn(content::kit::CharacterKind::Player);
    engine::Object::Destroy(rig.root);
    e.Step(1.0f / 60.0f);
  }
}
BENCHMARK(BM_SpawnPlayer)->Unit(benchmark::kMicrosecond);

// Building the stadium with its crowd into a scene (the field and crowd meshes are made on
// the first run and kept).
void BM_BuildStadium(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::Engine e;
  content::kit::KitBuild::BuildAll();
  for (auto _ : state) {
    auto stadium = content::kit::StadiumBuilder::Build(nullptr);
    state.counters["triangles"] = stadium.triangles;
    engine::Object::Destroy(stadium.root);
    e.Step(1.0f / 60.0f);
  }
}
BENCHMARK(BM_BuildStadium)->Unit(benchmark::kMillisecond);
}  // namespace
