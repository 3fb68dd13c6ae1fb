#include <benchmark/benchmark.h>

#include "content/Content.h"
#include "content/MainSceneContent.h"
#include "core/levels/LevelService.h"
#include "core/registry/Zorvik.h"
#include "core/scenes/SceneService.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/pool/Pool.h"

namespace {

using RuzaduVaved::Zorvik;
using RuzaduVaved::LevelSystem::LevelService;
using RuzaduVaved::SceneSystem::SceneService;

constexpr float kFrame = 1.0f / 60.0f;

// Steps frames until the game scene's level service has its level handler.
int UntilLevelIsUp(engine::Engine& engine, const LevelService* previous) {
  int frames = 0;
  for (; frames < 600; ++frames) {
    auto* levels = Zorvik::HasService<LevelService>() ? Zorvik::GetService<LevelService>() : nullptr;
    if (levels && levels != previous && levels->CurrentLevelHandler()) break;
    engine.Step(kFrame);
  }
  return frames;
}

}  // namespace

// One reload of the game scene after a level, without the loading panel's waits: the level and
// the game scene with its services and menus torn down, the game scene built again, the level
// chosen and created and its handler registered.
static void BM_GameSceneReload(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::Engine engine;
  content::RegisterAll();
  engine::SceneManager::LoadScene(content::kMainScene);
  UntilLevelIsUp(engine, nullptr);
  int frames = 0;
  for (auto _ : state) {
    const LevelService* previous = Zorvik::GetService<LevelService>();
    engine::Pool::DespawnAll();
    Zorvik::GetService<SceneService>()->LoadScene(Zorvik::GetService<SceneService>()->GameScene().ScenePath(), 0,
                                                  false);
    frames = UntilLevelIsUp(engine, previous);
  }
  state.counters["frames"] = frames;
  Zorvik::ResetForTests();
}
BENCHMARK(BM_GameSceneReload)->Unit(benchmark::kMillisecond);
