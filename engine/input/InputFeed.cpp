/*
 * Turns calls from the window, tests or tools into InputEvents and queues them on the running
 * engine's InputSystem, which applies them later. The pointer and key calls also share the
 * window() state, which is updated at once rather than at the input step. From it they run the
 * mirrored second finger: it goes down once button 0 and the mirror key are both held, in either
 * order, and lifts when one of them is released.
 */
#include "engine/input/InputFeed.h"

#include <string>

#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {

using Kind = InputEvent::Kind;

void Push(Kind kind, int id, Vector2 position, bool hasPosition) {
  InputEvent e;
  e.kind = kind;
  e.id = id;
  e.position = position;
  e.hasPosition = hasPosition;
  InputSystem::Get().Push(std::move(e));
}

void PushKey(Kind kind, KeyCode key) {
  InputEvent e;
  e.kind = kind;
  e.key = key;
  InputSystem::Get().Push(std::move(e));
}

constexpr int kMirrorFinger = 1;

// Reflects through the screen centre: on a 1000 by 600 screen, (300, 200) becomes (700, 400).
Vector2 Mirrored(Vector2 p) {
  return {static_cast<float>(Screen::width()) - p.x, static_cast<float>(Screen::height()) - p.y};
}

}  // namespace

void InputFeed::PointerDown(int button, float x, float y) {
  const Vector2 p{x, y};
  auto& w = InputSystem::Get().window();
  // Queued ahead of the mirror finger, so finger 0 begins first; otherwise finger 1 could find no
  // active contact and take over the pointer.
  Push(Kind::MouseDown, button, p, true);
  if (button != 0) return;
  w.held = true;
  w.position = p;
  if (w.mirrorKeyHeld && !w.mirrorFinger) {
    Push(Kind::FingerDown, kMirrorFinger, Mirrored(p), true);
    w.mirrorFinger = true;
  }
}

void InputFeed::PointerMove(float x, float y) {
  const Vector2 p{x, y};
  auto& w = InputSystem::Get().window();
  Push(Kind::MouseMove, 0, p, true);
  // Remembered even with no button held, because key events carry no position and KeyDown and
  // KeyUp place the mirror finger from this one.
  w.position = p;
  if (w.mirrorFinger) Push(Kind::FingerMove, kMirrorFinger, Mirrored(p), true);
}

void InputFeed::PointerUp(int button, float x, float y) {
  const Vector2 p{x, y};
  auto& w = InputSystem::Get().window();
  Push(Kind::MouseUp, button, p, true);
  if (button != 0) return;
  w.held = false;
  w.position = p;
  if (w.mirrorFinger) {
    Push(Kind::FingerUp, kMirrorFinger, Mirrored(p), true);
    w.mirrorFinger = false;
  }
}

void InputFeed::SetMirrorKey(KeyCode key) { InputSystem::Get().window().mirrorKey = key; }

void InputFeed::CancelAll() { InputSystem::Get().CancelAll(); }

void InputFeed::KeyDown(KeyCode key) {
  auto& w = InputSystem::Get().window();
  PushKey(Kind::KeyDown, key);
  if (key != w.mirrorKey) return;
  w.mirrorKeyHeld = true;
  // The mirrorFinger test keeps a repeated key-down from pressing the finger again.
  if (w.held && !w.mirrorFinger) {
    Push(Kind::FingerDown, kMirrorFinger, Mirrored(w.position), true);
    w.mirrorFinger = true;
  }
}

void InputFeed::KeyUp(KeyCode key) {
  auto& w = InputSystem::Get().window();
  PushKey(Kind::KeyUp, key);
  if (key != w.mirrorKey) return;
  w.mirrorKeyHeld = false;
  if (w.mirrorFinger) {
    Push(Kind::FingerUp, kMirrorFinger, Mirrored(w.position), true);
    w.mirrorFinger = false;
  }
}

void InputFeed::Text(std::string_view utf8) {
  InputEvent e;
  e.kind = Kind::Text;
  // The event outlives this call in the queue, so it needs its own copy of the viewed text.
  e.text = std::string(utf8);
  InputSystem::Get().Push(std::move(e));
}

void InputFeed::Wheel(Vector2 delta) {
  InputEvent e;
  e.kind = Kind::Wheel;
  // The wheel delta travels in the position field; hasPosition stays false.
  e.position = delta;
  InputSystem::Get().Push(std::move(e));
}

void InputFeed::FingerDown(int fingerId, Vector2 position) { Push(Kind::FingerDown, fingerId, position, true); }
void InputFeed::FingerMove(int fingerId, Vector2 position) { Push(Kind::FingerMove, fingerId, position, true); }
void InputFeed::FingerUp(int fingerId, Vector2 position) { Push(Kind::FingerUp, fingerId, position, true); }
void InputFeed::FingerUp(int fingerId) { Push(Kind::FingerUp, fingerId, {}, false); }
void InputFeed::FingerCancel(int fingerId) { Push(Kind::FingerCancel, fingerId, {}, false); }

}  // namespace engine
