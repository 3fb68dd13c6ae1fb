#pragma once

namespace engine {

class DiContainer;

// What the container calls on a component of an injected object. Derive from Injectable<Self>
// rather than from this: it forwards to Self's Construct.
class IInjectable {
 public:
  virtual ~IInjectable() = default;
  virtual void InjectDependencies(DiContainer& container) = 0;
};

}  // namespace engine
