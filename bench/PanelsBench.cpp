/*
 * Measures a frame of UI work without drawing: panels running their appear and disappear sequences
 * while pooled pieces fly over the canvas. The scene struct builds everything once; the benchmark
 * launches the pieces, lets them start, then times single steps. Before each step it refills the
 * flight if pieces have landed, with the clock stopped, and restarts the panels that have come to
 * rest.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/registry/Zorvik.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/pool/Pool.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/FadePanelExtension.h"
#include "ui/panels/PanelService.h"
#include "ui/panels/ScalePanelExtension.h"
#include "ui/rewards/ZorvikFlowHandler.h"
#include "ui/rewards/ZorvikFlowPiece.h"

namespace {

class BenchPanel : public RuzaduVaved::PanelSystem::BasePanel {};

// A 540 x 960 canvas with 10 panels (each fading and scaling, with a picture and a label) that
// keep appearing and disappearing, and 50 reward pieces that keep flying across it.
struct Scene {
  // Declared first, so it exists before the constructor body creates objects and is destroyed
  // after the other members.
  engine::Engine engine;
  std::vector<BenchPanel*> panels;
  RuzaduVaved::ZorvikFlow::ZorvikFlowHandler* flow = nullptr;
  // The flow handler, the preload and the in-flight count must all use this one prefab, or the
  // count would miss the launched pieces.
  engine::Prefab piece{
      "Piece", [](engine::GameObject& root) {
        engine::UiBuilder::CreatePanel("icon", root.transform(), engine::Color(1, 0.8f, 0, 1), {40, 40});
        root.AddComponent<RuzaduVaved::ZorvikFlow::ZorvikFlowPiece>();
      }};

  Scene() {
    engine::Log::SetConsole(false);
    // Google Benchmark may call the benchmark function several times in a process, so each scene
    // starts and ends by resetting the registry.
    RuzaduVaved::Zorvik::ResetForTests();
    engine::Screen::SetSize(540, 960);
    engine::Canvas* canvas = engine::UiBuilder::CreateCanvas("Canvas");
    canvas->gameObject()->AddComponent<RuzaduVaved::PanelSystem::PanelService>();
    for (int i = 0; i < 10; ++i) {
      engine::GameObject* go = engine::UiBuilder::CreateRect("Panel", canvas->transform(), {400, 300})->gameObject();
      // Kept inactive while its components and children are added, so that the activation below
      // meets a complete panel.
      go->SetActive(false);
      go->AddComponent<engine::Canvas>();
      go->AddComponent<engine::CanvasGroup>();
      go->AddComponent<RuzaduVaved::PanelSystem::FadePanelExtension>();
      go->AddComponent<RuzaduVaved::PanelSystem::ScalePanelExtension>();
      engine::UiBuilder::CreatePanel("Back", go->transform(), engine::Color(1, 1, 1, 1), {400, 300});
      engine::UiBuilder::CreateText("Title", go->transform(), "Panel " + std::to_string(i), 32);
      panels.push_back(go->AddComponent<BenchPanel>());
      go->SetActive(true);
    }
    flow = engine::UiBuilder::CreateRect("Flow", canvas->transform())
               ->gameObject()
               ->AddComponent<RuzaduVaved::ZorvikFlow::ZorvikFlowHandler>();
    flow->SetZorvikPiece(piece);
    flow->speed = 100.0f;  // slow, so that the pieces stay in flight
    engine::Pool::Preload(piece, 50);
    engine.Step(1.0f / 60.0f);
  }
  ~Scene() { RuzaduVaved::Zorvik::ResetForTests(); }

  // Turns round each panel at rest and leaves those in mid-sequence alone.
  void KeepAnimating() {
    for (BenchPanel* p : panels) {
      if (p->IsAppearing() || p->IsDisappearing()) continue;
      if (p->IsVisible()) {
        p->Disappear();
      } else {
        p->Appear();
      }
    }
  }
  int InFlight() const { return engine::Pool::SpawnedCount(piece); }
  void Launch() { flow->SpawnZorvikFlowDistorted(500, 50u, {-200, -400}, {200, 420}); }
};

}  // namespace

// One frame of the loop (no drawing) with 10 panels in their appear or disappear sequences and
// 50 pieces in flight.
static void BM_FrameWith10PanelsAnd50Pieces(benchmark::State& state) {
  Scene s;
  s.Launch();
  for (int i = 0; i < 40; ++i) s.engine.Step(1.0f / 60.0f);  // every piece has started
  for (auto _ : state) {
    if (s.InFlight() < 50) {
      state.PauseTiming();
      // Drains to zero before launching again: with 49 still flying, a new launch of 50 would make
      // 99. The limit of 2000 steps (about 33 s of game time) ends the wait if some never land.
      for (int i = 0; s.InFlight() > 0 && i < 2000; ++i) s.engine.Step(1.0f / 60.0f);
      s.Launch();
      for (int i = 0; i < 40; ++i) s.engine.Step(1.0f / 60.0f);
      state.ResumeTiming();
    }
    s.KeepAnimating();
    s.engine.Step(1.0f / 60.0f);
  }
  // Read after the last step, so it can be below 50 if a piece landed in that frame.
  state.counters["pieces"] = s.InFlight();
}
BENCHMARK(BM_FrameWith10PanelsAnd50Pieces)->Unit(benchmark::kMicrosecond);
