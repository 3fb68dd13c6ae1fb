#pragma once

#include "engine/di/DiContainer.h"
#include "engine/di/IInjectable.h"

namespace engine {

// Marks a component whose public Construct(deps...) the container calls on every copy it makes
// or injects. Components need it because the container sees a template copy's components only
// by their base type; plain classes get Construct called without it.
//   class Hud : public Behaviour, public Injectable<Hud> { public: void Construct(Score* s); };
template <class Self>
class Injectable : public IInjectable {
 public:
  void InjectDependencies(DiContainer& container) override {
    di_detail::CallConstruct(container, static_cast<Self&>(*this));
  }
};

}  // namespace engine
