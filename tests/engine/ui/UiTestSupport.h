#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/BaseInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "tests/support/GameTestContext.h"

namespace duz::test {

// Fingers pressed, moved and lifted between frames, reported as a phone reports touches: a new
// finger begins, then moves or stays still each frame, and is reported ended for one frame.
class TestFingers final : public engine::BaseInput {
 public:
  void Down(int id, engine::Vector2 at) { pending_[id] = {at, true, false}; }
  void Move(int id, engine::Vector2 to) { pending_[id].position = to; }
  void Up(int id) { pending_[id].up = true; }

  // Called once per frame before the event system reads it.
  void Advance() {
    touches_.clear();
    for (auto it = live_.begin(); it != live_.end();) {
      if (it->second.ended) {
        it = live_.erase(it);
      } else {
        ++it;
      }
    }
    for (auto& [id, p] : pending_) {
      Live& l = live_[id];
      engine::PointerTouch t;
      t.fingerId = id;
      t.position = p.position;
      if (p.down) {
        t.phase = engine::PointerPhase::Began;
        p.down = false;
      } else {
        t.deltaPosition = p.position - l.last;
        t.phase = t.deltaPosition.sqrMagnitude() > 0 ? engine::PointerPhase::Moved : engine::PointerPhase::Stationary;
      }
      if (p.up) {
        t.phase = engine::PointerPhase::Ended;
        l.ended = true;
      }
      l.last = p.position;
      touches_.push_back(t);
    }
    std::erase_if(pending_, [](const auto& kv) { return kv.second.up; });
  }

  int touchCount() const override { return static_cast<int>(touches_.size()); }
  engine::PointerTouch GetTouch(int index) const override { return touches_.at(static_cast<std::size_t>(index)); }
  engine::Vector2 mousePosition() const override { return touches_.empty() ? engine::Vector2() : touches_[0].position; }
  bool GetMouseButtonDown(int) const override { return false; }
  bool GetMouseButton(int) const override { return false; }
  bool GetMouseButtonUp(int) const override { return false; }

 private:
  struct Pending {
    engine::Vector2 position;
    bool down = false;
    bool up = false;
  };
  struct Live {
    engine::Vector2 last;
    bool ended = false;
  };
  std::map<int, Pending> pending_;
  std::map<int, Live> live_;
  std::vector<engine::PointerTouch> touches_;
};

// A test with an 800 x 600 screen, one overlay canvas at scale 1 and an event system reading
// scripted fingers.
class UiTest {
 public:
  UiTest() {
    engine::Screen::SetSize(800, 600);
    engine::Screen::SetDpi(160);
    canvas = engine::UiBuilder::CreateCanvas("Canvas");
    root = canvas->rectTransform();
    eventSystem = engine::UiBuilder::CreateEventSystem();
    eventSystem->SetInputOverride(fingers);
    hook = ctx.engine().AddHook(engine::Phase::Input, [this] { fingers->Advance(); }, 0);
  }

  void Frame() { ctx.Frame(); }
  void Tap(engine::Vector2 at, int id = 0) {
    fingers->Down(id, at);
    Frame();
    fingers->Up(id);
    Frame();
  }

  GameTestContext ctx;
  std::shared_ptr<TestFingers> fingers = std::make_shared<TestFingers>();
  engine::Canvas* canvas = nullptr;
  engine::RectTransform* root = nullptr;
  engine::EventSystem* eventSystem = nullptr;
  engine::Engine::HookId hook = 0;
};

}  // namespace duz::test
