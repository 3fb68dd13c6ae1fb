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
std::vector<Registered>& Registry() {
  static std::vector<Registered> registry;
  return registry;
}
}  // namespace

namespace detail {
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

std::string SceneManager::NameOfPath(std::string_view path) {
  auto slash = path.find_last_of("/\\");
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  auto dot = name.rfind('.');
  if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  return std::string(name);
}

void SceneManager::Register(std::string path, Builder builder) {
  for (auto& r : Registry()) {
    if (r.path == path) {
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
  Engine& e = Engine::current();
  auto op = std::make_shared<AsyncOperation>();
  std::string path;
  int index = -1;
  const Builder* builder = detail::FindSceneBuilder(nameOrPath, path, index);
  if (!builder) {
    Log::Error("Scene '" + std::string(nameOrPath) +
               "' couldn't be loaded because it has not been added to the build settings or the AssetBundle has "
               "not been loaded.");
    op->Finish(true);
    return op;
  }
  auto pending = std::make_unique<Engine::PendingSceneOp>();
  pending->kind = Engine::PendingSceneOp::Kind::Load;
  pending->path = path;
  pending->buildIndex = index;
  pending->builder = *builder;
  pending->mode = mode;
  pending->op = op;
  e.sceneOps_.push_back(std::move(pending));
  return op;
}

Scene SceneManager::LoadScene(std::string_view nameOrPath, LoadSceneMode mode) {
  std::string path;
  int index = -1;
  const Builder* builder = detail::FindSceneBuilder(nameOrPath, path, index);
  if (!builder) {
    Log::Error("Scene '" + std::string(nameOrPath) + "' couldn't be loaded because it has not been registered.");
    return Scene();
  }
  Builder copy = *builder;
  Engine& e = Engine::current();
  if (!e.inFrame_) return e.BuildScene(path, index, copy, mode);
  // Inside a frame the objects of the scene it replaces may still be in use by the frame's
  // passes: the scene is built at the end of the frame, under the handle given now.
  auto pending = std::make_unique<Engine::PendingSceneOp>();
  pending->kind = Engine::PendingSceneOp::Kind::Load;
  pending->path = path;
  pending->buildIndex = index;
  pending->builder = std::move(copy);
  pending->mode = mode;
  pending->handle = e.nextSceneHandle_++;
  pending->atFrameEnd = true;
  Scene scene(pending->handle);
  e.sceneOps_.push_back(std::move(pending));
  return scene;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
  Engine& e = Engine::current();
  auto op = std::make_shared<AsyncOperation>();
  SceneData* data = e.FindScene(scene.handle());
  if (!data || data == e.dontDestroyScene_.get()) {
    Log::Error("Scene to unload is invalid");
    op->Finish(true);
    return op;
  }
  for (auto& p : e.sceneOps_) {
    if (p->kind == Engine::PendingSceneOp::Kind::Unload && p->handle == scene.handle()) return p->op;
  }
  auto pending = std::make_unique<Engine::PendingSceneOp>();
  pending->kind = Engine::PendingSceneOp::Kind::Unload;
  pending->handle = scene.handle();
  pending->op = op;
  e.sceneOps_.push_back(std::move(pending));
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view nameOrPath) {
  Scene s = GetSceneByPath(nameOrPath);
  if (!s.IsValid()) s = GetSceneByName(nameOrPath);
  return UnloadSceneAsync(s);
}

Scene SceneManager::GetActiveScene() { return Scene(Engine::current().activeScene_); }

bool SceneManager::SetActiveScene(Scene scene) {
  Engine& e = Engine::current();
  SceneData* data = e.FindScene(scene.handle());
  if (!data || data == e.dontDestroyScene_.get()) return false;
  if (e.activeScene_ == scene.handle()) return true;
  Scene before(e.activeScene_);
  e.activeScene_ = scene.handle();
  e.activeSceneChanged_.Raise(before, scene);
  return true;
}

int SceneManager::sceneCount() { return static_cast<int>(Engine::current().scenes_.size()); }

Scene SceneManager::GetSceneAt(int index) {
  auto& scenes = Engine::current().scenes_;
  if (index < 0 || index >= static_cast<int>(scenes.size())) return Scene();
  return Scene(scenes[index]->handle);
}

Scene SceneManager::GetSceneByName(std::string_view name) {
  for (auto& s : Engine::current().scenes_) {
    if (s->name == name) return Scene(s->handle);
  }
  return Scene();
}

Scene SceneManager::GetSceneByPath(std::string_view path) {
  for (auto& s : Engine::current().scenes_) {
    if (!s->path.empty() && s->path == path) return Scene(s->handle);
  }
  return Scene();
}

Scene SceneManager::CreateScene(std::string_view name) {
  return Scene(Engine::current().CreateScene(std::string(name), "", -1));
}

bool SceneManager::MoveGameObjectToScene(GameObject* go, Scene scene) {
  if (!IsAlive(go)) return false;
  if (go->transform()->parent()) {
    Log::Warning("Gameobject '" + go->name() + "' is not a root object and cannot be moved to another scene");
    return false;
  }
  Engine& e = Engine::current();
  SceneData* target = e.FindScene(scene.handle());
  if (!target) {
    Log::Error("Scene to move '" + go->name() + "' to is invalid");
    return false;
  }
  if (go->scene().handle() == target->handle) return true;
  if (SceneData* from = e.FindScene(go->scene().handle())) std::erase(from->roots, go);
  target->roots.push_back(go);
  e.MoveToScene(go, target->handle);
  return true;
}

Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return Engine::current().sceneLoaded_; }
Event<Scene>& SceneManager::sceneUnloaded() { return Engine::current().sceneUnloaded_; }
Event<Scene, Scene>& SceneManager::activeSceneChanged() { return Engine::current().activeSceneChanged_; }

}  // namespace engine
