#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "tests/support/GameTestContext.h"

namespace duz::test {

// A test with an 800 x 600 screen at 160 dpi, one overlay canvas at scale 1 and an event system
// reading the engine's input, into which the test feeds fingers.
class UiTest {
 public:
  UiTest() {
    engine::Screen::SetSize(800, 600);
    engine::Screen::SetDpi(160);
    canvas = engine::UiBuilder::CreateCanvas("Canvas");
    root = canvas->rectTransform();
    eventSystem = engine::UiBuilder::CreateEventSystem();
  }

  // Fed now, seen at the next frame's input step.
  void Down(int id, engine::Vector2 at) { engine::InputFeed::FingerDown(id, at); }
  void Move(int id, engine::Vector2 to) { engine::InputFeed::FingerMove(id, to); }
  void Up(int id) { engine::InputFeed::FingerUp(id); }

  void Frame() { ctx.Frame(); }
  void Tap(engine::Vector2 at, int id = 0) {
    Down(id, at);
    Frame();
    Up(id);
    Frame();
  }

  GameTestContext ctx;
  engine::Canvas* canvas = nullptr;
  engine::RectTransform* root = nullptr;
  engine::EventSystem* eventSystem = nullptr;
};

}  // namespace duz::test
