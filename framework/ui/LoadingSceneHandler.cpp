/*
 * Takes the player from start-up to the loaded scene in one chain of tasks. Start subscribes to
 * the framework's progress and launches Run, which waits for initialisation and awaits LoadScene;
 * that in turn awaits Hide before unloading. Both progress sources drive the same bar, one after
 * the other.
 */
#include "framework/ui/LoadingSceneHandler.h"

#include "engine/async/Run.h"
#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/facade/ZorvikFramework.h"
#include "framework/facade/ZorvikFrameworkHandler.h"
#include "framework/ui/ProgressBar.h"

namespace RuzaduVaved::Framework::UI {

namespace {
constexpr int kFramesAfterLoad = 10;

// Looks at the scenes open at this moment, the loading screen's own included.
bool AllScenesLoaded() {
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
    if (!engine::SceneManager::GetSceneAt(i).isLoaded()) return false;
  }
  return true;
}
}  // namespace

engine::CanvasGroup* LoadingSceneHandler::canvasGroup() {
  if (!_canvasGroup) _canvasGroup = GetComponent<engine::CanvasGroup>();
  return _canvasGroup.get();
}

ProgressBar* LoadingSceneHandler::progressBar() {
  if (!_progressBar) _progressBar = GetComponentInChildren<ProgressBar>(true);
  return _progressBar.get();
}

void LoadingSceneHandler::Start() {
  handler = ZorvikFramework::frameworkHandler();
  if (!handler) {
    engine::Log::Error("[LoadingSceneHandler] There is no framework handler: the loading screen stays");
    return;
  }
  // The token is kept so that OnDestroy can end the subscription, which would otherwise call into
  // a destroyed object.
  progressSubscription = handler->LoadingProgress().ProgressChanged().Subscribe(
      this, &LoadingSceneHandler::UpdateZorvikFrameworkProgress);
  engine::Run(this, Run());
}

void LoadingSceneHandler::OnDestroy() {
  if (handler) handler->LoadingProgress().ProgressChanged().Unsubscribe(progressSubscription);
}

void LoadingSceneHandler::UpdateZorvikFrameworkProgress(ProgressReporter<float>* sender, float percentage) {
  (void)sender;
  // Maps progress onto the lower half: 0.6 becomes 0.3.
  if (ProgressBar* bar = progressBar()) bar->UpdateProgress(percentage, 0.0f, 0.5f);
}

engine::Task<> LoadingSceneHandler::Run() {
  engine::Ref<ZorvikFrameworkHandler> framework = handler;
  // A framework handler that has gone counts as not initialised.
  auto initialized = [framework] { return framework && framework->IsInitialized(); };
  co_await engine::WaitUntil(initialized);
  co_await LoadScene();
}

engine::Task<> LoadingSceneHandler::LoadScene() {
  // Checked before loading, so a wrong name leaves the screen up with an error.
  if (sceneToLoad.empty() || !engine::SceneManager::IsRegistered(sceneToLoad)) {
    engine::Log::Error("[LoadingSceneHandler] The scene to load, '" + sceneToLoad +
                       "', is not known: the loading screen stays");
    co_return;
  }
  engine::Log::Info("[LoadingSceneHandler] Loading " + sceneToLoad);
  auto load = engine::SceneManager::LoadSceneAsync(sceneToLoad, engine::LoadSceneMode::Additive);
  while (!load->isDone()) {
    // Continues where start-up stopped: a load progress of 0.5 gives 0.65.
    if (ProgressBar* bar = progressBar()) bar->UpdateProgress(load->progress(), 0.5f, 0.8f);
    co_await engine::NextFrame();
  }
  co_await engine::Frames(kFramesAfterLoad);
  while (true) {
    bool loaded = AllScenesLoaded();
    // Sent on each pass before the result is tested, so at least one 0 goes out ahead of the final
    // 1.
    ZorvikFramework::TrackLogProgress("scene_loaded", 0);
    if (loaded) break;
    co_await engine::NextFrame();
  }
  ZorvikFramework::TrackLogProgress("scene_loaded", 1);
  co_await Hide();
  engine::Log::Info("[LoadingSceneHandler] Unloading the loading screen's scene " + gameObject()->scene().name());
  // Comes last, since it removes the scene that holds this object.
  engine::SceneManager::UnloadSceneAsync(gameObject()->scene());
}

engine::Task<> LoadingSceneHandler::Hide() {
  engine::CanvasGroup* group = canvasGroup();
  if (!group) co_return;
  // The group can vanish between frames, so the loop tests a reference on each pass.
  engine::Ref<engine::CanvasGroup> fading = group;
  while (fading && fading->alpha() > 0.0f) {
    // Alpha falls by 2 per second, so a full fade takes about half a second.
    fading->SetAlpha(fading->alpha() - 2.0f * engine::Time::deltaTime());
    co_await engine::NextFrame();
  }
}

}  // namespace RuzaduVaved::Framework::UI
