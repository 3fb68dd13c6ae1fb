#pragma once

namespace engine {

class DiContainer;

// A component that injects the object tree it sits on with a container of its own. A container
// that injects an object reaches such a component first and hands the tree to it.
class ISubContext {
 public:
  virtual ~ISubContext() = default;
  virtual void InstallFrom(DiContainer& parent) = 0;
};

}  // namespace engine
