#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/gestures/Finger.h"
#include "engine/gestures/Gestures.h"
#include "engine/input/Touch.h"

namespace engine {

// Per-engine state behind Gestures: the finger records, settings, events and hooks.
class GestureSystem final : public EngineModule {
 public:
  // In Phase::Input: after the input step (order 0), before the UI events (order 100).
  static constexpr int kHookOrder = 50;

  explicit GestureSystem(Engine& engine);
  ~GestureSystem() override;
  GestureSystem(const GestureSystem&) = delete;
  GestureSystem& operator=(const GestureSystem&) = delete;

  // The running engine's gesture system, made on first use.
  static GestureSystem& Get();

  Event<Finger*> fingerDown;
  Event<Finger*> fingerUpdate;
  Event<Finger*> fingerUp;
  Event<Finger*> fingerTap;
  Event<Finger*> fingerSwipe;
  Event<Finger*> fingerOld;
  Event<Finger*> fingerExpired;
  Event<const std::vector<Finger*>&> gesture;

  bool enabled = true;
  float tapThreshold = 0.2f;
  float swipeThreshold = 50.0f;
  float swipeTimeLimit = 0.5f;
  float referenceDpi = 160.0f;
  Gestures::OverUiTest overUiTest;
  std::array<Gestures::Picker, 3> pickers;

  const std::vector<Finger*>& fingers() const { return active_; }

 private:
  void Update();
  void Retire(std::vector<Finger*>& expired);
  void Track(const std::vector<Touch>& touches, double now, float dt);
  void Lift(Finger* f, double now, bool cancelled);
  Finger* FindActive(int index) const;
  Finger* TakeRecord(Vector2 position);
  void DropAll();
  bool Ignored(int id) const;

  Engine& engine_;
  Engine::HookId hook_ = 0;
  std::uint64_t nextUid_ = 1;
  std::vector<std::unique_ptr<Finger>> records_;
  std::vector<Finger*> active_;    // on the screen, or lifted this frame
  std::vector<Finger*> inactive_;  // lifted, not yet expired
  std::vector<Finger*> free_;
  std::vector<int> ignored_;       // touches that were on the screen while the layer was off
  std::vector<Finger*> olds_;
  std::vector<Finger*> expired_;
  std::vector<Finger*> scratch_;
};

}  // namespace engine
