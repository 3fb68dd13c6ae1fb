#include <string>
#include <vector>

#include "bench/BenchSupport.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/InputFeed.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

// A screen of rows (100 unless told), each a horizontal layout of an icon, a label, a value and
// a button with its label: 500 elements under one vertical layout.
struct Screen500 {
  engine::Engine engine;
  engine::RectTransform* list = nullptr;
  engine::EventSystem* events = nullptr;

  explicit Screen500(int rows = 100) {
    engine::Log::SetConsole(false);
    engine::Screen::SetSize(1080, 1920);
    engine::Canvas* canvas = engine::UiBuilder::CreateCanvas("Canvas");
    events = engine::UiBuilder::CreateEventSystem();
    list = engine::UiBuilder::CreateRect("List", canvas->rectTransform());
    list->FillParent();
    auto* vertical = list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    vertical->SetChildForceExpandHeight(false);
    const float height = 1800.0f / static_cast<float>(rows);
    for (int i = 0; i < rows; ++i) {
      engine::RectTransform* row = engine::UiBuilder::CreateRect("Row", list, {100, height});
      row->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(height);
      auto* horizontal = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
      horizontal->SetSpacing(4);
      engine::RectTransform* icon = engine::UiBuilder::CreateRect("Icon", row, {18, 18});
      icon->gameObject()->AddComponent<engine::Image>();
      engine::UiBuilder::CreateText("Label", row, "Row " + std::to_string(i), 14);
      engine::UiBuilder::CreateText("Value", row, std::to_string(i * 100), 14);
      engine::UiBuilder::CreateButton("Button", row, "Go", {80, 18});
    }
    engine.Step(1.0f / 60.0f);
  }
};

}  // namespace

// Layout of the whole screen rebuilt from scratch, then a raycast of every pointer position the
// frame could have (one finger), as a frame does after a screen's contents changed.
static void BM_LayoutAndHitTest500(benchmark::State& state) {
  Screen500 s;
  float y = 0;
  for (auto _ : state) {
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(s.list);
    y = y > 1900 ? 0 : y + 37;
    auto hits = s.events->RaycastAll({900, y});
    benchmark::DoNotOptimize(hits);
  }
}
BENCHMARK(BM_LayoutAndHitTest500)->Unit(benchmark::kMicrosecond);

// A whole frame of the loop with that screen while a finger drags over it: the event system's
// raycast and events, and the canvas update (nothing to lay out).
static void BM_FrameWithFingerOver500(benchmark::State& state) {
  Screen500 s;
  engine::InputFeed::FingerDown(0, {900, 100});
  s.engine.Step(1.0f / 60.0f);
  float y = 100;
  for (auto _ : state) {
    y = y > 1900 ? 100 : y + 13;
    engine::InputFeed::FingerMove(0, {900, y});
    s.engine.Step(1.0f / 60.0f);
  }
}
BENCHMARK(BM_FrameWithFingerOver500)->Unit(benchmark::kMicrosecond);

// A frame in which one label changes: it is measured again, and its row and the list lay out
// again only when its size changed (here when its number gains a digit).
static void BM_FrameWithOneTextChange500(benchmark::State& state) {
  Screen500 s;
  auto* label = s.list->GetChild(50)->Find("Value")->GetComponent<engine::Text>();
  int n = 0;
  long before = duz::bench::Allocations().load();
  for (auto _ : state) {
    label->SetText(std::to_string(++n));
    s.engine.Step(1.0f / 60.0f);
  }
  state.counters["allocs/frame"] = duz::bench::PerFrame(before, state.iterations());
}
BENCHMARK(BM_FrameWithOneTextChange500)->Unit(benchmark::kMicrosecond);

// A frame in which one label changes its width every frame, so its row lays out again and the
// list places its rows again.
static void BM_FrameWithOneTextResize500(benchmark::State& state) {
  Screen500 s;
  auto* label = s.list->GetChild(50)->Find("Value")->GetComponent<engine::Text>();
  bool wide = false;
  long before = duz::bench::Allocations().load();
  for (auto _ : state) {
    wide = !wide;
    label->SetText(wide ? "12345678" : "1");
    s.engine.Step(1.0f / 60.0f);
  }
  state.counters["allocs/frame"] = duz::bench::PerFrame(before, state.iterations());
}
BENCHMARK(BM_FrameWithOneTextResize500)->Unit(benchmark::kMicrosecond);

// The canvas update of such a frame alone (scalers, root rectangles, the groups' checks of their
// children and the layout), without the event system's raycast of the mouse over the canvas.
static void BM_CanvasUpdateWithOneTextChange500(benchmark::State& state) {
  Screen500 s;
  auto* label = s.list->GetChild(50)->Find("Value")->GetComponent<engine::Text>();
  engine::UiModule& ui = engine::UiModule::Get();
  int n = 0;
  long before = duz::bench::Allocations().load();
  for (auto _ : state) {
    label->SetText(std::to_string(++n));
    ui.UpdateCanvases();
  }
  state.counters["allocs/frame"] = duz::bench::PerFrame(before, state.iterations());
}
BENCHMARK(BM_CanvasUpdateWithOneTextChange500)->Unit(benchmark::kMicrosecond);

// The same with the label's width changing every time.
static void BM_CanvasUpdateWithOneTextResize500(benchmark::State& state) {
  Screen500 s;
  auto* label = s.list->GetChild(50)->Find("Value")->GetComponent<engine::Text>();
  engine::UiModule& ui = engine::UiModule::Get();
  bool wide = false;
  long before = duz::bench::Allocations().load();
  for (auto _ : state) {
    wide = !wide;
    label->SetText(wide ? "12345678" : "1");
    ui.UpdateCanvases();
  }
  state.counters["allocs/frame"] = duz::bench::PerFrame(before, state.iterations());
}
BENCHMARK(BM_CanvasUpdateWithOneTextResize500)->Unit(benchmark::kMicrosecond);

// The same frame with nothing changing: what the label's frames cost beyond it is their layout.
static void BM_FrameIdle500(benchmark::State& state) {
  Screen500 s;
  duz::bench::StepFrames(state, s.engine);
}
BENCHMARK(BM_FrameIdle500)->Unit(benchmark::kMicrosecond);

// A raycast at a point over a screen of 100 or 400 rows (500 or 2,000 elements).
static void BM_HitTest(benchmark::State& state) {
  Screen500 s(static_cast<int>(state.range(0)));
  std::vector<engine::RaycastResult> hits;
  engine::PointerEventData data(s.events);
  float y = 0;
  for (auto _ : state) {
    y = y > 1900 ? 0 : y + 37;
    data.position = {900, y};
    s.events->RaycastAll(data, hits);
    benchmark::DoNotOptimize(hits.data());
  }
}
BENCHMARK(BM_HitTest)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

// Its floor: the same rectangles as plain records of an inverse matrix and a rectangle, tested
// back to front.
static void BM_HitTest_Floor(benchmark::State& state) {
  struct Target {
    engine::Matrix4x4 toLocal;
    engine::Rect rect;
    void* object;
  };
  std::vector<Target> targets;
  {
    Screen500 s(static_cast<int>(state.range(0)));
    std::vector<engine::RectTransform*> rects;
    for (engine::Transform* t : s.list->GetComponentsInChildren<engine::Transform>()) {
      if (auto* g = t->GetComponent<engine::Graphic>(); g && g->raycastTarget()) {
        auto* rt = static_cast<engine::RectTransform*>(t);
        targets.push_back({rt->worldToLocalMatrix(), rt->rect(), rt});
      }
    }
  }
  std::vector<void*> hits;
  float y = 0;
  for (auto _ : state) {
    y = y > 1900 ? 0 : y + 37;
    hits.clear();
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
      engine::Vector3 local = it->toLocal.MultiplyPoint3x4({900, y, 0});
      if (it->rect.Contains({local.x, local.y})) hits.push_back(it->object);
    }
    benchmark::DoNotOptimize(hits.data());
  }
}
BENCHMARK(BM_HitTest_Floor)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);
