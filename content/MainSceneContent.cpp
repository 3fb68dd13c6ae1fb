/*
 * Builds the scene that holds the run's services, all as components of a single object, followed
 * by the shared event system and the tutorial's finger overlay. The builder is private to the file
 * and is reached through its registration under the scene's name.
 */
#include "content/MainSceneContent.h"

#include "content/CoreServicesContent.h"
#include "content/ads/AdDebugOptions.h"
#include "content/tutorials/TutorialContent.h"
#include "core/application/ApplicationService.h"
#include "core/application/DataService.h"
#include "core/scenes/SceneService.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiBuilder.h"

namespace content {

namespace {
void BuildMainScene() {
  engine::GameObject* services = engine::GameObject::Create("Zorvik Services");
  services->AddComponent<RuzaduVaved::ApplicationSystem::ApplicationService>();
  services->AddComponent<RuzaduVaved::DataSystem::DataService>();
  services->AddComponent<RuzaduVaved::SceneSystem::SceneService>();
  AddRunServices(services);
  services->AddComponent<AdDebugOptions>();
  // One event system for every canvas of the run.
  engine::UiBuilder::CreateEventSystem();
  TutorialContent::BuildFingerOverlay();
}
}  // namespace

// Only the function is handed over here; the scene's objects come into being when it is called.
void RegisterMainScene() { engine::SceneManager::Register(kMainScene, BuildMainScene); }

}  // namespace content
