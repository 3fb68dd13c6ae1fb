/*
 * Checks the way from SDL key codes and window events to the engine's Input, first the key table
 * alone and then the whole path. The bridge is only constructed, never called, so it has to exist
 * before the events are raised. Their effect is read from Input after the next ctx.Frame.
 */
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include "app/WindowInput.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/WindowEvents.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::GameTestContext;

namespace {

TEST(WindowInput, WindowKeysMapToEngineKeys) {
  struct Case {
    int sdl;
    KeyCode key;
  };
  // The last two keys have no engine counterpart and must give None.
  const Case cases[] = {
      {SDLK_a, KeyCode::A},           {SDLK_z, KeyCode::Z},           {SDLK_0, KeyCode::Digit0},
      {SDLK_RETURN, KeyCode::Return}, {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_BACKSPACE, KeyCode::Backspace},
      {SDLK_SPACE, KeyCode::Space},   {SDLK_UP, KeyCode::UpArrow},    {SDLK_LEFT, KeyCode::LeftArrow},
      {SDLK_F1, KeyCode::F1},         {SDLK_F12, KeyCode::F12},       {SDLK_LCTRL, KeyCode::LeftControl},
      {SDLK_RSHIFT, KeyCode::RightShift}, {SDLK_EXCLAIM, KeyCode::None}, {SDLK_F13, KeyCode::None},
  };
  for (const Case& c : cases) EXPECT_EQ(app::WindowInput::KeyFromWindow(c.sdl), c.key) << c.sdl;
}

TEST(WindowInput, WindowEventsReachTheInput) {
  GameTestContext ctx;
  Screen::SetSize(540, 960);
  app::WindowInput bridge;
  auto& events = WindowEvents::Get();
  events.keyDown.Raise(KeyEvent{SDLK_LCTRL, "Left Ctrl", false});
  events.pointerDown.Raise(PointerEvent{PointerButton::Left, {100, 200}, true});
  events.textInput.Raise("q");
  ctx.Frame();
  ASSERT_EQ(Input::touchCount(), 2);  // the mouse finger and its mirror
  // The mirror lies opposite the screen's centre: 540 - 100 is 440 and 960 - 200 is 760.
  EXPECT_EQ(Input::GetTouch(1).position, Vector2(440, 760));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftControl));
  EXPECT_EQ(Input::inputString(), "q");

  events.keyDown.Raise(KeyEvent{SDLK_LCTRL, "Left Ctrl", true});  // repeats are no presses
  events.pointerUp.Raise(PointerEvent{PointerButton::Left, {100, 200}, false});
  events.pointerDown.Raise(PointerEvent{PointerButton::Right, {5, 5}, false});
  ctx.Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  // No key-up was raised, so the key still counts as held a frame later.
  EXPECT_TRUE(Input::GetKey(KeyCode::LeftControl));
}

}  // namespace
