/*
 * Builds a state machine up as plain data through chained calls. Setters hand back the object they
 * change so that settings can be strung together, while adding a state, transition or layer hands
 * back the new element to be filled in. Names are stored as given and not checked here;
 * AnimatorProgram::Compile resolves them later, so the order in which things are added is free.
 * Lookups scan in order of adding, and the first of several equal names wins.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimationClip.h"

namespace engine {

// Appends and never replaces: Greater 0.1 followed by Less 0.5 on the same float makes a range
// between the two.
AnimatorStateTransition& AnimatorStateTransition::When(AnimatorConditionMode mode, std::string parameter,
                                                       float threshold) {
  conditions.push_back({mode, std::move(parameter), threshold});
  return *this;
}

// Sets the flag along with the number, since writing exitTime alone leaves hasExitTime false.
AnimatorStateTransition& AnimatorStateTransition::ExitTime(float normalizedTime) {
  hasExitTime = true;
  exitTime = normalizedTime;
  return *this;
}

// Shares one field with NormalizedDuration, so the later call decides both number and unit:
// Duration(0.25f) and then NormalizedDuration(0.5f) leaves half the source state's length, not
// seconds.
AnimatorStateTransition& AnimatorStateTransition::Duration(float seconds) {
  hasFixedDuration = true;
  duration = seconds;
  return *this;
}

AnimatorStateTransition& AnimatorStateTransition::NormalizedDuration(float fraction) {
  hasFixedDuration = false;
  duration = fraction;
  return *this;
}

AnimatorStateTransition& AnimatorStateTransition::Offset(float normalizedTime) {
  offset = normalizedTime;
  return *this;
}

AnimatorStateTransition& AnimatorStateTransition::ToSelf(bool value) {
  canTransitionToSelf = value;
  return *this;
}

// Growing a deque at its end leaves references to its elements valid, so the result may be kept
// while more transitions are added. The destination is only a name and may belong to a state added
// later.
AnimatorStateTransition& AnimatorState::AddTransition(std::string destination) {
  AnimatorStateTransition& t = transitions.emplace_back();
  t.destinationState = std::move(destination);
  return t;
}

// Leaves the event's float, int and string values at their defaults; the overload taking a whole
// AnimationEvent is the way to set them.
AnimatorState& AnimatorState::AddEvent(float normalizedTime, std::string functionName) {
  AnimationEvent e;
  e.time = normalizedTime;
  e.functionName = std::move(functionName);
  return AddEvent(std::move(e));
}

AnimatorState& AnimatorState::AddEvent(AnimationEvent event) {
  events.push_back(std::move(event));
  return *this;
}

AnimatorState& AnimatorState::SetTag(std::string value) {
  tag = std::move(value);
  return *this;
}

// Replaces the parameter too: SetSpeed(2.0f) after SetSpeed(1.0f, "pace") clears the name, because
// the argument defaults to an empty one.
AnimatorState& AnimatorState::SetSpeed(float value, std::string parameter) {
  speed = value;
  speedParameter = std::move(parameter);
  return *this;
}

AnimatorState& AnimatorState::SetTimeParameter(std::string parameter) {
  timeParameter = std::move(parameter);
  return *this;
}

// Overwrites the length and looping set earlier, so values meant to differ from the clip's must be
// set after this call. A null clip removes the motion but leaves length, looping and events as
// they were.
AnimatorState& AnimatorState::SetMotion(std::shared_ptr<const AnimationClip> clip) {
  motion = std::move(clip);
  if (motion) {
    length = motion->length();
    loop = motion->loop();
    // Added behind the events the state already has, in no order of time; Compile sorts them.
    for (const AnimationEvent& e : motion->events()) events.push_back(e);
  }
  return *this;
}

// The state is first made with the default length of 1 second and no looping, which stay in force
// when the clip is null.
AnimatorState& AnimatorControllerLayer::AddState(std::string stateName, std::shared_ptr<const AnimationClip> clip) {
  AnimatorState& s = AddState(std::move(stateName));
  s.SetMotion(std::move(clip));
  return s;
}

AnimatorState& AnimatorControllerLayer::AddState(std::string stateName, float length, bool loop) {
  AnimatorState& s = states.emplace_back();
  s.name = std::move(stateName);
  s.length = length;
  s.loop = loop;
  return s;
}

AnimatorStateTransition& AnimatorControllerLayer::AddAnyStateTransition(std::string destination) {
  AnimatorStateTransition& t = anyStateTransitions.emplace_back();
  t.destinationState = std::move(destination);
  return t;
}

AnimatorState* AnimatorControllerLayer::FindState(std::string_view stateName) {
  for (auto& s : states) {
    if (s.name == stateName) return &s;
  }
  return nullptr;
}

const AnimatorState* AnimatorControllerLayer::FindState(std::string_view stateName) const {
  // The cast only lets both overloads share one search; that search modifies nothing, and the
  // result becomes const again on return.
  return const_cast<AnimatorControllerLayer*>(this)->FindState(stateName);
}

AnimatorController& AnimatorController::AddFloat(std::string parameter, float defaultValue) {
  // Parameters live in a vector, so this reference may dangle once another is added. The call
  // therefore returns the controller, unlike AddLayer.
  AnimatorControllerParameter& p = parameters.emplace_back();
  p.name = std::move(parameter);
  p.type = AnimatorControllerParameterType::Float;
  p.defaultFloat = defaultValue;
  return *this;
}

AnimatorController& AnimatorController::AddInt(std::string parameter, int defaultValue) {
  AnimatorControllerParameter& p = parameters.emplace_back();
  p.name = std::move(parameter);
  p.type = AnimatorControllerParameterType::Int;
  p.defaultInt = defaultValue;
  return *this;
}

AnimatorController& AnimatorController::AddBool(std::string parameter, bool defaultValue) {
  AnimatorControllerParameter& p = parameters.emplace_back();
  p.name = std::move(parameter);
  p.type = AnimatorControllerParameterType::Bool;
  p.defaultBool = defaultValue;
  return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string parameter) {
  AnimatorControllerParameter& p = parameters.emplace_back();
  p.name = std::move(parameter);
  p.type = AnimatorControllerParameterType::Trigger;
  return *this;
}

// The weight of the first layer is stored but not used for playing: AddLayer("Base", 0.3f) as the
// first call still compiles to 1.
AnimatorControllerLayer& AnimatorController::AddLayer(std::string layerName, float defaultWeight) {
  AnimatorControllerLayer& l = layers.emplace_back();
  l.name = std::move(layerName);
  l.defaultWeight = defaultWeight;
  return l;
}

const AnimatorControllerParameter* AnimatorController::FindParameter(std::string_view parameter) const {
  for (auto& p : parameters) {
    if (p.name == parameter) return &p;
  }
  return nullptr;
}

// The index also fits the compiled program, which has one layer for each of these in the same
// order.
int AnimatorController::FindLayer(std::string_view layerName) const {
  for (std::size_t i = 0; i < layers.size(); ++i) {
    if (layers[i].name == layerName) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace engine
