#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

class Engine;
class GameObject;
struct SceneData;

// The scenes of one engine: the loaded ones in load order, the one that keeps objects across
// loads, the active one, and the loads and unloads that wait for the end of a frame. A load
// asked for asynchronously reports 0.9 at the end of the frame it was asked in and activates at
// the end of the next; a synchronous one asked for inside a frame is built at that frame's end
// (the scenes it replaces may still be in use by the frame's passes); unloads happen at the
// end of the frame. An unload also takes what its objects make while they go.
class SceneOperations {
 public:
  explicit SceneOperations(Engine& engine);
  ~SceneOperations();
  SceneOperations(const SceneOperations&) = delete;
  SceneOperations& operator=(const SceneOperations&) = delete;

  // A loaded scene (or the one kept across loads) by handle, or null.
  SceneData* Find(int handle) const;
  // The same, or the record of a scene unloaded earlier.
  const SceneData* Record(int handle) const;
  // Where a new object without a parent goes: the scene being built, else the active one.
  SceneData* TargetForNewObjects();
  SceneData& DontDestroy();
  // The scene kept across loads when something was ever put in it, else null.
  const SceneData* dontDestroyIfMade() const { return dontDestroy_.get(); }
  bool IsDontDestroy(const SceneData* scene) const { return scene && scene == dontDestroy_.get(); }
  const std::vector<std::unique_ptr<SceneData>>& loaded() const { return loaded_; }

  int active() const { return active_; }
  bool SetActive(int handle);
  int Create(const std::string& name, const std::string& path, int buildIndex);

  Scene Load(const std::string& path, int buildIndex, SceneManager::Builder builder, LoadSceneMode mode,
             bool inFrame);
  std::shared_ptr<AsyncOperation> LoadAsync(const std::string& path, int buildIndex, SceneManager::Builder builder,
                                            LoadSceneMode mode);
  std::shared_ptr<AsyncOperation> UnloadAsync(int handle);
  // Moves a root object with its children into a loaded scene.
  void MoveRoot(GameObject* root, SceneData& to);

  // The end of a frame: unloads, and loads whose time has come.
  void ProcessPending();
  // A load was asked for and its scene is not built yet.
  bool loading() const;
  // A dead root leaves its scene's list.
  void ForgetRoot(GameObject* root);

  Event<Scene, LoadSceneMode> loadedEvent;
  Event<Scene> unloadedEvent;
  Event<Scene, Scene> activeChangedEvent;

 private:
  struct Pending;
  Scene Build(const std::string& path, int buildIndex, const SceneManager::Builder& builder, LoadSceneMode mode,
              int handle);
  void UnloadNow(int handle);
  int Add(const std::string& name, const std::string& path, int buildIndex, int handle);

  Engine& engine_;
  std::vector<std::unique_ptr<SceneData>> loaded_;
  std::unique_ptr<SceneData> dontDestroy_;
  std::vector<std::unique_ptr<SceneData>> unloaded_;  // kept so handles of unloaded scenes still name them
  std::vector<std::unique_ptr<Pending>> pending_;
  int active_ = 0;
  int nextHandle_ = 1;
  int building_ = 0;
};

}  // namespace engine
