#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/registry/BaseService.h"
#include "core/registry/SceneReference.h"
#include "engine/async/Task.h"
#include "engine/async/TaskHandle.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace RuzaduVaved::PanelSystem {
class LoadingPanel;
}

namespace RuzaduVaved::SceneSystem {

// The stack of scenes loaded on top of the main scene: slot 0 the game scene, slot 1 the level
// or the meta scene. Loading into a slot first unloads that slot and every slot above it.
// Loads the player sees run behind the loading panel until the new content says it is ready
// (IsSceneActivated) or five seconds pass.
class SceneService : public BaseService<SceneService> {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.SceneSystem.SceneService";
  static constexpr float kActivationTimeout = 5.0f;

  engine::Event<engine::Scene> OnSceneLoaded;
  engine::Event<engine::Scene> OnSceneUnLoaded;
  engine::Event<engine::Scene> OnGameSceneLoaded;
  engine::Event<engine::Scene> OnGameSceneUnLoaded;

  // The next level-service start loads the meta scene instead of a level.
  bool ShouldLoadMetaScene = false;
  // The loaded content is ready; ends the loading wrapper's wait.
  bool IsSceneActivated = false;

  int ExecutionOrder() const override { return -99; }

  const SceneReference& MainScene();
  const SceneReference& InitialScene();
  const SceneReference& GameScene();
  const SceneReference& MetaScene();

  void LoadScene(const std::string& sceneName, int sceneOrderIndex, bool showLoading);
  // Reloads the game scene, first through the interstitial "gamescenereloaded" when `showAds`
  // is set and the settings ask for it.
  void LoadGameScene(bool showAds);
  void CleanAndReload();
  void LoadMetaScene(bool withGameScene);

  bool IsSceneLoading(std::string_view sceneName) const;
  bool IsAnySceneLoading() const { return !loadingScenes.empty(); }
  static bool IsSceneOpen(std::string_view nameOrPath);
  static bool IsSceneValid(std::string_view nameOrPath);
  // Runs `callBack` after that many seconds of scaled time.
  void WaitUntilAsync(float durationInSeconds, std::function<void()> callBack);

  // The stack: the scene name in each slot.
  const std::vector<std::string>& ActiveScenes() const { return activeScenes; }

 protected:
  void Initialize() override;
  void DeInitialize() override;

 private:
  engine::Task<> LoadSceneSequence(std::string sceneName, int sceneOrderIndex);
  engine::Task<> LoadingWrapper(std::string sceneName, int sceneOrderIndex);
  engine::Task<> ActivationTimer(int loadId);
  engine::Task<> WaitThenCall(float seconds, std::function<void()> callBack);
  void SceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
  void SceneUnloaded(engine::Scene scene);
  void FinishScene(const std::string& sceneName);
  static PanelSystem::LoadingPanel* GetLoadingPanel();

  std::vector<std::shared_ptr<engine::AsyncOperation>> loadingOperations;
  std::vector<std::string> loadingScenes;
  std::vector<std::string> activeScenes;
  engine::EventToken loadedToken;
  engine::EventToken unloadedToken;
  // The wrapped load whose timer may end the wait; an earlier load's timer never ends a later one.
  int currentWrappedLoad = 0;
};

}  // namespace RuzaduVaved::SceneSystem
