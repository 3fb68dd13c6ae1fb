#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {

class AnimationClip;

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

// How a condition compares its parameter: If / IfNot read a bool or trigger, Greater / Less a
// float or int, Equals / NotEqual an int.
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0.0f;
};

// A way out of a state (or out of any state). It is taken when all its conditions hold and,
// with an exit time, once the source state's normalised time has reached it. A transition
// without conditions and without exit time is taken at once.
struct AnimatorStateTransition {
  std::string destinationState;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  // Normalised time of the source state. Below 1 on a looping state it is reached once per loop.
  float exitTime = 1.0f;
  // Seconds when fixed, else a fraction of the source state's length.
  bool hasFixedDuration = true;
  float duration = 0.0f;
  // Normalised time at which the destination starts.
  float offset = 0.0f;
  // For any-state transitions: whether they may restart the state that is already playing.
  bool canTransitionToSelf = false;

  AnimatorStateTransition& When(AnimatorConditionMode mode, std::string parameter, float threshold = 0.0f);
  AnimatorStateTransition& ExitTime(float normalizedTime);
  AnimatorStateTransition& Duration(float seconds);
  AnimatorStateTransition& NormalizedDuration(float fraction);
  AnimatorStateTransition& Offset(float normalizedTime);
  AnimatorStateTransition& ToSelf(bool value = true);
};

// Calls `functionName` on the receivers of the animator's object when the state passes
// `time` (normalised, 0..1), once per loop.
struct AnimationEvent {
  float time = 0.0f;
  std::string functionName;
  float floatParameter = 0.0f;
  int intParameter = 0;
  std::string stringParameter;
};

struct AnimatorState {
  std::string name;
  std::string tag;
  // Seconds of one pass at speed 1.
  float length = 1.0f;
  float speed = 1.0f;
  // A float parameter the speed is multiplied by, when named.
  std::string speedParameter;
  // A float parameter that is the state's normalised time, when named (the state then does
  // not advance by itself).
  std::string timeParameter;
  bool loop = false;
  std::deque<AnimatorStateTransition> transitions;
  std::vector<AnimationEvent> events;
  // The clip that poses the model's bones while the state plays, or none.
  std::shared_ptr<const AnimationClip> motion;

  AnimatorStateTransition& AddTransition(std::string destination);
  AnimatorState& AddEvent(float normalizedTime, std::string functionName);
  AnimatorState& AddEvent(AnimationEvent event);
  AnimatorState& SetTag(std::string value);
  AnimatorState& SetSpeed(float value, std::string parameter = {});
  AnimatorState& SetTimeParameter(std::string parameter);
  // Plays `clip`: the state takes its length, its looping and its events.
  AnimatorState& SetMotion(std::shared_ptr<const AnimationClip> clip);
};

struct AnimatorControllerLayer {
  std::string name;
  // The base layer (index 0) always starts at 1.
  float defaultWeight = 1.0f;
  // The state entered first; the first state when empty.
  std::string defaultState;
  std::deque<AnimatorState> states;
  std::deque<AnimatorStateTransition> anyStateTransitions;

  // References returned by the Add functions stay valid while more are added.
  AnimatorState& AddState(std::string stateName, float length = 1.0f, bool loop = false);
  AnimatorState& AddState(std::string stateName, std::shared_ptr<const AnimationClip> clip);
  AnimatorStateTransition& AddAnyStateTransition(std::string destination);
  AnimatorState* FindState(std::string_view stateName);
  const AnimatorState* FindState(std::string_view stateName) const;
};

// An animator state machine as data: parameters, then layers of states and transitions.
// Content builds one and registers it with Resources under its name. An animator reads the
// controller when it is given it; later edits reach animators given it afterwards.
class AnimatorController : public Asset {
 public:
  AnimatorController() = default;
  explicit AnimatorController(std::string name) : Asset(std::move(name)) {}

  std::vector<AnimatorControllerParameter> parameters;
  std::deque<AnimatorControllerLayer> layers;

  AnimatorController& AddFloat(std::string parameter, float defaultValue = 0.0f);
  AnimatorController& AddInt(std::string parameter, int defaultValue = 0);
  AnimatorController& AddBool(std::string parameter, bool defaultValue = false);
  AnimatorController& AddTrigger(std::string parameter);
  AnimatorControllerLayer& AddLayer(std::string layerName, float defaultWeight = 1.0f);

  const AnimatorControllerParameter* FindParameter(std::string_view parameter) const;
  int FindLayer(std::string_view layerName) const;
};

}  // namespace engine
