#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/facade/ProgressReporter.h"

namespace engine {
class CanvasGroup;
}

namespace RuzaduVaved::Framework {
class ZorvikFrameworkHandler;
}

namespace RuzaduVaved::Framework::UI {

class ProgressBar;

// The loading screen: shows the framework's start-up on the first half of the bar, loads
// `sceneToLoad` additively once the framework is initialised (the load fills the bar to 0.8),
// waits until every scene is loaded, fades out and unloads its own scene.
class LoadingSceneHandler : public engine::Behaviour {
 public:
  void UpdateZorvikFrameworkProgress(ProgressReporter<float>* sender, float percentage);
  engine::Task<> LoadScene();
  engine::Task<> Hide();

  // Editor data: the scene with the game-core services.
  std::string sceneToLoad;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Task<> Run();
  engine::CanvasGroup* canvasGroup();
  ProgressBar* progressBar();

  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<ProgressBar> _progressBar;
  engine::Ref<ZorvikFrameworkHandler> handler;
  engine::EventToken progressSubscription;
};

}  // namespace RuzaduVaved::Framework::UI
