#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// Scenes are registered by path ("Scenes/Game") with a builder that creates their objects; a
// scene's name is the last part of its path. Loads and unloads are asynchronous: a load
// requested in frame N reports 0.9 at the end of N and activates at the end of N+1; an unload
// happens at the end of the frame it was asked in. Notifications come after activation.
class SceneManager {
 public:
  using Builder = std::function<void()>;

  // Registration is process-wide (content registers once); a path registered again replaces it.
  static void Register(std::string path, Builder builder);
  static bool IsRegistered(std::string_view nameOrPath);
  static std::vector<std::string> RegisteredPaths();

  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view nameOrPath,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  // Builds the scene inside this call when called outside a frame (start-up and tests). Inside
  // a frame it is built at the end of the frame; the scene handle it gives is valid from then.
  static Scene LoadScene(std::string_view nameOrPath, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view nameOrPath);
  // A load was asked for and its scene is not built yet.
  static bool IsLoading();

  static Scene GetActiveScene();
  static bool SetActiveScene(Scene scene);
  static int sceneCount();
  static Scene GetSceneAt(int index);
  static Scene GetSceneByName(std::string_view name);
  static Scene GetSceneByPath(std::string_view path);
  static Scene CreateScene(std::string_view name);
  // Moves a root object (with its children) into a loaded scene. False when either is invalid.
  static bool MoveGameObjectToScene(GameObject* go, Scene scene);

  static Event<Scene, LoadSceneMode>& sceneLoaded();
  static Event<Scene>& sceneUnloaded();
  static Event<Scene, Scene>& activeSceneChanged();

  static std::string NameOfPath(std::string_view path);
};

}  // namespace engine
