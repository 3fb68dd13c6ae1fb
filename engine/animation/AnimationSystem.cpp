/*
 * Drives registered animation steps from two engine hooks: animators and then constraints in the
 * tween update phase, and the late steps at the end of late update. Each stage has its own list of
 * raw pointers, which the system does not own.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Guarded.h"
#include "engine/core/Time.h"

namespace engine {

AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine) {
  updateHook_ = engine_.AddHook(
      Phase::TweenUpdate,
      [this] {
        Run(Stage::Animators);
        Run(Stage::Constraints);
      },
      kUpdateOrder);
  lateHook_ = engine_.AddHook(Phase::LateUpdateEnd, [this] { Run(Stage::Late); }, kLateOrder);
}

AnimationSystem::~AnimationSystem() {
  engine_.RemoveHook(updateHook_);
  engine_.RemoveHook(lateHook_);
}

AnimationSystem& AnimationSystem::Get() { return Engine::current().Module<AnimationSystem>(); }

void AnimationSystem::Add(Stage stage, IAnimationStep* step) {
  auto& list = steps_[static_cast<int>(stage)];
  if (std::find(list.begin(), list.end(), step) == list.end()) list.push_back(step);
}

void AnimationSystem::Remove(Stage stage, IAnimationStep* step) { std::erase(steps_[static_cast<int>(stage)], step); }

void AnimationSystem::Run(Stage stage) {
  auto& list = steps_[static_cast<int>(stage)];
  if (list.empty()) return;
  float dt = Time::deltaTime();
  // A step may run game code (animation events) that adds or removes steps.
  std::vector<IAnimationStep*> snapshot;
  // Taking the scratch buffer's storage saves an allocation per pass, and a nested Run finds
  // scratch_ empty instead of overwriting this snapshot.
  snapshot.swap(scratch_);
  snapshot.assign(list.begin(), list.end());
  for (IAnimationStep* step : snapshot) {
    // An earlier step may have removed this one, so the pointer is looked up in the live list
    // before it is dereferenced. Steps added meanwhile wait for the next pass.
    if (std::find(list.begin(), list.end(), step) == list.end()) continue;
    auto* behaviour = dynamic_cast<Behaviour*>(step);
    if (behaviour && (!behaviour->alive() || !behaviour->isActiveAndEnabled())) continue;
    CallGuarded(typeid(*step), "AnimationStep", [&] { step->AnimationStep(dt); });
  }
  snapshot.clear();
  scratch_.swap(snapshot);
}

}  // namespace engine
