#include <benchmark/benchmark.h>

#include <chrono>
#include <sys/resource.h>
#include <memory>
#include <string>
#include <vector>

#include "content/kit/models/CharacterFactory.h"
#include "content/kit/look/SceneLook.h"
#include "content/kit/props/CrowdStand.h"
#include "engine/animation/Animator.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GlBackend.h"
#include "engine/render/Light.h"
#include "engine/render/OffscreenGl.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Window.h"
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

namespace {
// CPU time of every thread of the process: software GL rasterises on threads of its own.
double ProcessCpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
  return ms(u.ru_utime) + ms(u.ru_stime);
}

// The kit's stadium with its cheering crowd and two teams of eleven lined up (the player among
// them), drawn at 540x960 with the GL backend, seen from behind the play as the football
// levels are. "fps" is the rate with the GPU work finished each frame; under xvfb-run it draws
// into a window.
void GlKitStadium(benchmark::State& state, bool outdoor) {
  engine::Log::SetConsole(false);
  std::string error;
  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::OffscreenGl> offscreen;
  if (engine::Window::DisplayAvailable()) window = engine::Window::Open({540, 960, "bench", false}, error);
  if (!window) offscreen = engine::OffscreenGl::Create(error);
  if (!window && !offscreen) {
    state.SkipWithError(("no OpenGL context: " + error).c_str());
    return;
  }
  {
    engine::Engine e;
    engine::Screen::SetSize(540, 960);
    auto backend = window ? window->CreateBackend(error) : offscreen->CreateBackend(error);
    if (!backend) {
      state.SkipWithError(error.c_str());
      return;
    }
    engine::GlBackend* gl = backend.get();
    state.SetLabel((window ? "window: " : "offscreen: ") + backend->description());
    engine::RenderSystem::Get().SetBackend(std::move(backend));

    using namespace content::kit;
    auto stadium = StadiumBuilder::Build(nullptr);
    for (auto* stand : stadium.stands) stand->SetCheering(true);
    std::vector<engine::GameObject*> players;
    for (int i = 0; i < 11; ++i) {
      CharacterLook home = CharacterFactory::RandomLook(CharacterKind::Teammate, 0);
      CharacterLook away = CharacterFactory::RandomLook(CharacterKind::Opponent, 9);
      // The player among his teammates.
      auto a = CharacterFactory::Spawn(i == 5 ? CharacterKind::Player : CharacterKind::Teammate, home);
      a.root->transform()->SetPosition({-10.0f + 2.0f * static_cast<float>(i), 0, -1.5f});
      a.animator->SetBool("Run", i % 2 == 0);
      auto b = CharacterFactory::Spawn(CharacterKind::Opponent, away);
      b.root->transform()->SetPosition({-10.0f + 2.0f * static_cast<float>(i), 0, 1.5f});
      b.root->transform()->SetEulerAngles({0, 180, 0});
      players.push_back(a.root);
      players.push_back(b.root);
    }
    engine::GameObject* camObject = engine::GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->SetFieldOfView(55.0f);
    cam->SetFarClipPlane(400.0f);
    cam->transform()->SetPosition({0, 7.0f, -14.0f});
    cam->transform()->LookAt(engine::Vector3(0, 0, 6.0f));
    auto* sun = engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
    sun->transform()->SetEulerAngles({50, -30, 0});
    if (outdoor) content::kit::SceneLook::Outdoor(*cam, *sun);

    for (int i = 0; i < 5; ++i) e.Step(1.0f / 60.0f);
    gl->Finish();
    // As drawn: the figures far from the camera show their coarser copies.
    int triangles = stadium.triangles;
    // What only casts the figures' shadows (their outlines) is counted apart.
    int casterTriangles = 0;
    for (engine::GameObject* p : players) {
      triangles += CharacterFactory::TriangleCount(p);
      for (auto* r : p->GetComponentsInChildren<engine::SkinnedMeshRenderer>()) {
        if (r->shadowCastingMode() == engine::ShadowCastingMode::ShadowsOnly && r->sharedMesh()) {
          casterTriangles += static_cast<int>(r->sharedMesh()->triangles().size() / 3);
        }
      }
    }
    auto t0 = std::chrono::steady_clock::now();
    double cpu0 = ProcessCpuMs();
    std::int64_t frames = 0;
    for (auto _ : state) {
      e.Step(1.0f / 60.0f);
      gl->Finish();
      ++frames;
    }
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / static_cast<double>(frames);
    state.counters["synced_ms"] = ms;
    state.counters["all_threads_ms"] = (ProcessCpuMs() - cpu0) / static_cast<double>(frames);
    state.counters["fps"] = 1000.0 / ms;
    state.counters["triangles"] = triangles;
    state.counters["caster_triangles"] = casterTriangles;
    state.counters["draws"] = gl->lastFrameStats().draws;
    engine::RenderSystem::Get().SetBackend(nullptr);
  }
}
void BM_GlKitStadium(benchmark::State& state) { GlKitStadium(state, false); }
BENCHMARK(BM_GlKitStadium)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The same in the game scene's daylight: sky, hemisphere ambient, the sun's soft shadows, haze.
void BM_GlKitStadiumOutdoor(benchmark::State& state) { GlKitStadium(state, true); }
BENCHMARK(BM_GlKitStadiumOutdoor)->Unit(benchmark::kMillisecond)->MinTime(3.0);
}  // namespace
