#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class InputScriptRun;

// Per-engine input state behind Input, InputFeed and InputScript: the events fed since the last
// frame, this frame's touches, keys and pointer, and the running scripts. It advances once per
// frame in Phase::Input at order 0, so later input hooks (gestures, the UI events) see this
// frame's state.
//
// Events are applied in the order they came. An event that would undo something that already
// happened this frame (the release of a finger, key or button pressed this frame, or the reverse)
// waits for the next frame together with everything after it, so a press and release that fall
// between the same two frames are still seen as a press on one frame and a release on the next.
class InputSystem final : public EngineModule {
 public:
  static constexpr int kMaxTouches = 10;
  static constexpr int kMouseButtons = 3;
  // A quick touch (up to this long, moving less than the tap radius) counts as a tap, and a
  // touch this soon after a tap at the same place continues its tap count.
  static constexpr double kTapSeconds = 0.5;
  static constexpr float kTapRadiusInches = 0.25f;

  explicit InputSystem(Engine& engine);
  ~InputSystem() override;
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  // The running engine's input system, made on first use.
  static InputSystem& Get();
  // The running engine's input system if it has one.
  static InputSystem* Find();

  void Push(InputEvent event);
  // Every finger cancelled, every key and button released at the next input step; also done
  // when the application loses focus.
  void CancelAll();
  void AddScript(std::shared_ptr<InputScriptRun> run);

  const std::vector<Touch>& touches() const { return touches_; }
  bool multiTouchEnabled() const { return multiTouch_; }
  void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }
  bool simulateMouseWithTouches() const { return simulateMouse_; }
  void SetSimulateMouseWithTouches(bool enabled) { simulateMouse_ = enabled; }

  Vector2 mousePosition() const { return mousePosition_; }
  Vector2 mouseScrollDelta() const { return scrollDelta_; }
  bool MouseButton(int button) const { return ValidButton(button) && mouseHeld_[button]; }
  bool MouseButtonDown(int button) const { return ValidButton(button) && mouseDown_[button]; }
  bool MouseButtonUp(int button) const { return ValidButton(button) && mouseUp_[button]; }

  bool Key(KeyCode key) const { return ValidKey(key) && keysHeld_[Index(key)]; }
  bool KeyDown(KeyCode key) const { return ValidKey(key) && keysDown_[Index(key)]; }
  bool KeyUp(KeyCode key) const { return ValidKey(key) && keysUp_[Index(key)]; }
  bool anyKey() const;
  bool anyKeyDown() const;
  const std::string& inputString() const { return inputString_; }

  // State of the window's pointer front end (InputFeed), kept per engine.
  struct WindowPointer {
    bool held = false;
    Vector2 position;
    KeyCode mirrorKey = KeyCode::LeftControl;
    bool mirrorKeyHeld = false;
    bool mirrorFinger = false;
  };
  WindowPointer& window() { return window_; }

 private:
  struct Contact {
    Touch touch;
    Vector2 previous;
    Vector2 start;
    double began = 0.0;
    double lastChange = 0.0;
    bool fromMouse = false;
    bool primary = false;  // drives the simulated mouse
  };
  struct TapMemory {
    bool valid = false;
    Vector2 position;
    double time = 0.0;
    int count = 0;
  };

  static bool ValidButton(int b) { return b >= 0 && b < kMouseButtons; }
  static bool ValidKey(KeyCode k) { return static_cast<int>(k) > 0 && static_cast<int>(k) < kKeyCodeCount; }
  static std::size_t Index(KeyCode k) { return static_cast<std::size_t>(k); }

  void Advance();
  void BeginFrame();
  // False when the event must wait for the next frame.
  bool Apply(const InputEvent& e);
  bool FingerDown(int id, Vector2 position, bool fromMouse);
  void FingerMove(int id, Vector2 position);
  bool FingerUp(int id, bool hasPosition, Vector2 position, bool cancel);
  bool SetButton(int button, bool down, bool hasPosition, Vector2 position);
  bool SetKey(KeyCode key, bool down);
  bool ApplyCancelAll();
  void FinishFrame();
  Contact* FindContact(int id);
  bool HasActiveContact() const;
  float TapRadius() const;

  Engine& engine_;
  Engine::HookId hook_ = 0;
  ScopedSubscription focus_;
  double now_ = 0.0;

  std::vector<InputEvent> queue_;
  std::vector<std::shared_ptr<InputScriptRun>> scripts_;

  std::vector<Contact> contacts_;
  std::vector<Touch> touches_;
  std::vector<int> ignored_;  // fingers refused at their down (too many, or multi-touch off)
  TapMemory lastTap_;
  bool multiTouch_ = true;
  bool simulateMouse_ = true;

  Vector2 mousePosition_;
  Vector2 scrollDelta_;
  std::array<bool, kMouseButtons> mouseHeld_{};
  std::array<bool, kMouseButtons> mouseDown_{};
  std::array<bool, kMouseButtons> mouseUp_{};

  std::bitset<kKeyCodeCount> keysHeld_;
  std::bitset<kKeyCodeCount> keysDown_;
  std::bitset<kKeyCodeCount> keysUp_;
  std::string inputString_;

  WindowPointer window_;
};

}  // namespace engine
