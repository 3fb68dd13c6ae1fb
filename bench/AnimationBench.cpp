/*
 * Measures what a frame costs with animators and virtual cameras at work, beside a frame of an
 * engine with no objects in it. Each benchmark builds its own engine, steps it once untimed, then
 * steps 1/60 s per iteration. The animators share one controller and are driven from the loop by a
 * float and a trigger; the cameras need no driving, since tweens move their targets.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/CameraNoise.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"

namespace {

class Footsteps : public engine::Behaviour, public engine::IAnimationEventReceiver {
 public:
  bool OnAnimationEvent(const std::string& name, const engine::AnimationEventArgs&) override {
    // The comparison adds 1 for "Step" and 0 for another name.
    steps += name == "Step";
    return true;
  }
  int steps = 0;
};

}  // namespace

// One frame with 20 animators cycling through states by exit time and a trigger (with events)
// and 10 virtual cameras following and aiming at moving targets, half with noise, under a brain.
static void BM_FrameWith20AnimatorsAnd10VirtualCameras(benchmark::State& state) {
  using namespace engine;
  Log::SetConsole(false);
  Engine e;
  AnimatorController controller("Runner");
  controller.AddFloat("RunSpeed", 1.0f).AddBool("Run").AddTrigger("Jump");
  auto& base = controller.AddLayer("Base Layer");
  auto& idle = base.AddState("Idle", 1.0f, true);
  auto& run = base.AddState("Run", 0.5f, true).SetSpeed(1.0f, "RunSpeed");
  auto& jump = base.AddState("Jump", 0.4f, false);
  idle.AddTransition("Run").ExitTime(0.9f).Duration(0.1f);
  run.AddTransition("Idle").ExitTime(2.0f).Duration(0.2f);
  run.AddEvent(0.25f, "Step").AddEvent(0.75f, "Step");
  jump.AddTransition("Idle").ExitTime(1.0f);
  base.AddAnyStateTransition("Jump").When(AnimatorConditionMode::If, "Jump");
  // A second layer with one state and no transitions, so each animator also carries a layer that
  // stays in "Wave".
  auto& upper = controller.AddLayer("Upper", 0.5f);
  upper.AddState("Wave", 1.5f, true);

  std::vector<Animator*> animators;
  for (int i = 0; i < 20; ++i) {
    GameObject* go = GameObject::Create("runner");
    go->AddComponent<Footsteps>();
    Animator* a = go->AddComponent<Animator>();
    a->SetRuntimeAnimatorController(&controller);
    animators.push_back(a);
  }

  GameObject* main = GameObject::Create("Main Camera");
  main->AddComponent<Camera>();
  auto* brain = main->AddComponent<CameraBrain>();
  brain->defaultBlend = {CameraBlendStyle::EaseInOut, 1.0f};
  NoiseSettings profile("Handheld");
  profile.positionNoise.push_back({{0.1f, 0.1f, 0.0f}, {1.3f, 2.1f, 0.0f}});
  profile.orientationNoise.push_back({{1.0f, 1.0f, 0.5f}, {0.7f, 1.1f, 0.5f}});
  for (int i = 0; i < 10; ++i) {
    Transform* target = GameObject::Create("target")->transform();
    // Target i heads for z = i, so the ten paths differ.
    Tweens::Move(target, {10.0f, 0.0f, static_cast<float>(i)}, 3.0f).SetLoops(-1, LoopType::Yoyo);
    auto* vc = GameObject::Create("camera " + std::to_string(i))->AddComponent<VirtualCamera>();
    vc->SetFollow(target);
    vc->SetLookAt(target);
    vc->body().followOffset = {0.0f, 3.0f, -6.0f};
    // Priorities run from 0 to 9, so no two cameras tie.
    vc->SetPriority(i);
    if (i % 2 == 0) vc->gameObject()->AddComponent<CameraNoise>()->SetNoiseProfile(&profile);
  }

  // Hashed once here, so that the timed loop sets parameters by id and does no string hashing.
  const int speed = Animator::StringToHash("RunSpeed");
  const int jumpId = Animator::StringToHash("Jump");
  // The first step runs before timing, keeping its start-up work out of the result.
  e.Step(1.0f / 60.0f);
  std::int64_t frame = 0;
  for (auto _ : state) {
    ++frame;
    for (std::size_t i = 0; i < animators.size(); ++i) {
      // Speeds run from 1.00 to 1.19, so the animators drift out of step with one another.
      animators[i]->SetFloat(speed, 1.0f + 0.01f * static_cast<float>(i));
      // Each animator jumps once in 90 frames (1.5 s), and never two in the same frame: animator
      // 19 first at frame 71 (71 + 19 = 90), animator 0 at frame 90.
      if ((frame + static_cast<std::int64_t>(i)) % 90 == 0) animators[i]->SetTrigger(jumpId);
    }
    e.Step(1.0f / 60.0f);
  }
}
BENCHMARK(BM_FrameWith20AnimatorsAnd10VirtualCameras)->Unit(benchmark::kMicrosecond);

// The same frame loop with nothing in it, for comparison.
static void BM_EmptyFrame(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::Engine e;
  e.Step(1.0f / 60.0f);
  for (auto _ : state) e.Step(1.0f / 60.0f);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);
