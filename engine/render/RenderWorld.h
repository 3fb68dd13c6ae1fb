#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class Camera;
class Light;
class Renderer;
class ParticleSystem;

// The render components of one engine that are enabled on active objects, in the order they
// were enabled. Components add themselves on enable and leave on disable.
class RenderWorld : public EngineModule {
 public:
  explicit RenderWorld(Engine&) {}
  static RenderWorld& Get() { return Engine::current().Module<RenderWorld>(); }
  static RenderWorld* Find() {
    Engine* e = Engine::currentOrNull();
    return e ? e->FindModule<RenderWorld>() : nullptr;
  }

  std::vector<Camera*> cameras;
  std::vector<Light*> lights;
  std::vector<Renderer*> renderers;
  std::vector<ParticleSystem*> particleSystems;

  template <class T>
  static void Add(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
  }
  template <class T>
  static void Remove(std::vector<T*>& list, T* item) {
    std::erase(list, item);
  }
};

}  // namespace engine
