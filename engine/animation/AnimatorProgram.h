#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace engine::detail {

// A controller resolved for playing: names turned into hashes and indexes once, so a frame of
// an animator does no string work. Immutable; animators given the same controller share one.
class AnimatorProgram {
 public:
  struct Parameter {
    int hash;
    AnimatorControllerParameterType type;
    float defaultFloat;
    int defaultInt;
    bool defaultBool;
  };
  struct Condition {
    AnimatorConditionMode mode;
    int parameter;  // index; -1 when the name is unknown (the condition never holds)
    float threshold;
  };
  struct Transition {
    int destination;
    std::vector<Condition> conditions;
    bool hasExitTime;
    float exitTime;
    bool hasFixedDuration;
    float duration;
    float offset;
    bool canTransitionToSelf;
  };
  struct Event {
    float time;
    std::string functionName;
    float floatParameter;
    int intParameter;
    std::string stringParameter;
  };
  struct State {
    std::string name;
    int shortNameHash;
    int fullPathHash;
    int tagHash;
    float length;
    float speed;
    int speedParameter;  // index or -1
    int timeParameter;   // index or -1
    bool loop;
    std::vector<Transition> transitions;
    std::vector<Event> events;  // by time
    std::shared_ptr<const AnimationClip> motion;
  };
  struct Layer {
    std::string name;
    float defaultWeight;
    int defaultState;  // -1 for a layer without states
    std::vector<State> states;
    std::vector<Transition> anyStateTransitions;
    bool hasMotion = false;  // some state poses the bones
  };

  // Unknown states and parameters named by the controller are logged once here.
  static std::shared_ptr<const AnimatorProgram> Compile(const AnimatorController& controller);

  int FindParameter(int hash) const;
  // A state of `layer` by short name or "Layer.State" hash, or -1.
  int FindState(int layer, int hash) const;

  std::vector<Parameter> parameters;
  std::vector<Layer> layers;
};

}  // namespace engine::detail
