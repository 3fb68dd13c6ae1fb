#pragma once

namespace engine {

// Implemented by a component on a joint's object that wants to hear when the joint breaks.
class IJointBreakHandler {
 public:
  virtual ~IJointBreakHandler() = default;
  virtual void OnJointBreak(float breakForce) = 0;
};

}  // namespace engine
