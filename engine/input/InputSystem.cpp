/*
 * Collects raw events in a queue and, once per frame in the Input phase, turns them into touches,
 * mouse, key and text state that holds until the next step. Advance runs the scripts, clears the
 * per-frame state, applies events in order and publishes the touches. An Apply that returns false
 * puts its event and all later ones off to the next frame, which keeps their order and shows a
 * press and its release on different frames. Contacts link both ways with the mouse: button 0
 * creates finger 0, and a primary finger drives the pointer and button 0.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/input/InputScriptRun.h"

namespace engine {

namespace {
bool Finished(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }
}  // namespace

InputSystem::InputSystem(Engine& engine) : engine_(engine) {
  hook_ = engine_.AddHook(Phase::Input, [this] { Advance(); }, 0);
  focus_ = engine_.focusChanged().Subscribe([this](bool focused) {
    if (!focused) CancelAll();
  });
}

// The hook captures this, so it must be gone before the object is.
InputSystem::~InputSystem() { engine_.RemoveHook(hook_); }

InputSystem& InputSystem::Get() { return Engine::current().Module<InputSystem>(); }

InputSystem* InputSystem::Find() {
  Engine* engine = Engine::currentOrNull();
  return engine ? engine->FindModule<InputSystem>() : nullptr;
}

void InputSystem::Push(InputEvent event) { queue_.push_back(std::move(event)); }

void InputSystem::CancelAll() {
  // InputFeed reads the window state while events are being fed, so it is reset now, although the
  // cancel itself waits in the queue.
  window_.held = false;
  window_.mirrorKeyHeld = false;
  window_.mirrorFinger = false;
  InputEvent e;
  e.kind = InputEvent::Kind::CancelAll;
  Push(std::move(e));
}

void InputSystem::AddScript(std::shared_ptr<InputScriptRun> run) { scripts_.push_back(std::move(run)); }

bool InputSystem::anyKey() const {
  return keysHeld_.any() || std::any_of(mouseHeld_.begin(), mouseHeld_.end(), [](bool b) { return b; });
}

bool InputSystem::anyKeyDown() const {
  return keysDown_.any() || std::any_of(mouseDown_.begin(), mouseDown_.end(), [](bool b) { return b; });
}

void InputSystem::Advance() {
  now_ = engine_.time().unscaledTime;
  const float dt = engine_.time().unscaledDeltaTime;
  for (std::size_t i = 0; i < scripts_.size(); ++i) {
    // Scripts run before the queue is applied, so their events count in this same frame, behind
    // those already waiting.
    auto run = scripts_[i];  // a script may be stopped from outside while it runs
    run->Advance(dt, *this);
  }
  std::erase_if(scripts_, [](const std::shared_ptr<InputScriptRun>& r) { return r->done(); });

  BeginFrame();
  // For key A down, A up, B down fed together, this frame applies only the first; the next frame
  // applies the other two.
  std::size_t applied = 0;
  while (applied < queue_.size() && Apply(queue_[applied])) ++applied;
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(applied));
  FinishFrame();
}

void InputSystem::BeginFrame() {
  // A finished contact stays for the frame that reports its end and is dropped here, before new
  // events can reuse its finger id.
  std::erase_if(contacts_, [](const Contact& c) { return Finished(c.touch.phase); });
  for (Contact& c : contacts_) {
    c.previous = c.touch.position;
    c.touch.phase = TouchPhase::Stationary;
    c.touch.deltaPosition = Vector2::zero();
  }
  mouseDown_.fill(false);
  mouseUp_.fill(false);
  keysDown_.reset();
  keysUp_.reset();
  inputString_.clear();
  scrollDelta_ = Vector2::zero();
}

void InputSystem::FinishFrame() {
  touches_.clear();
  for (Contact& c : contacts_) {
    Touch& t = c.touch;
    // Covers all moves of the frame together: x going 10, 14, 20 gives a delta of 10, and moves
    // that cancel out leave the touch Stationary.
    t.deltaPosition = t.position - c.previous;
    const bool moved = t.deltaPosition.x != 0.0f || t.deltaPosition.y != 0.0f;
    if (t.phase == TouchPhase::Moved && !moved) t.phase = TouchPhase::Stationary;
    if (t.phase == TouchPhase::Began) {
      t.deltaTime = 0.0f;
    } else {
      // Time since the last change, so it keeps growing while a finger rests.
      t.deltaTime = static_cast<float>(now_ - c.lastChange);
      if (moved || Finished(t.phase)) c.lastChange = now_;
    }
    touches_.push_back(t);
  }
}

bool InputSystem::Apply(const InputEvent& e) {
  using Kind = InputEvent::Kind;
  switch (e.kind) {
    case Kind::FingerDown:
      return FingerDown(e.id, e.position, false);
    case Kind::FingerMove:
      FingerMove(e.id, e.position);
      return true;
    case Kind::FingerUp:
      return FingerUp(e.id, e.hasPosition, e.position, false);
    case Kind::FingerCancel:
      return FingerUp(e.id, e.hasPosition, e.position, true);
    case Kind::MouseMove:
      mousePosition_ = e.position;
      for (Contact& c : contacts_) {
        // FingerMove never adds or removes contacts, so calling it inside this loop is sound.
        if (c.fromMouse) FingerMove(c.touch.fingerId, e.position);
      }
      return true;
    case Kind::MouseDown:
      return SetButton(e.id, true, e.hasPosition, e.position);
    case Kind::MouseUp:
      return SetButton(e.id, false, e.hasPosition, e.position);
    case Kind::KeyDown:
      return SetKey(e.key, true);
    case Kind::KeyUp:
      return SetKey(e.key, false);
    case Kind::Text:
      inputString_ += e.text;
      return true;
    case Kind::Wheel:
      scrollDelta_ += e.position;
      return true;
    case Kind::CancelAll:
      return ApplyCancelAll();
  }
  return true;
}

InputSystem::Contact* InputSystem::FindContact(int id) {
  for (Contact& c : contacts_) {
    if (c.touch.fingerId == id) return &c;
  }
  return nullptr;
}

bool InputSystem::HasActiveContact() const {
  return std::any_of(contacts_.begin(), contacts_.end(), [](const Contact& c) { return !Finished(c.touch.phase); });
}

float InputSystem::TapRadius() const { return Screen::dpi() * kTapRadiusInches; }

bool InputSystem::FingerDown(int id, Vector2 position, bool fromMouse) {
  if (Contact* c = FindContact(id)) {
    if (Finished(c->touch.phase)) return false;  // lifted this frame: the new touch starts next frame
    FingerMove(id, position);
    return true;
  }
  // Only a finger that lands with no other active contact and button 0 free drives the pointer. A
  // mouse contact is never primary, because SetButton keeps the button state itself.
  const bool primary = !fromMouse && simulateMouse_ && !HasActiveContact() && !mouseHeld_[0];
  // Button 0 was released this frame; pressing it again now would show both edges at once.
  if (primary && mouseUp_[0]) return false;
  // A new press gets a fresh chance; a leftover entry would make FingerUp swallow its release.
  std::erase(ignored_, id);
  // The limit also counts contacts that ended this frame. A refused finger is remembered so that
  // its release can be consumed quietly.
  if (static_cast<int>(contacts_.size()) >= kMaxTouches || (!multiTouch_ && HasActiveContact())) {
    ignored_.push_back(id);
    return true;
  }

  Contact c;
  c.touch.fingerId = id;
  c.touch.position = position;
  c.touch.phase = TouchPhase::Began;
  c.touch.tapCount = 1;
  // A press soon after the last tap's release and close to it continues the series: after a tap
  // counted 1, this touch gets 2.
  if (lastTap_.valid && now_ - lastTap_.time <= kTapSeconds &&
      Vector2::Distance(lastTap_.position, position) <= TapRadius()) {
    c.touch.tapCount = lastTap_.count + 1;
  }
  c.previous = position;
  c.start = position;
  c.began = now_;
  c.lastChange = now_;
  c.fromMouse = fromMouse;
  c.primary = primary;
  contacts_.push_back(c);
  if (primary) {
    mousePosition_ = position;
    mouseHeld_[0] = true;
    mouseDown_[0] = true;
  }
  return true;
}

void InputSystem::FingerMove(int id, Vector2 position) {
  Contact* c = FindContact(id);
  if (!c || Finished(c->touch.phase)) return;
  c->touch.position = position;
  // Began survives moves within the same frame, so the start of a touch is always reported.
  if (c->touch.phase != TouchPhase::Began) c->touch.phase = TouchPhase::Moved;
  if (c->primary) mousePosition_ = position;
}

bool InputSystem::FingerUp(int id, bool hasPosition, Vector2 position, bool cancel) {
  if (std::find(ignored_.begin(), ignored_.end(), id) != ignored_.end()) {
    std::erase(ignored_, id);
    return true;
  }
  Contact* c = FindContact(id);
  // Unknown or finished fingers consume the event; returning false for an unknown one would block
  // the queue for good.
  if (!c || Finished(c->touch.phase)) return true;
  if (c->touch.phase == TouchPhase::Began) return false;  // pressed this frame: released next frame
  if (c->primary && mouseDown_[0]) return false;
  // Must come before the phase changes, since FingerMove ignores finished contacts.
  if (hasPosition) FingerMove(id, position);
  c->touch.phase = cancel ? TouchPhase::Canceled : TouchPhase::Ended;
  if (c->primary) {
    mouseHeld_[0] = false;
    mouseUp_[0] = true;
  }
  if (!cancel) {
    // A long press or one that strayed from its start clears the series, so the next touch counts
    // from 1. A cancelled touch leaves the series as it was.
    lastTap_.valid = now_ - c->began <= kTapSeconds && Vector2::Distance(c->start, c->touch.position) <= TapRadius();
    if (lastTap_.valid) {
      lastTap_.position = c->touch.position;
      lastTap_.time = now_;
      lastTap_.count = c->touch.tapCount;
    }
  }
  return true;
}

bool InputSystem::SetButton(int button, bool down, bool hasPosition, Vector2 position) {
  if (!ValidButton(button)) return true;
  if (down) {
    if (mouseUp_[button]) return false;
    if (button == 0) {
      // Finger 0 ended this frame and still occupies its id, so the press waits. With this ruled
      // out, the FingerDown call below cannot be put off and its result needs no check.
      if (Contact* c = FindContact(0); c && Finished(c->touch.phase)) return false;
    }
    if (hasPosition) mousePosition_ = position;
    // Button 0 may already be held by a primary finger; the press then makes no new edge and no
    // second contact.
    if (mouseHeld_[button]) return true;
    mouseHeld_[button] = true;
    mouseDown_[button] = true;
    if (button == 0) FingerDown(0, mousePosition_, true);
    return true;
  }
  // This also guarantees that the mouse contact is past Began, so the FingerUp below takes effect.
  if (mouseDown_[button]) return false;
  if (hasPosition) mousePosition_ = position;
  if (!mouseHeld_[button]) return true;
  if (button == 0) {
    for (Contact& c : contacts_) {
      if (c.fromMouse && !Finished(c.touch.phase)) {
        FingerUp(c.touch.fingerId, true, mousePosition_, false);
        break;
      }
    }
  }
  mouseHeld_[button] = false;
  mouseUp_[button] = true;
  return true;
}

bool InputSystem::SetKey(KeyCode key, bool down) {
  if (!ValidKey(key)) return true;
  const std::size_t k = Index(key);
  if (down) {
    if (keysUp_[k]) return false;
    if (keysHeld_[k]) return true;  // auto-repeat
    keysHeld_[k] = true;
    keysDown_[k] = true;
    // Reached only on a real press, as repeats have returned above, so holding the key adds a
    // single character.
    if (key == KeyCode::Backspace) inputString_ += '\b';
    if (key == KeyCode::Return || key == KeyCode::KeypadEnter) inputString_ += '\n';
    return true;
  }
  if (keysDown_[k]) return false;
  // A release without a known press, such as one after a cancel, is dropped without reporting a
  // key up.
  if (!keysHeld_[k]) return true;
  keysHeld_[k] = false;
  keysUp_[k] = true;
  return true;
}

bool InputSystem::ApplyCancelAll() {
  const bool pressedThisFrame =
      keysDown_.any() || std::any_of(mouseDown_.begin(), mouseDown_.end(), [](bool b) { return b; }) ||
      std::any_of(contacts_.begin(), contacts_.end(), [](const Contact& c) { return c.touch.phase == TouchPhase::Began; });
  // Waits a frame so that a fresh press is seen before it is cancelled.
  if (pressedThisFrame) return false;
  for (Contact& c : contacts_) {
    if (!Finished(c.touch.phase)) c.touch.phase = TouchPhase::Canceled;
  }
  // The later release of an ignored finger then finds no contact and is simply dropped.
  ignored_.clear();
  for (int b = 0; b < kMouseButtons; ++b) {
    if (mouseHeld_[b]) {
      mouseHeld_[b] = false;
      mouseUp_[b] = true;
    }
  }
  // Copies the held keys before they are reset; the OR keeps releases already made this frame.
  keysUp_ |= keysHeld_;
  keysHeld_.reset();
  return true;
}

}  // namespace engine
