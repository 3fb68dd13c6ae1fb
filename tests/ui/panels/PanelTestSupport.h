#pragma once

#include <string>

#include "core/registry/Zorvik.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "tests/support/GameTestContext.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/PanelService.h"

namespace duz::test {

// A panel that writes its hooks and callbacks, with the frame they came in, to a recorder.
class RecordingPanel : public RuzaduVaved::PanelSystem::BasePanel {
 public:
  Recorder* recorder = nullptr;
  std::string tag = "panel";

  // Subscribes the four callbacks; hooks write themselves.
  void Listen(Recorder& r, std::string name) {
    recorder = &r;
    tag = std::move(name);
    OnPreAppear().Subscribe([this] { Write("OnPreAppear"); });
    OnPostAppear().Subscribe([this] { Write("OnPostAppear"); });
    OnPreDisappear().Subscribe([this] { Write("OnPreDisappear"); });
    OnPostDisappear().Subscribe([this] { Write("OnPostDisappear"); });
  }

 protected:
  void PreAppear() override { Write("PreAppear"); }
  void PostAppear() override { Write("PostAppear"); }
  void PreDisappear() override { Write("PreDisappear"); }
  void PostDisappear() override { Write("PostDisappear"); }

 private:
  void Write(const std::string& what) {
    if (recorder) recorder->Add(tag + "." + what + "@" + std::to_string(engine::Time::frameCount()));
  }
};

// An engine with a panel service on a root canvas, and panel objects under it, each with a
// canvas and a canvas group of its own.
class PanelTest {
 public:
  PanelTest() {
    RuzaduVaved::Zorvik::ResetForTests();
    canvas = engine::UiBuilder::CreateCanvas("Canvas");
    service = canvas->gameObject()->AddComponent<RuzaduVaved::PanelSystem::PanelService>();
  }
  ~PanelTest() { RuzaduVaved::Zorvik::ResetForTests(); }

  // A panel object under `parent` (the canvas when null) with a canvas and a canvas group, and
  // whatever `extras` adds, left inactive so that the test can fill editor data; Wake makes it
  // active, which initialises and registers the panel.
  template <class T = RecordingPanel, class Extras>
  T* MakeAsleep(std::string name, Extras&& extras, engine::Transform* parent = nullptr) {
    engine::GameObject* go =
        engine::UiBuilder::CreateRect(name, parent ? parent : canvas->transform(), {200, 200})->gameObject();
    go->SetActive(false);
    go->AddComponent<engine::Canvas>();
    go->AddComponent<engine::CanvasGroup>();
    extras(*go);
    return go->AddComponent<T>();
  }
  template <class T = RecordingPanel>
  T* MakeAsleep(std::string name, engine::Transform* parent = nullptr) {
    return MakeAsleep<T>(
        std::move(name), [](engine::GameObject&) {}, parent);
  }
  template <class T>
  T* Wake(T* panel) {
    panel->gameObject()->SetActive(true);
    return panel;
  }
  template <class T = RecordingPanel, class Extras>
  T* MakePanel(std::string name, Extras&& extras, engine::Transform* parent = nullptr) {
    return Wake(MakeAsleep<T>(std::move(name), std::forward<Extras>(extras), parent));
  }
  template <class T = RecordingPanel>
  T* MakePanel(std::string name, engine::Transform* parent = nullptr) {
    return MakePanel<T>(
        std::move(name), [](engine::GameObject&) {}, parent);
  }

  std::int64_t frame() const { return engine::Time::frameCount(); }
  // Frames of 1/64 s, a step that adds up to whole seconds without rounding.
  static constexpr float kStep = 1.0f / 64.0f;
  void Steps(int n) { ctx.Frames(n, kStep); }

  GameTestContext ctx;
  engine::Canvas* canvas = nullptr;
  RuzaduVaved::PanelSystem::PanelService* service = nullptr;
};

}  // namespace duz::test
