#pragma once

#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class Animator;

// Something the animation system moves once a frame: animators after the tweens, constraints
// right after them, IK in the late phase before the cameras.
class IAnimationStep {
 public:
  virtual ~IAnimationStep() = default;
  virtual void AnimationStep(float deltaTime) = 0;
};

// Per-engine driver of the animation components. Components join while they are enabled and
// active and leave when disabled; each pass goes over a snapshot, so joining or leaving while
// it runs is safe.
class AnimationSystem : public EngineModule {
 public:
  enum class Stage { Animators, Constraints, Late, Count };

  // Hook orders: after the tween update; before the camera brain.
  static constexpr int kUpdateOrder = 100;
  static constexpr int kLateOrder = -100;

  explicit AnimationSystem(Engine& engine);
  ~AnimationSystem() override;

  static AnimationSystem& Get();

  void Add(Stage stage, IAnimationStep* step);
  void Remove(Stage stage, IAnimationStep* step);
  std::size_t Count(Stage stage) const { return steps_[static_cast<int>(stage)].size(); }

 private:
  void Run(Stage stage);

  Engine& engine_;
  Engine::HookId updateHook_ = 0;
  Engine::HookId lateHook_ = 0;
  std::vector<IAnimationStep*> steps_[static_cast<int>(Stage::Count)];
  std::vector<IAnimationStep*> scratch_;
};

}  // namespace engine
