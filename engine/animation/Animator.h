#pragma once

#include <array>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/HumanBone.h"
#include "engine/animation/HumanPose.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"

namespace engine {

class BoneMap;
namespace detail {
class AnimatorProgram;
}

// Plays an AnimatorController: keeps its parameters and, per layer, the current state, its
// normalised time and the transition under way. It advances once a frame with the scaled
// frame time, after the updates, tasks and tweens and before the late updates; game code
// reads the state it is in. Disabling stops it; enabling it again starts the controller afresh
// (parameters at their defaults, layers in their default states) unless it keeps its state.
// States with a motion clip pose the model's bones (found through the bone map) after every
// step: each layer's state, blended with its transition's destination, over the layers below
// it by the layer's weight. A bone is turned from the rest pose it had when first posed, and
// goes back to that rest while no motion holds it.
class Animator : public Behaviour, public IAnimationStep {
 public:
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  Animator() = default;
  Animator(const Animator&) = default;
  ~Animator() override;
  void OnCloned(const CloneMap& map) override;

  // A stable id of a parameter, state or tag name (the same in every run).
  static int StringToHash(std::string_view name);

  AnimatorController* runtimeAnimatorController() const { return controller_.get(); }
  // Starts the given controller afresh; null leaves the animator without one.
  void SetRuntimeAnimatorController(AnimatorController* controller);

  float speed() const { return speed_; }
  void SetSpeed(float value) { speed_ = value; }
  bool keepAnimatorStateOnDisable() const { return keepStateOnDisable_; }
  void SetKeepAnimatorStateOnDisable(bool value) { keepStateOnDisable_ = value; }

  // Parameters, by name or by StringToHash of the name. An unknown name, or one of another
  // type, logs a warning (once per name) and changes nothing.
  void SetFloat(std::string_view name, float value);
  void SetFloat(int id, float value);
  float GetFloat(std::string_view name) const;
  float GetFloat(int id) const;
  void SetInteger(std::string_view name, int value);
  void SetInteger(int id, int value);
  int GetInteger(std::string_view name) const;
  int GetInteger(int id) const;
  void SetBool(std::string_view name, bool value);
  void SetBool(int id, bool value);
  // Also reads whether a trigger is set.
  bool GetBool(std::string_view name) const;
  bool GetBool(int id) const;
  // A trigger stays set until a transition that tests it is taken, or it is reset.
  void SetTrigger(std::string_view name);
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name);
  void ResetTrigger(int id);
  bool HasParameter(std::string_view name) const { return HasParameter(StringToHash(name)); }
  bool HasParameter(int id) const;
  const std::vector<AnimatorControllerParameter>& parameters() const;
  int parameterCount() const { return static_cast<int>(parameters().size()); }

  // Jumps to a state now, ending any transition. Layer -1 is the first layer that has the
  // state; kKeepTime keeps the time when the state is already playing, else starts at 0.
  // An empty name (hash 0) names the layer's current state (layer -1: the first layer), here
  // and in the cross-fades.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
  }
  void Play(int stateNameHash, int layer = -1, float normalizedTime = kKeepTime);
  // Blends to a state now, over a fraction of the current state's length, or over seconds.
  void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                 float normalizedTimeOffset = 0.0f) {
    CrossFade(StringToHash(stateName), normalizedTransitionDuration, layer, normalizedTimeOffset);
  }
  void CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer = -1,
                 float normalizedTimeOffset = 0.0f);
  void CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer = -1,
                            float normalizedTimeOffset = 0.0f) {
    CrossFadeInFixedTime(StringToHash(stateName), seconds, layer, normalizedTimeOffset);
  }
  void CrossFadeInFixedTime(int stateNameHash, float seconds, int layer = -1, float normalizedTimeOffset = 0.0f);

  // During a transition the current state is the one being left; the next one is its
  // destination (an empty info when there is none).
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  // How far the transition of a layer has gone, 0..1 (0 without one).
  float GetTransitionProgress(int layer) const;
  bool HasState(int layer, int stateNameHash) const;

  int layerCount() const;
  std::string GetLayerName(int layer) const;
  int GetLayerIndex(std::string_view layerName) const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  // The model's bones by role, through the bone map (the default one unless set).
  const BoneMap* boneMap() const { return boneMap_; }
  void SetBoneMap(const BoneMap* map);
  Transform* GetBoneTransform(HumanBone bone);

  // Moves the state machine on by `deltaTime` seconds (before the animator's own speed).
  // The frame loop calls it; tests and tools may too.
  void Advance(float deltaTime);
  // The pose the motions give now (bones no motion holds are absent).
  HumanPose EvaluatePose() const;
  void AnimationStep(float deltaTime) override { Advance(deltaTime); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Value {
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };
  struct Playing {
    int state = -1;
    float time = 0.0f;
    float previousTime = 0.0f;  // before the last step
    bool fresh = true;          // events at the start time are still due
  };
  struct LayerState {
    Playing current;
    Playing next;  // state -1 when no transition runs
    float transitionElapsed = 0.0f;
    float transitionDuration = 0.0f;
    float weight = 0.0f;
  };
  struct PendingEvent {
    int layer;
    int state;
    int event;
    float loopTime;
  };

  void Reset();
  bool CheckLayer(int layer) const;
  int ResolveLayer(int layer, int stateHash) const;
  // The layer and state a Play or cross-fade names; hash 0 is the layer's current state.
  bool Target(int stateNameHash, int layer, int& l, int& s) const;
  // The value of parameter `id` when it exists with one of the types, else null (with a warning).
  Value* Param(int id, std::string_view name, AnimatorControllerParameterType type,
               AnimatorControllerParameterType alsoType) const;
  void WarnOnce(int id, const std::string& what) const;
  void AdvanceLayer(int layer, float dt);
  void Step(int layer, Playing& p, float dt);
  bool Evaluate(int layer);
  bool Passes(int layer, int transition, bool anyState) const;
  void Take(int layer, int transition, bool anyState);
  void Begin(int layer, int destination, float seconds, float offset);
  AnimatorStateInfo Info(int layer, const Playing& p) const;
  void DispatchEvents();
  bool SampleLayer(int layer, HumanPose& pose) const;
  bool SampleState(int layer, const Playing& p, HumanPose& pose) const;
  void ApplyPose(const HumanPose& pose);

  Ref<AnimatorController> controller_;
  std::shared_ptr<const detail::AnimatorProgram> program_;
  float speed_ = 1.0f;
  bool keepStateOnDisable_ = false;
  struct Runtime {
    bool started_ = false;
    std::vector<Value> values_;
    std::vector<LayerState> layers_;
    std::vector<PendingEvent> pending_;
    std::vector<PendingEvent> dispatching_;
    std::vector<int> warned_;
  };
  mutable Transient<Runtime> run_;
  const BoneMap* boneMap_ = nullptr;
  std::array<Ref<Transform>, static_cast<int>(HumanBone::Count)> bones_;
  std::array<bool, static_cast<int>(HumanBone::Count)> bonesLooked_{};
  struct Rest {
    Quaternion rotation;
    Vector3 position;
    bool captured = false;
  };
  std::array<Rest, static_cast<int>(HumanBone::Count)> rest_{};

};

}  // namespace engine
