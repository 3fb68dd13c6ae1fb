#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneManager.h"

namespace engine {

class GameObject;

// Engine-side record of one scene.
struct SceneData {
  int handle = 0;
  std::string name;
  std::string path;
  int buildIndex = -1;
  bool loaded = true;
  bool closing = false;  // unloading and refusing new objects
  std::vector<GameObject*> roots;
};

namespace detail {
// The registered builder for a scene name or path, with its full path and registration index.
const SceneManager::Builder* FindSceneBuilder(std::string_view nameOrPath, std::string& path, int& index);
}  // namespace detail

}  // namespace engine
