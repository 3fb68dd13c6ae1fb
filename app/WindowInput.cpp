/*
 * Bridges window events to the engine's input feed. The constructor subscribes one small handler
 * per event kind, and each handler translates what it gets (button to index, SDL key to KeyCode)
 * before passing it on. The handlers keep no state; the object holds just the subscriptions, so it
 * has to live as long as input is wanted.
 */
#include "app/WindowInput.h"

#include <SDL_keycode.h>

#include "engine/input/InputFeed.h"
#include "engine/render/WindowEvents.h"

namespace app {

namespace {

using engine::KeyCode;

// The engine numbers mouse buttons left, right, middle.
int ButtonIndex(engine::PointerButton b) {
  switch (b) {
    case engine::PointerButton::Left:
      return 0;
    case engine::PointerButton::Right:
      return 1;
    case engine::PointerButton::Middle:
      return 2;
  }
  // Reached only by a value outside the enum, which then counts as the left button.
  return 0;
}

// Tells which SDL key codes carry over to KeyCode by number alone. They are ASCII, with 27 for
// Escape and 127 for Delete; letters are listed in lower case only, as SDL names a key by its
// unshifted character.
bool AsciiKey(int key) {
  if ((key >= 'a' && key <= 'z') || (key >= '0' && key <= '9')) return true;
  switch (key) {
    case '\b':
    case '\t':
    case '\r':
    case 27:
    case ' ':
    case '\'':
    case ',':
    case '-':
    case '.':
    case '/':
    case ';':
    case '=':
    case '[':
    case '\\':
    case ']':
    case '`':
    case 127:
      return true;
    default:
      return false;
  }
}

}  // namespace

KeyCode WindowInput::KeyFromWindow(int key) {
  if (AsciiKey(key)) return static_cast<KeyCode>(key);
  // Relies on F1 to F12 being consecutive in both numberings: SDLK_F3 is 2 past SDLK_F1 and so
  // maps to KeyCode::F1 + 2.
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  switch (key) {
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_INSERT:
      return KeyCode::Insert;
    case SDLK_HOME:
      return KeyCode::Home;
    case SDLK_END:
      return KeyCode::End;
    case SDLK_PAGEUP:
      return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
      return KeyCode::PageDown;
    case SDLK_KP_ENTER:
      return KeyCode::KeypadEnter;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    case SDLK_LALT:
      return KeyCode::LeftAlt;
    case SDLK_RALT:
      return KeyCode::RightAlt;
    case SDLK_LGUI:
      return KeyCode::LeftCommand;
    case SDLK_RGUI:
      return KeyCode::RightCommand;
    case SDLK_CAPSLOCK:
      return KeyCode::CapsLock;
    default:
      return KeyCode::None;
  }
}

WindowInput::WindowInput() {
  using engine::InputFeed;
  auto& events = engine::WindowEvents::Get();
  subscriptions_.emplace_back(events.pointerDown.Subscribe([](const engine::PointerEvent& e) {
    InputFeed::PointerDown(ButtonIndex(e.button), e.position.x, e.position.y);
  }));
  subscriptions_.emplace_back(events.pointerMove.Subscribe(
      [](const engine::PointerEvent& e) { InputFeed::PointerMove(e.position.x, e.position.y); }));
  subscriptions_.emplace_back(events.pointerUp.Subscribe([](const engine::PointerEvent& e) {
    InputFeed::PointerUp(ButtonIndex(e.button), e.position.x, e.position.y);
  }));
  subscriptions_.emplace_back(events.keyDown.Subscribe([](const engine::KeyEvent& e) {
    // Auto-repeat is dropped, so a held key counts as one press; keys without an engine name go no
    // further.
    if (KeyCode k = KeyFromWindow(e.key); k != KeyCode::None && !e.repeat) InputFeed::KeyDown(k);
  }));
  subscriptions_.emplace_back(events.keyUp.Subscribe([](const engine::KeyEvent& e) {
    if (KeyCode k = KeyFromWindow(e.key); k != KeyCode::None) InputFeed::KeyUp(k);
  }));
  // Text has its own event and bypasses the key mapping, so typed characters arrive even from keys
  // that map to None.
  subscriptions_.emplace_back(events.textInput.Subscribe([](const std::string& text) { InputFeed::Text(text); }));
  subscriptions_.emplace_back(events.wheel.Subscribe([](engine::Vector2 steps) { InputFeed::Wheel(steps); }));
}

}  // namespace app
