#include "content/Content.h"

#include "content/CoreServicesContent.h"
#include "content/FrameworkSettingsContent.h"
#include "content/GameSceneContent.h"
#include "content/GameSettingsContent.h"
#include "content/MainSceneContent.h"
#include "content/levels/default/DefaultLevels.h"
#include "content/kit/audio/KitAudio.h"
#include "content/kit/ui/UiKit.h"

#include "engine/core/SceneManager.h"

namespace content {

namespace {
// Until the loading screen exists, the first scene only loads the main scene.
void BuildFirstScene() { engine::SceneManager::LoadSceneAsync(kMainScene, engine::LoadSceneMode::Additive); }
}  // namespace

void RegisterAll() {
  static bool done = false;
  if (done) return;
  done = true;
  kit::UiKit::Install();
  kit::KitAudio::Register();
  RegisterGameSettings();
  RegisterCoreServiceAssets();
  RegisterFrameworkSettings();
  engine::SceneManager::Register(kFirstScene, BuildFirstScene);
  RegisterMainScene();
  RegisterGameScene();
  levels::RegisterDefaultLevels();
}

void Boot() { engine::SceneManager::LoadScene(kFirstScene); }

}  // namespace content
