/*
 * Keeps a process-wide list of scene builders by path, and forwards loading, unloading and scene
 * queries to the current engine's scene operations. Both load calls first resolve a name or path
 * through FindSceneBuilder, then hand over the builder, the full path and the position in the
 * list. Registration therefore has to come before loading, and its order sets each scene's index.
 * Queries look at the engine's loaded scenes instead and return an empty Scene when nothing
 * matches.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneData.h"

namespace engine {

namespace {
struct Registered {
  std::string path;
  SceneManager::Builder builder;
};
// Created on first use, so scenes can be registered from static initialisers in other source
// files.
std::vector<Registered>& Registry() {
  static std::vector<Registered> registry;
  return registry;
}
}  // namespace

namespace detail {
// An exact path match anywhere in the list beats a bare name, which is why there are two passes.
// If "a/Menu.unity" and "b/Menu.unity" are registered in that order, "Menu" finds the first, with
// index 0. Without a match, path and index are left untouched. The returned pointer leads into the
// registry's vector, so it must not be kept across a Register call that adds a scene.
const SceneManager::Builder* FindSceneBuilder(std::string_view nameOrPath, std::string& path, int& index) {
  auto& reg = Registry();
  for (std::size_t i = 0; i < reg.size(); ++i) {
    if (reg[i].path == nameOrPath) {
      path = reg[i].path;
      index = static_cast<int>(i);
      return &reg[i].builder;
    }
  }
  for (std::size_t i = 0; i < reg.size(); ++i) {
    if (SceneManager::NameOfPath(reg[i].path) == nameOrPath) {
      path = reg[i].path;
      index = static_cast<int>(i);
      return &reg[i].builder;
    }
  }
  return nullptr;
}
}  // namespace detail

// Strips the folders and the last extension: "Scenes/Level.1.unity" becomes "Level.1".
std::string SceneManager::NameOfPath(std::string_view path) {
  auto slash = path.find_last_of("/\\");
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  auto dot = name.rfind('.');
  // A dot in first place is not taken as an extension, so ".hidden" stays whole instead of
  // becoming empty.
  if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  return std::string(name);
}

void SceneManager::Register(std::string path, Builder builder) {
  for (auto& r : Registry()) {
    if (r.path == path) {
      // Replaced in place, so the scene keeps its index and those after it do not shift.
      r.builder = std::move(builder);
      return;
    }
  }
  Registry().push_back({std::move(path), std::move(builder)});
}

bool SceneManager::IsRegistered(std::string_view nameOrPath) {
  std::string path;
  int index;
  return detail::FindSceneBuilder(nameOrPath, path, index) != nullptr;
}

std::vector<std::string> SceneManager::RegisteredPaths() {
  std::vector<std::string> out;
  for (auto& r : Registry()) out.push_back(r.path);
  return out;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view nameOrPath, LoadSceneMode mode) {
  std::string path;
  int index = -1;
  const Builder* builder = detail::FindSceneBuilder(nameOrPath, path, index);
  if (!builder) {
    Log::Error("Scene '" + std::string(nameOrPath) +
               "' couldn't be loaded because it has not been added to the build settings or the AssetBundle has "
               "not been loaded.");
    // An unknown scene gives an operation that is already finished rather than null, so callers
    // can use the result without a null check.
    auto op = std::make_shared<AsyncOperation>();
    op->Finish(true);
    return op;
  }
  return Engine::current().scenes_.LoadAsync(path, index, *builder, mode);
}

Scene SceneManager::LoadScene(std::string_view nameOrPath, LoadSceneMode mode) {
  std::string path;
  int index = -1;
  const Builder* builder = detail::FindSceneBuilder(nameOrPath, path, index);
  if (!builder) {
    Log::Error("Scene '" + std::string(nameOrPath) + "' couldn't be loaded because it has not been registered.");
    return Scene();
  }
  Engine& e = Engine::current();
  return e.scenes_.Load(path, index, *builder, mode, e.inFrame_);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
  return Engine::current().scenes_.UnloadAsync(scene.handle());
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view nameOrPath) {
  // The path is tried before the name, the same precedence as in loading, but among loaded scenes
  // only. If neither matches, the empty Scene passes handle 0 on.
  Scene s = GetSceneByPath(nameOrPath);
  if (!s.IsValid()) s = GetSceneByName(nameOrPath);
  return UnloadSceneAsync(s);
}

bool SceneManager::IsLoading() { return Engine::current().scenes_.loading(); }

Scene SceneManager::GetActiveScene() { return Scene(Engine::current().scenes_.active()); }

bool SceneManager::SetActiveScene(Scene scene) { return Engine::current().scenes_.SetActive(scene.handle()); }

int SceneManager::sceneCount() { return static_cast<int>(Engine::current().scenes_.loaded().size()); }

// The index is a position in the list of loaded scenes, not a build index; out of range gives an
// empty Scene.
Scene SceneManager::GetSceneAt(int index) {
  auto& scenes = Engine::current().scenes_.loaded();
  if (index < 0 || index >= static_cast<int>(scenes.size())) return Scene();
  return Scene(scenes[index]->handle);
}

Scene SceneManager::GetSceneByName(std::string_view name) {
  for (auto& s : Engine::current().scenes_.loaded()) {
    // Several loaded scenes may share a name; the first in the list wins.
    if (s->name == name) return Scene(s->handle);
  }
  return Scene();
}

Scene SceneManager::GetSceneByPath(std::string_view path) {
  for (auto& s : Engine::current().scenes_.loaded()) {
    // Scenes made by CreateScene have an empty path, so without the first test an empty argument
    // would match one of them.
    if (!s->path.empty() && s->path == path) return Scene(s->handle);
  }
  return Scene();
}

Scene SceneManager::CreateScene(std::string_view name) {
  // With no path and build index -1, such a scene can be found by name but not by path.
  return Scene(Engine::current().scenes_.Create(std::string(name), "", -1));
}

bool SceneManager::MoveGameObjectToScene(GameObject* go, Scene scene) {
  if (!IsAlive(go)) return false;
  // A scene record lists root objects, so a child has to be detached before it can move on its
  // own.
  if (go->transform()->parent()) {
    Log::Warning("Gameobject '" + go->name() + "' is not a root object and cannot be moved to another scene");
    return false;
  }
  SceneOperations& scenes = Engine::current().scenes_;
  SceneData* target = scenes.Find(scene.handle());
  if (!target) {
    Log::Error("Scene to move '" + go->name() + "' to is invalid");
    return false;
  }
  // Being in the target scene already counts as success and skips the move.
  if (go->scene().handle() == target->handle) return true;
  scenes.MoveRoot(go, *target);
  return true;
}

// The events belong to the current engine, so a handler added under one engine is not called for
// another's scenes.
Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return Engine::current().scenes_.loadedEvent; }
Event<Scene>& SceneManager::sceneUnloaded() { return Engine::current().scenes_.unloadedEvent; }
Event<Scene, Scene>& SceneManager::activeSceneChanged() { return Engine::current().scenes_.activeChangedEvent; }

}  // namespace engine
