#pragma once

#include <string>

#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

class Animator;

struct AnimationEventArgs {
  float floatParameter = 0.0f;
  int intParameter = 0;
  std::string stringParameter;
  // Normalised time of the event within its state.
  float time = 0.0f;
  int layer = 0;
  AnimatorStateInfo stateInfo;
  Animator* animator = nullptr;
};

// A component that takes the animation events of the animator on its object. Every receiver
// on the object hears every event, enabled or not, and answers whether it knows the function.
class IAnimationEventReceiver {
 public:
  virtual ~IAnimationEventReceiver() = default;
  virtual bool OnAnimationEvent(const std::string& functionName, const AnimationEventArgs& args) = 0;
};

}  // namespace engine
