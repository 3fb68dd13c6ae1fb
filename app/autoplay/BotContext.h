#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "app/autoplay/AutoplayOptions.h"
#include "engine/input/InputScriptHandle.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class Component;
class GameObject;
}  // namespace engine

namespace autoplay {

// What the bots see and do: the buttons on the screen, taps through the input feed, the time
// and a random generator of their own (the game's generator is left alone).
class BotContext {
 public:
  explicit BotContext(const AutoplayOptions& options);

  float skill() const { return skill_; }
  // Seconds of real time since the bots started.
  float Now() const;
  float Range(float min, float max);
  bool Chance(float probability);

  // The active, interactable button of that object name (under `root` when given) that a tap
  // at its centre would reach, or null.
  engine::Button* FindReachableButton(std::string_view name, const engine::GameObject* root = nullptr) const;
  // Every such button, in the order the scene holds them.
  std::vector<engine::Button*> FindReachableButtons(std::string_view name, const engine::GameObject* root = nullptr) const;
  // Taps the centre of the button's screen rectangle; false when it is not on the screen.
  bool Tap(engine::Button* button);
  // Taps a screen point, wherever it is (for games that take a touch anywhere).
  void TapAt(engine::Vector2 point);
  // Presses and releases a key of the device's keyboard.
  void Press(engine::KeyCode key);
  // The screen point at the centre of a UI object's rectangle.
  static engine::Vector2 ScreenCentre(const engine::Component* ui);
  // A tap is still under way.
  bool Busy() const { return tap_.playing(); }

 private:
  float skill_;
  std::uint32_t state_;
  engine::InputScriptHandle tap_;
};

// Waits a player's moment before acting on something new on the screen.
class Patience {
 public:
  // True once `seconds` have passed since `target` was first seen in a row of calls.
  bool Ready(const void* target, float now, float seconds);
  void Reset() { target_ = nullptr; }

 private:
  const void* target_ = nullptr;
  float since_ = 0.0f;
};

}  // namespace autoplay
