/*
 * Answers questions about a scene by looking up its engine record anew on each call, so a Scene
 * can be kept after its scene is gone. Without an engine or a record, the answers are empty
 * strings, -1 or no roots.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneData.h"

namespace engine {

static const SceneData* Lookup(int handle) {
  Engine* e = Engine::currentOrNull();
  if (!e || handle == 0) return nullptr;
  return e->SceneRecord(handle);
}

bool Scene::IsValid() const {
  const SceneData* s = Lookup(handle_);
  // A record may exist without being loaded; name and path still answer then, though the scene is
  // not valid.
  return s && s->loaded;
}
bool Scene::isLoaded() const { return IsValid(); }
std::string Scene::name() const {
  const SceneData* s = Lookup(handle_);
  return s ? s->name : std::string();
}
std::string Scene::path() const {
  const SceneData* s = Lookup(handle_);
  return s ? s->path : std::string();
}
int Scene::buildIndex() const {
  const SceneData* s = Lookup(handle_);
  return s ? s->buildIndex : -1;
}
int Scene::rootCount() const { return static_cast<int>(GetRootGameObjects().size()); }
std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  const SceneData* s = Lookup(handle_);
  if (!s) return out;
  for (GameObject* g : s->roots) {
    // The list can still hold objects already marked dead; rootCount leaves them out too, as it
    // counts this result.
    if (g->alive()) out.push_back(g);
  }
  return out;
}

}  // namespace engine
