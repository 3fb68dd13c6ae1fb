/*
 * Plays a compiled controller: parameters drive transitions between the states of each layer, and
 * the states' motions are blended into one pose on the bones. Advance is the heart of it: it moves
 * each layer on, applies the pose, then delivers the animation events queued along the way. The
 * compiled program is only read here, while parameter values, layer states and queued events live
 * in run_, indexed in step with the program. Reset rebuilds that data, so it has to follow each
 * change of program.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorProgram.h"
#include "engine/animation/BoneMap.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

using detail::AnimatorProgram;
using Type = AnimatorControllerParameterType;

namespace {

// Lower bound for the divisor in Step, so a state of zero length still gives a finite time.
constexpr float kMinLength = 1e-4f;
// Limits how often one event of a looping state is queued in a single step; further loops in that
// step queue nothing for it.
constexpr int kMaxLoopsPerStep = 16;

// Whether the exit time is reached in the step from `previous` to `current`: once per loop
// below 1 on a looping state, else from the moment it is reached on.
bool ExitTimeReached(float previous, float current, float exitTime, bool loop) {
  if (!loop || exitTime >= 1.0f) return current >= exitTime;
  // k is the latest loop in which the exit time has been reached. With exit time 0.75, a step from
  // 1.6 to 1.8 gives k = 1 and 1.75 > 1.6, so it passes; the next step, from 1.8 to 1.9, does not.
  float k = std::floor(current - exitTime);
  return k >= 0.0f && exitTime + k > previous;
}

}  // namespace

Animator::~Animator() = default;

// A copy plays its controller from the start.
void Animator::OnCloned(const CloneMap&) { Reset(); }

// A 32-bit FNV-1a hash over the bytes. The arithmetic is unsigned so that the multiplication
// wraps, and the resulting id may be negative.
int Animator::StringToHash(std::string_view name) {
  if (name.empty()) return 0;  // "no state": the layer's current one
  std::uint32_t h = 2166136261u;
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

// The warning list is emptied so that problems with the new controller are reported again. Reset
// comes last because it reads program_.
void Animator::SetRuntimeAnimatorController(AnimatorController* controller) {
  controller_ = controller;
  program_ = controller ? AnimatorProgram::Compile(*controller) : nullptr;
  run_->warned_.clear();
  Reset();
}

void Animator::OnEnable() {
  // The first enable has to reset even when state is kept, because nothing has been set up before
  // it.
  if (!keepStateOnDisable_ || !run_->started_) Reset();
  run_->started_ = true;
  AnimationSystem::Get().Add(AnimationSystem::Stage::Animators, this);
}

void Animator::OnDisable() { AnimationSystem::Get().Remove(AnimationSystem::Stage::Animators, this); }

// Builds one value per parameter and one state per layer, in the program's order, so the program's
// indices fit both lists. Events still pending are dropped; without a program all three lists stay
// empty.
void Animator::Reset() {
  run_->values_.clear();
  run_->layers_.clear();
  run_->pending_.clear();
  if (!program_) return;
  for (const auto& p : program_->parameters) run_->values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  for (const auto& l : program_->layers) {
    LayerState& s = run_->layers_.emplace_back();
    s.current.state = l.defaultState;
    s.weight = l.defaultWeight;
  }
}

// ---- parameters ----

void Animator::WarnOnce(int id, const std::string& what) const {
  // Parameter, state, event and layer warnings share this one list, so an id is reported once
  // until another controller is set.
  if (std::find(run_->warned_.begin(), run_->warned_.end(), id) != run_->warned_.end()) return;
  run_->warned_.push_back(id);
  Log::Warning("Animator on '" + (gameObject() ? gameObject()->name() : std::string()) + "': " + what);
}

// Looks a parameter up by id and returns its slot in run_->values_, or null after a warning. The
// pointer holds only until Reset rebuilds the values. alsoType admits a second type; callers with
// a single type pass it twice.
Animator::Value* Animator::Param(int id, std::string_view name, Type type, Type alsoType) const {
  auto label = [&] { return name.empty() ? std::to_string(id) : "'" + std::string(name) + "'"; };
  if (!program_) {
    WarnOnce(0, "no controller to take parameter " + label());
    return nullptr;
  }
  int index = program_->FindParameter(id);
  if (index < 0) {
    WarnOnce(id, "parameter " + label() + " does not exist");
    return nullptr;
  }
  Type actual = program_->parameters[index].type;
  if (actual != type && actual != alsoType) {
    WarnOnce(id, "parameter " + label() + " is of another type");
    return nullptr;
  }
  return &run_->values_[index];
}

void Animator::SetFloat(std::string_view name, float value) {
  if (Value* v = Param(StringToHash(name), name, Type::Float, Type::Float)) v->f = value;
}
void Animator::SetFloat(int id, float value) {
  if (Value* v = Param(id, {}, Type::Float, Type::Float)) v->f = value;
}
float Animator::GetFloat(std::string_view name) const {
  const Value* v = Param(StringToHash(name), name, Type::Float, Type::Float);
  return v ? v->f : 0.0f;
}
float Animator::GetFloat(int id) const {
  const Value* v = Param(id, {}, Type::Float, Type::Float);
  return v ? v->f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (Value* v = Param(StringToHash(name), name, Type::Int, Type::Int)) v->i = value;
}
void Animator::SetInteger(int id, int value) {
  if (Value* v = Param(id, {}, Type::Int, Type::Int)) v->i = value;
}
int Animator::GetInteger(std::string_view name) const {
  const Value* v = Param(StringToHash(name), name, Type::Int, Type::Int);
  return v ? v->i : 0;
}
int Animator::GetInteger(int id) const {
  const Value* v = Param(id, {}, Type::Int, Type::Int);
  return v ? v->i : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (Value* v = Param(StringToHash(name), name, Type::Bool, Type::Bool)) v->b = value;
}
void Animator::SetBool(int id, bool value) {
  if (Value* v = Param(id, {}, Type::Bool, Type::Bool)) v->b = value;
}
bool Animator::GetBool(std::string_view name) const {
  // Triggers can be read as booleans too, and reading one does not consume it.
  const Value* v = Param(StringToHash(name), name, Type::Bool, Type::Trigger);
  return v && v->b;
}
bool Animator::GetBool(int id) const {
  const Value* v = Param(id, {}, Type::Bool, Type::Trigger);
  return v && v->b;
}
// The trigger stays set until a transition that has it as a condition is taken, or until
// ResetTrigger or Reset clears it.
void Animator::SetTrigger(std::string_view name) {
  if (Value* v = Param(StringToHash(name), name, Type::Trigger, Type::Trigger)) v->b = true;
}
void Animator::SetTrigger(int id) {
  if (Value* v = Param(id, {}, Type::Trigger, Type::Trigger)) v->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (Value* v = Param(StringToHash(name), name, Type::Trigger, Type::Trigger)) v->b = false;
}
void Animator::ResetTrigger(int id) {
  if (Value* v = Param(id, {}, Type::Trigger, Type::Trigger)) v->b = false;
}

bool Animator::HasParameter(int id) const { return program_ && program_->FindParameter(id) >= 0; }

// These are the controller's own definitions, not the current values. The static empty list gives
// the reference something to refer to when there is no controller.
const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
  static const std::vector<AnimatorControllerParameter> none;
  return controller_ ? controller_->parameters : none;
}

// ---- layers and states ----

bool Animator::CheckLayer(int layer) const {
  if (program_ && layer >= 0 && layer < static_cast<int>(run_->layers_.size())) return true;
  // -1 - layer maps layers 0, 1, 2 to the ids -1, -2, -3, apart from the 0 used for a missing
  // controller.
  WarnOnce(-1 - layer, program_ ? "no layer " + std::to_string(layer) : std::string("no controller"));
  return false;
}

// A negative layer means any layer: the first one, counting from 0, that has the state wins. -1
// reports that none does.
int Animator::ResolveLayer(int layer, int stateHash) const {
  if (!program_) return -1;
  if (layer >= 0) return program_->FindState(layer, stateHash) >= 0 ? layer : -1;
  for (int l = 0; l < static_cast<int>(program_->layers.size()); ++l) {
    if (program_->FindState(l, stateHash) >= 0) return l;
  }
  return -1;
}

int Animator::layerCount() const { return program_ ? static_cast<int>(program_->layers.size()) : 0; }

std::string Animator::GetLayerName(int layer) const { return CheckLayer(layer) ? program_->layers[layer].name : ""; }

int Animator::GetLayerIndex(std::string_view layerName) const {
  if (!program_) return -1;
  for (int l = 0; l < static_cast<int>(program_->layers.size()); ++l) {
    if (program_->layers[l].name == layerName) return l;
  }
  return -1;
}

float Animator::GetLayerWeight(int layer) const { return CheckLayer(layer) ? run_->layers_[layer].weight : 0.0f; }

void Animator::SetLayerWeight(int layer, float weight) {
  if (CheckLayer(layer)) run_->layers_[layer].weight = weight;
}

bool Animator::HasState(int layer, int stateNameHash) const {
  return program_ && program_->FindState(layer, stateNameHash) >= 0;
}

// Turns a hash and a layer into indices l and s for Play and the cross-fades. Hash 0 stands for
// the state the layer is in now, with a negative layer read as layer 0. On false, the caller must
// not use l and s as indices.
bool Animator::Target(int stateNameHash, int layer, int& l, int& s) const {
  if (stateNameHash == 0) {
    l = layer < 0 ? 0 : layer;
    s = CheckLayer(l) && l < static_cast<int>(run_->layers_.size()) ? run_->layers_[l].current.state : -1;
  } else {
    l = ResolveLayer(layer, stateNameHash);
    s = l >= 0 && l < static_cast<int>(run_->layers_.size()) ? program_->FindState(l, stateNameHash) : -1;
  }
  if (s >= 0) return true;
  WarnOnce(stateNameHash, "state " + std::to_string(stateNameHash) + " could not be found");
  return false;
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
  int l, s;
  if (!Target(stateNameHash, layer, l, s)) return;
  LayerState& L = run_->layers_[l];
  if (normalizedTime == kKeepTime) {
    // The time carries on only if this state is already playing with no transition under way;
    // otherwise it starts from 0.
    normalizedTime = (L.current.state == s && L.next.state < 0) ? L.current.time : 0.0f;
  }
  // Previous and current time are equal and the state is marked fresh, so an event exactly at the
  // start time still fires in the next step. Any running transition is dropped.
  L.current = {s, normalizedTime, normalizedTime, true};
  L.next = {};
}

void Animator::CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer, float offset) {
  int l, s;
  if (!Target(stateNameHash, layer, l, s)) return;
  const LayerState& L = run_->layers_[l];
  float length = L.current.state >= 0 ? program_->layers[l].states[L.current.state].length : 0.0f;
  // The duration is a fraction of the current state's length: 0.25 of a state 2 seconds long fades
  // for 0.5 seconds. With no current state the length is 0 and Begin switches at once.
  Begin(l, s, normalizedTransitionDuration * length, offset);
}

void Animator::CrossFadeInFixedTime(int stateNameHash, float seconds, int layer, float offset) {
  int l, s;
  if (!Target(stateNameHash, layer, l, s)) return;
  Begin(l, s, seconds, offset);
}

// Starts a transition, or switches at once when there is no time to fade or nothing to fade from.
// Called during a transition, it replaces the incoming state and restarts the fade, while the
// outgoing state remains.
void Animator::Begin(int layer, int destination, float seconds, float offset) {
  LayerState& L = run_->layers_[layer];
  Playing p;
  p.state = destination;
  p.time = p.previousTime = offset;
  p.fresh = true;
  if (seconds <= 0.0f || L.current.state < 0) {
    L.current = p;
    L.next = {};
    return;
  }
  L.next = p;
  L.transitionElapsed = 0.0f;
  L.transitionDuration = seconds;
}

AnimatorStateInfo Animator::Info(int layer, const Playing& p) const {
  AnimatorStateInfo info;
  if (p.state < 0) return info;
  const auto& s = program_->layers[layer].states[p.state];
  info.fullPathHash = s.fullPathHash;
  info.shortNameHash = s.shortNameHash;
  info.tagHash = s.tagHash;
  info.normalizedTime = p.time;
  info.length = s.length;
  info.speed = s.speed;
  // Without a speed parameter the multiplier is neutral, the same rule as in Step.
  info.speedMultiplier = s.speedParameter >= 0 ? run_->values_[s.speedParameter].f : 1.0f;
  info.loop = s.loop;
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  return CheckLayer(layer) ? Info(layer, run_->layers_[layer].current) : AnimatorStateInfo();
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  return CheckLayer(layer) ? Info(layer, run_->layers_[layer].next) : AnimatorStateInfo();
}

bool Animator::IsInTransition(int layer) const { return CheckLayer(layer) && run_->layers_[layer].next.state >= 0; }

float Animator::GetTransitionProgress(int layer) const {
  if (!IsInTransition(layer)) return 0.0f;
  const LayerState& L = run_->layers_[layer];
  // Begin sets an incoming state only when the duration is above zero, so this does not divide by
  // zero.
  return Mathf::Clamp01(L.transitionElapsed / L.transitionDuration);
}

// ---- bones ----

void Animator::SetBoneMap(const BoneMap* map) {
  boneMap_ = map;
  bones_ = {};
  bonesLooked_ = {};
  rest_ = {};
}

Transform* Animator::GetBoneTransform(HumanBone bone) {
  int i = static_cast<int>(bone);
  if (i < 0 || i >= static_cast<int>(HumanBone::Count)) return nullptr;
  // A bone that was not found is searched for again at each call, so one that appears later is
  // picked up.
  if (!bones_[i] || !bonesLooked_[i]) {
    bonesLooked_[i] = true;
    bones_[i] = (boneMap_ ? *boneMap_ : BoneMap::Default()).Find(transform(), bone);
  }
  return bones_[i];
}

// ---- stepping ----

void Animator::Advance(float deltaTime) {
  if (!program_) return;
  float dt = deltaTime * speed_;
  for (int l = 0; l < static_cast<int>(run_->layers_.size()); ++l) AdvanceLayer(l, dt);
  if (program_->layers.size() == run_->layers_.size()) {
    bool motion = false;
    for (const auto& l : program_->layers) motion = motion || l.hasMotion;
    // With no motion in any layer, the transforms are left entirely alone.
    if (motion) ApplyPose(EvaluatePose());
  }
  DispatchEvents();
}

// ---- poses ----

bool Animator::SampleState(int layer, const Playing& p, HumanPose& pose) const {
  if (p.state < 0) return false;
  const auto& s = program_->layers[layer].states[p.state];
  if (!s.motion) return false;
  // A looping state at 2.25 samples at 0.25, while one that does not loop holds its end. The
  // fraction is then scaled by the motion's own length, not the state's.
  float t = s.loop ? p.time - std::floor(p.time) : Mathf::Clamp01(p.time);
  s.motion->Sample(t * s.motion->length(), pose);
  return true;
}

// Gives one layer's pose: the current state's alone, or a blend with the incoming state during a
// transition. A side without motion enters the blend as an empty pose, and false means neither
// side had any.
bool Animator::SampleLayer(int layer, HumanPose& pose) const {
  const LayerState& L = run_->layers_[layer];
  HumanPose current;
  bool hasCurrent = SampleState(layer, L.current, current);
  if (L.next.state < 0) {
    if (hasCurrent) pose = current;
    return hasCurrent;
  }
  HumanPose next;
  bool hasNext = SampleState(layer, L.next, next);
  if (!hasCurrent && !hasNext) return false;
  float t = L.transitionDuration > 0.0f ? Mathf::Clamp01(L.transitionElapsed / L.transitionDuration) : 1.0f;
  pose = HumanPose::Blend(current, next, t);
  return true;
}

HumanPose Animator::EvaluatePose() const {
  HumanPose out;
  if (!program_) return out;
  for (int l = 0; l < static_cast<int>(run_->layers_.size()); ++l) {
    // The base layer counts in full whatever its stored weight; the layers above blend over the
    // result so far.
    float w = l == 0 ? 1.0f : Mathf::Clamp01(run_->layers_[l].weight);
    if (w <= 0.0f) continue;
    HumanPose lp;
    if (!SampleLayer(l, lp)) continue;
    for (int b = 0; b < HumanPose::kBones; ++b) {
      if (!lp.has[b]) continue;
      // Rotations are turns away from rest, so a bone no lower layer has posed fades in from
      // identity: a 40 degree turn at weight 0.5 gives 20 degrees.
      out.rotations[b] = out.has[b] ? Quaternion::Slerp(out.rotations[b], lp.rotations[b], w)
                                    : Quaternion::Slerp(Quaternion::identity(), lp.rotations[b], w);
      out.has[b] = true;
    }
    if (lp.hasHipsOffset) {
      out.hipsOffset = Vector3::Lerp(out.hipsOffset, lp.hipsOffset, w);
      out.hasHipsOffset = true;
    }
  }
  return out;
}

void Animator::ApplyPose(const HumanPose& pose) {
  for (int b = 0; b < HumanPose::kBones; ++b) {
    bool hips = b == static_cast<int>(HumanBone::Hips);
    Rest& r = rest_[b];
    bool posed = pose.has[b] || (hips && pose.hasHipsOffset);
    // A bone never posed is not touched. One posed earlier but missing from this pose goes on, so
    // that it is put back to rest.
    if (!posed && !r.captured) continue;
    Transform* t = GetBoneTransform(static_cast<HumanBone>(b));
    if (!t) continue;
    // Rest must be captured before the first write. Each pose is then applied to that fixed rest,
    // as turns would pile up if applied to the current rotation.
    if (!r.captured) {
      r.rotation = t->localRotation();
      r.position = t->localPosition();
      r.captured = true;
    }
    t->SetLocalRotation(pose.has[b] ? r.rotation * pose.rotations[b] : r.rotation);
    if (hips) t->SetLocalPosition(pose.hasHipsOffset ? r.position + pose.hipsOffset : r.position);
  }
}


void Animator::AdvanceLayer(int layer, float dt) {
  LayerState& L = run_->layers_[layer];
  if (L.current.state < 0) return;
  // Both states keep moving during a fade, and no transitions are evaluated until it has ended.
  if (L.next.state >= 0) {
    Step(layer, L.current, dt);
    Step(layer, L.next, dt);
    // The fade counts elapsed time without its sign, so it also completes when playing backwards.
    L.transitionElapsed += std::fabs(dt);
    if (L.transitionElapsed >= L.transitionDuration) {
      // The incoming state becomes current with the time it has already reached, so its motion
      // runs on without a jump.
      L.current = L.next;
      L.next = {};
    }
    return;
  }
  Step(layer, L.current, dt);
  Evaluate(layer);
}

// Moves one playing state on and queues the events it passes. Time is normalised, and whole
// numbers count finished loops: 0.5 seconds at speed 1 in a state 2 seconds long adds 0.25.
void Animator::Step(int layer, Playing& p, float dt) {
  const auto& s = program_->layers[layer].states[p.state];
  float previous = p.time;
  if (s.timeParameter >= 0) {
    // A time parameter sets the position outright, so speed and dt play no part.
    p.time = run_->values_[s.timeParameter].f;
  } else {
    float multiplier = s.speedParameter >= 0 ? run_->values_[s.speedParameter].f : 1.0f;
    p.time += dt * s.speed * multiplier / std::max(s.length, kMinLength);
  }
  p.previousTime = previous;
  bool inclusive = p.fresh;
  p.fresh = false;
  // Backward movement queues no events, nor does standing still, except in the first step of a
  // fresh state.
  if (p.time < previous || (p.time == previous && !inclusive)) return;
  std::size_t first = run_->pending_.size();
  for (int e = 0; e < static_cast<int>(s.events.size()); ++e) {
    float at = s.events[e].time;
    if (!s.loop) {
      if ((inclusive ? at >= previous : at > previous) && at <= p.time) run_->pending_.push_back({layer, p.state, e, at});
      continue;
    }
    // The smallest whole k with at + k after (or, when fresh, at) the previous time.
    float k = inclusive ? std::ceil(previous - at) : std::floor(previous - at) + 1.0f;
    // For an event at 0.25 and a step from 1.25 to 1.5, a fresh state gets k = 1 and fires at
    // 1.25; otherwise k is 2 and 2.25 lies beyond the step.
    for (int n = 0; at + k <= p.time && n < kMaxLoopsPerStep; ++n, k += 1.0f) {
      run_->pending_.push_back({layer, p.state, e, at + k});
    }
  }
  // Loops were queued event by event, so events at 0.1 and 0.9 may stand as 0.1, 1.1, 0.9, 1.9.
  // Only this step's entries are sorted, which leaves those of earlier steps in place.
  std::stable_sort(run_->pending_.begin() + static_cast<std::ptrdiff_t>(first), run_->pending_.end(),
                   [](const PendingEvent& a, const PendingEvent& b) { return a.loopTime < b.loopTime; });
}

// The exit time, if there is one, and all conditions must hold; a transition with neither passes
// at once.
bool Animator::Passes(int layer, int transition, bool anyState) const {
  const auto& l = program_->layers[layer];
  const LayerState& L = run_->layers_[layer];
  const auto& state = l.states[L.current.state];
  const auto& t = anyState ? l.anyStateTransitions[transition] : state.transitions[transition];
  if (t.hasExitTime && !ExitTimeReached(L.current.previousTime, L.current.time, t.exitTime, state.loop)) return false;
  for (const auto& c : t.conditions) {
    // A condition without a valid parameter blocks its transition, which also lets Take index
    // parameters unchecked.
    if (c.parameter < 0) return false;
    const Value& v = run_->values_[c.parameter];
    Type type = program_->parameters[c.parameter].type;
    float number = type == Type::Int ? static_cast<float>(v.i) : v.f;
    // If and IfNot on a numeric parameter test it against zero.
    bool truth = type == Type::Bool || type == Type::Trigger ? v.b : number != 0.0f;
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: ok = truth; break;
      case AnimatorConditionMode::IfNot: ok = !truth; break;
      case AnimatorConditionMode::Greater: ok = number > c.threshold; break;
      case AnimatorConditionMode::Less: ok = number < c.threshold; break;
      case AnimatorConditionMode::Equals: ok = number == c.threshold; break;
      case AnimatorConditionMode::NotEqual: ok = number != c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::Take(int layer, int transition, bool anyState) {
  const auto& l = program_->layers[layer];
  const auto& source = l.states[run_->layers_[layer].current.state];
  const auto& t = anyState ? l.anyStateTransitions[transition] : source.transitions[transition];
  // Only the triggers of the transition taken are consumed; those of transitions that failed stay
  // set.
  for (const auto& c : t.conditions) {
    if (program_->parameters[c.parameter].type == Type::Trigger) run_->values_[c.parameter].b = false;
  }
  float seconds = t.hasFixedDuration ? t.duration : t.duration * source.length;
  Begin(layer, t.destination, seconds, t.offset);
}

// Any-state transitions come before the state's own, and within each list the first that passes
// wins, so list order is priority. At most one is taken per call.
bool Animator::Evaluate(int layer) {
  const auto& l = program_->layers[layer];
  int current = run_->layers_[layer].current.state;
  for (int i = 0; i < static_cast<int>(l.anyStateTransitions.size()); ++i) {
    const auto& t = l.anyStateTransitions[i];
    if (t.destination == current && !t.canTransitionToSelf) continue;
    if (Passes(layer, i, true)) {
      Take(layer, i, true);
      return true;
    }
  }
  const auto& transitions = l.states[current].transitions;
  for (int i = 0; i < static_cast<int>(transitions.size()); ++i) {
    if (Passes(layer, i, false)) {
      Take(layer, i, false);
      return true;
    }
  }
  return false;
}

void Animator::DispatchEvents() {
  if (run_->pending_.empty()) return;
  // Receivers may call Play or swap the controller, which can clear pending_, so the loop reads
  // from a separate list.
  run_->dispatching_.swap(run_->pending_);
  run_->pending_.clear();
  // Kept so a receiver that swaps the controller cannot free what is being read.
  std::shared_ptr<const AnimatorProgram> program = program_;
  std::vector<IAnimationEventReceiver*> receivers = gameObject()->GetComponents<IAnimationEventReceiver>();
  for (const PendingEvent& pe : run_->dispatching_) {
    // A receiver may have destroyed this animator or changed its program; the remaining events
    // then no longer apply.
    if (!alive() || program_ != program) break;
    const auto& state = program->layers[pe.layer].states[pe.state];
    const auto& event = state.events[pe.event];
    AnimationEventArgs args;
    args.floatParameter = event.floatParameter;
    args.intParameter = event.intParameter;
    args.stringParameter = event.stringParameter;
    args.time = event.time;
    args.layer = pe.layer;
    // The state info carries the time at which the event was passed, not the time the state has
    // reached since.
    args.stateInfo = Info(pe.layer, {pe.state, pe.loopTime, pe.loopTime, false});
    args.animator = this;
    bool handled = false;
    for (IAnimationEventReceiver* r : receivers) {
      auto* object = dynamic_cast<Object*>(r);
      if (object && !object->alive()) continue;
      // The call stands before "|| handled" so that short-circuiting cannot skip later receivers
      // once one has handled the event.
      CallGuarded(typeid(*r), "OnAnimationEvent", [&] { handled = r->OnAnimationEvent(event.functionName, args) || handled; });
    }
    if (!handled) {
      WarnOnce(StringToHash(event.functionName),
               "animation event '" + event.functionName + "' of state '" + state.name + "' has no receiver");
    }
  }
  run_->dispatching_.clear();
}

}  // namespace engine
