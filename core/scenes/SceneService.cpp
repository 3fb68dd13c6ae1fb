/*
 * Loads and unloads additive scenes with coroutines and keeps the loaded ones in a stack.
 * LoadScene starts LoadSceneSequence, either directly or inside LoadingWrapper, which shows the
 * loading panel first and hides it once IsSceneActivated is set. That flag comes from the loaded
 * content or from ActivationTimer, whichever is first. Several sequences can be in flight at once,
 * so the loading lists and the stack are shared state that may change across each co_await. The
 * scene manager's load and unload events are passed on through the service's own events.
 */
#include "core/scenes/SceneService.h"

#include <algorithm>

#include "core/save/SaveService.h"
#include "framework/facade/ZorvikFramework.h"
#include "engine/async/AsyncOperationAwaiter.h"
#include "engine/async/StartSequence.h"
#include "engine/async/Waits.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/pool/Pool.h"
#include "framework/settings/ZorvikFrameworkSettings.h"
#include "ui/panels/LoadingPanel.h"
#include "ui/panels/PanelService.h"

namespace RuzaduVaved::SceneSystem {

namespace {
// The fallback is static so that the returned reference stays valid when there are no settings.
const SceneReference& Or(const ZorvikSettings* settings, const SceneReference ZorvikSettings::*field) {
  static const SceneReference none;
  return settings ? settings->*field : none;
}
}  // namespace

const SceneReference& SceneService::MainScene() { return Or(Settings(), &ZorvikSettings::mainScene); }
const SceneReference& SceneService::InitialScene() { return Or(Settings(), &ZorvikSettings::initialScene); }
const SceneReference& SceneService::GameScene() { return Or(Settings(), &ZorvikSettings::gameScene); }
const SceneReference& SceneService::MetaScene() { return Or(Settings(), &ZorvikSettings::metaScene); }

void SceneService::Initialize() {
  BaseService::Initialize();
  // Subscribed before the initial load starts, so that its events are heard too.
  loadedToken = engine::SceneManager::sceneLoaded().Subscribe(this, &SceneService::SceneLoaded);
  unloadedToken = engine::SceneManager::sceneUnloaded().Subscribe(this, &SceneService::SceneUnloaded);
  engine::StartSequence(this, LoadingWrapper(InitialScene().ScenePath(), 0));
}

void SceneService::DeInitialize() {
  engine::SceneManager::sceneLoaded().Unsubscribe(loadedToken);
  engine::SceneManager::sceneUnloaded().Unsubscribe(unloadedToken);
  BaseService::DeInitialize();
}

void SceneService::LoadScene(const std::string& sceneName, int sceneOrderIndex, bool showLoading) {
  if (IsSceneLoading(sceneName)) {
    engine::Log::Info(sceneName + " is already loading!");
    return;
  }
  engine::StartSequence(this, showLoading ? LoadingWrapper(sceneName, sceneOrderIndex)
                                          : LoadSceneSequence(sceneName, sceneOrderIndex));
}

void SceneService::LoadGameScene(bool showAds) {
  auto* frameworkSettings = Framework::ZorvikFramework::Settings();
  if (!showAds || !frameworkSettings || !frameworkSettings->HasAdOnGameSceneReload()) {
    CleanAndReload();
    return;
  }
  // The interstitial may complete after the service is gone; the reference lets the callback skip
  // the reload then.
  engine::Ref<SceneService> self(this);
  Framework::ZorvikFramework::ShowInterstitial(
      "gamescenereloaded",
      [self](bool shown) {
        // Passes true when no ad was shown. The answer is not used, and the reload follows either
        // way.
        Framework::ZorvikFramework::ReadyToShowRating(!shown);
        if (self) self->CleanAndReload();
      },
      {}, true);
}

void SceneService::CleanAndReload() {
  // The save is otherwise written only on pause and quit: a run killed later loses no finished level.
  SaveSystem::SaveService::Write();
  // Runs before the load sequence starts to unload the scenes. Loading into slot 0 clears the
  // whole stack when the game scene is open there.
  engine::Pool::DespawnAll();
  LoadScene(GameScene().ScenePath(), 0, true);
}

void SceneService::LoadMetaScene(bool withGameScene) {
  if (!withGameScene) {
    LoadScene(MetaScene().ScenePath(), 1, true);
    return;
  }
  engine::Pool::DespawnAll();
  // Set before the reload so that the level service finds it when it starts again.
  // LoadGameScene(false) goes straight to CleanAndReload, without an interstitial.
  ShouldLoadMetaScene = true;
  LoadGameScene(false);
}

// Compares with the exact string that was given to the load.
bool SceneService::IsSceneLoading(std::string_view sceneName) const {
  return std::find(loadingScenes.begin(), loadingScenes.end(), sceneName) != loadingScenes.end();
}

// Accepts a name or a path because the stack keeps whichever string the caller loaded with.
bool SceneService::IsSceneOpen(std::string_view nameOrPath) {
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
    engine::Scene scene = engine::SceneManager::GetSceneAt(i);
    if (scene.isLoaded() && (scene.name() == nameOrPath || scene.path() == nameOrPath)) return true;
  }
  return false;
}

bool SceneService::IsSceneValid(std::string_view nameOrPath) {
  for (const std::string& path : engine::SceneManager::RegisteredPaths()) {
    if (path == nameOrPath || engine::SceneManager::NameOfPath(path) == nameOrPath) return true;
  }
  return false;
}

void SceneService::WaitUntilAsync(float durationInSeconds, std::function<void()> callBack) {
  engine::StartSequence(this, WaitThenCall(durationInSeconds, std::move(callBack)));
}

engine::Task<> SceneService::WaitThenCall(float seconds, std::function<void()> callBack) {
  co_await engine::Delay(seconds);
  if (callBack) callBack();
}

// The name is taken by value: the coroutine outlives the call, so a reference to the caller's
// string could dangle after the first suspension. The index only decides what is unloaded first; a
// negative one, or one past the end of the stack, unloads nothing. The new scene is then appended
// to the end of the stack.
engine::Task<> SceneService::LoadSceneSequence(std::string sceneName, int sceneOrderIndex) {
  if (sceneOrderIndex >= 0 && sceneOrderIndex < static_cast<int>(activeScenes.size()) &&
      IsSceneOpen(activeScenes[sceneOrderIndex])) {
    // Goes from the top down, so erasing a slot does not shift those still to come. With two
    // scenes open, index 0 unloads slot 1 and then slot 0, while index 1 unloads only slot 1.
    for (int slot = static_cast<int>(activeScenes.size()) - 1; slot >= sceneOrderIndex; --slot) {
      // Another sequence may have shortened the stack during the unload below, so the slot is
      // checked again on each pass.
      if (slot >= static_cast<int>(activeScenes.size())) continue;
      std::string name = activeScenes[slot];
      // Erased before the unload suspends, so that other sequences no longer see this scene in the
      // stack.
      activeScenes.erase(activeScenes.begin() + slot);
      if (!IsSceneOpen(name)) continue;
      co_await engine::SceneManager::UnloadSceneAsync(name);
    }
  }

  if (!IsSceneValid(sceneName)) {
    engine::Log::Info(sceneName + " is not a valid scene!");
    co_return;
  }
  // LoadScene's check ran before the panel wait and the unloads, and another sequence may have
  // begun the same load since.
  if (IsSceneLoading(sceneName)) {
    engine::Log::Info(sceneName + " is already loading!");
    co_return;
  }

  loadingScenes.push_back(sceneName);
  std::shared_ptr<engine::AsyncOperation> operation =
      engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
  loadingOperations.push_back(operation);
  co_await operation;
  // Both entries go before the failure check, so a scene that failed to load can be requested
  // again.
  std::erase(loadingOperations, operation);
  if (auto it = std::find(loadingScenes.begin(), loadingScenes.end(), sceneName); it != loadingScenes.end()) {
    loadingScenes.erase(it);
  }
  if (operation->failed()) co_return;
  activeScenes.push_back(sceneName);

  // Holds back the active scene and the asset sweep until the other loads running at the same time
  // are done. The list is read anew at each check; when it is empty, all_of is true and there is
  // no wait.
  auto othersDone = [this] {
    return std::all_of(loadingOperations.begin(), loadingOperations.end(),
                       [](const std::shared_ptr<engine::AsyncOperation>& op) { return op->isDone(); });
  };
  if (!othersDone()) co_await engine::WaitUntil(othersDone);
  FinishScene(sceneName);
  co_await engine::Resources::UnloadUnusedAssets();
  engine::Log::Info("SceneService: UnloadUnusedAssets");
}

void SceneService::FinishScene(const std::string& sceneName) {
  // The string may be a name or a path, so both lookups are tried.
  engine::Scene scene = engine::SceneManager::GetSceneByName(sceneName);
  if (!scene.IsValid()) scene = engine::SceneManager::GetSceneByPath(sceneName);
  if (scene.IsValid()) {
    engine::SceneManager::SetActiveScene(scene);
    Framework::ZorvikFramework::SetCurrentScene(scene.name());
    engine::Log::Info("Active scene is: " + scene.name());
  }
}

PanelSystem::LoadingPanel* SceneService::GetLoadingPanel() {
  auto* panels = Zorvik::GetService<PanelSystem::PanelService>();
  return panels ? panels->Get<PanelSystem::LoadingPanel>() : nullptr;
}

engine::Task<> SceneService::LoadingWrapper(std::string sceneName, int sceneOrderIndex) {
  co_await engine::WaitUntil([] { return engine::Time::frameCount() > 3; });

  engine::Ref<PanelSystem::LoadingPanel> panel = GetLoadingPanel();
  if (panel) {
    if (!panel->IsVisible()) panel->Appear();
    // A panel destroyed in the meantime also ends the wait, which would otherwise never finish.
    auto shown = [panel] { return !panel || panel->IsVisible(); };
    co_await engine::WaitUntil(shown);
  }

  int loadId = ++currentWrappedLoad;
  // Cleared before the load because the new content may set it while loading; clearing it
  // afterwards would lose that signal and leave the wait to the timer.
  IsSceneActivated = false;
  // The timeout counts from before the unloads and the load. If it runs out during them, the
  // wrapper still finishes the sequence and then skips the activation wait. It also ends the wait
  // when the load failed and no content can report ready.
  engine::TaskHandle timer = engine::StartSequence(this, ActivationTimer(loadId));
  co_await LoadSceneSequence(sceneName, sceneOrderIndex);
  if (!IsSceneActivated) co_await engine::WaitUntil([this] { return IsSceneActivated; });
  timer.Stop();

  // Looked up again, since the panel may have changed during the load.
  panel = GetLoadingPanel();
  if (panel) {
    panel->Disappear();
    auto hidden = [panel] { return !panel || !panel->IsVisible(); };
    co_await engine::WaitUntil(hidden);
  }
}

engine::Task<> SceneService::ActivationTimer(int loadId) {
  co_await engine::Delay(kActivationTimeout);
  // If load 2 has begun when the timer of load 1 fires, 1 differs from 2 and the flag is left
  // alone.
  if (loadId == currentWrappedLoad) IsSceneActivated = true;
}

void SceneService::SceneLoaded(engine::Scene scene, engine::LoadSceneMode) {
  // The check for an empty path keeps an unset game scene from matching a scene that has no path.
  // The game scene event is raised before the general one.
  if (!GameScene().ScenePath().empty() && scene.path() == GameScene().ScenePath()) OnGameSceneLoaded.Raise(scene);
  OnSceneLoaded.Raise(scene);
}

void SceneService::SceneUnloaded(engine::Scene scene) {
  if (!GameScene().ScenePath().empty() && scene.path() == GameScene().ScenePath()) OnGameSceneUnLoaded.Raise(scene);
  OnSceneUnLoaded.Raise(scene);
}

}  // namespace RuzaduVaved::SceneSystem
