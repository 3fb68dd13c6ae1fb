#pragma once

#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class DiContainer;

namespace di_detail {

// The frame hooks that tick every started container of one engine.
class TickRegistry : public EngineModule {
 public:
  explicit TickRegistry(Engine& engine);
  ~TickRegistry() override;

  void Add(DiContainer* container);
  void Remove(DiContainer* container);

 private:
  template <class Fn>
  void Run(Fn fn);

  Engine& engine_;
  std::vector<Engine::HookId> hooks_;
  std::vector<DiContainer*> containers_;
};

}  // namespace di_detail
}  // namespace engine
