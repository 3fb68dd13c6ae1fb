/*
 * Builds the game scene by running a fixed list of functions over one shared GameSceneParts. The
 * first ones create the camera, the services object and the canvas and store them there; later
 * ones read these pointers and attach menus, services, popups and the loading panel. The list is
 * therefore in order of dependency: a function moved ahead of the one that fills its pointer would
 * be handed null.
 */
#include "content/GameSceneContent.h"

#include <functional>
#include <vector>

#include "content/CoreServicesContent.h"
#include "content/MenusContent.h"
#include "content/UpgradeViewContent.h"
#include "content/PopupsContent.h"
#include "content/GameSceneUiContent.h"
#include "content/KitStageContent.h"
#include "content/career/CareerServices.h"
#include "content/characters/TeamUniformContent.h"
#include "content/tutorials/TutorialContent.h"
#include "content/widgets/KitWidgets.h"
#include "content/kit/look/SceneLook.h"
#include "content/kit/ui/Palette.h"
#include "content/levels/default/DefaultLevels.h"
#include "core/game/GameService.h"
#include "core/levels/LevelService.h"
#include "core/levels/LevelSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/panels/LoadingPanel.h"
#include "ui/panels/MaskFadePanelExtension.h"
#include "ui/panels/PanelService.h"

namespace content {

namespace {

using kit::Palette;

// Fills `parts.camera`, which the upgrade view and the camera services use later.
void BuildWorld(GameSceneParts& parts) {
  engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  parts.camera = cameraObject->AddComponent<engine::Camera>();
  parts.camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  parts.camera->SetBackgroundColor(Palette::SkyTop);
  parts.camera->SetFieldOfView(50.0f);
  // Position, target and field of view are those of the "Game Ready Camera" in
  // CoreServicesContent.cpp, the one virtual camera enabled at the start, so the view does not
  // jump when the brain takes over. Change both places together.
  cameraObject->transform()->SetPosition({0.0f, 6.0f, -10.0f});
  cameraObject->transform()->LookAt({0.0f, 0.0f, 2.0f});

  engine::GameObject* sun = engine::GameObject::Create("Directional Light");
  sun->AddComponent<engine::Light>()->SetIntensity(1.0f);
  sun->transform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
  // Comes last because it works on the camera and the light, both of which must exist by now.
  kit::SceneLook::Outdoor(*parts.camera, *sun->GetComponent<engine::Light>());
}

// Creates the object that the currency, score, camera and career services are added to afterwards,
// and gives the level service its two assets as soon as it exists.
void BuildServices(GameSceneParts& parts) {
  parts.services = engine::GameObject::Create("Game Services");
  parts.services->AddComponent<RuzaduVaved::GameSystem::GameService>();
  auto* levels = parts.services->AddComponent<RuzaduVaved::LevelSystem::LevelService>();
  levels->levelSetup = engine::Resources::Load<RuzaduVaved::LevelSystem::LevelSetup>(levels::kDefaultLevelSetup);
  levels->fitnessLevels = engine::Resources::Load<RuzaduVaved::LevelSystem::LevelSet>(levels::kDefaultFitnessLevels);
}

void BuildCanvas(GameSceneParts& parts) {
  parts.canvas = KitWidgets::ScreenCanvas("Canvas", 10);
  // The panel service goes on the canvas before any menu, popup or loading panel is put under it.
  parts.canvas->gameObject()->AddComponent<RuzaduVaved::PanelSystem::PanelService>();
}

// Covers the screen while scenes load; it starts covering, so that a reloaded game scene comes
// up behind it and is revealed when its level is ready. Its picture and label sit where the
// start-up loading screen has its own, which fades out over it; nothing of it draws outside it.
void BuildLoadingPanel(GameSceneParts& parts) {
  engine::GameObject* panelObject = KitWidgets::FullScreen("Loading Panel", parts.canvas->transform())->gameObject();
  // Kept off until both components below have their images; the last line switches it on, so the
  // scene starts covered.
  panelObject->SetActive(false);
  panelObject->AddComponent<engine::Canvas>();
  panelObject->AddComponent<engine::CanvasGroup>();
  panelObject->AddComponent<engine::RectMask2D>();
  auto* background = KitWidgets::FullScreen("Background", panelObject->transform())->gameObject()->AddComponent<engine::Image>();
  background->SetColor(Palette::Background);
  // The two footballs share a centre, and the accent-coloured one is smaller: 150 against 180
  // units leaves a light margin of 15 on each side.
  engine::Image* picture = KitWidgets::Icon("Loading Image", panelObject->transform(), "icon_football",
                                            Palette::TextLight, 180.0f, {0.0f, 90.0f});
  engine::Image* colored = KitWidgets::Icon("Colored Loading Image", panelObject->transform(), "icon_football",
                                            Palette::Accent, 150.0f, {0.0f, 90.0f});
  KitWidgets::Label("Loading Label", panelObject->transform(), "LOADING", 26.0f, Palette::TextLight, {300.0f, 40.0f},
                    {0.0f, -200.0f});
  // The fade extension and the loading panel are given the same two pictures, so they act on
  // shared images; only the extension also gets the background.
  auto* mask = panelObject->AddComponent<RuzaduVaved::PanelSystem::MaskFadePanelExtension>();
  mask->loadingImage = picture;
  mask->coloredLoadingImage = colored;
  mask->backgroundImage = background;
  auto* panel = panelObject->AddComponent<RuzaduVaved::PanelSystem::LoadingPanel>();
  panel->loadingImage = picture;
  panel->coloredLoadingImage = colored;
  panelObject->SetActive(true);
}

// The sections in building order. A part of the game that adds to the game scene adds its
// function here.
const std::vector<std::function<void(GameSceneParts&)>>& Sections() {
  // The list is static, so it is made on the first call and reused each time the scene is built.
  // It must hold no state of a single scene. The lambdas pick from the parts what a function with
  // another signature needs.
  static const std::vector<std::function<void(GameSceneParts&)>> sections = {
      BuildWorld,
      [](GameSceneParts&) { AddTeamUniformManager(); },
      AddKitStage,
      BuildServices,
      BuildCanvas,
      [](GameSceneParts& parts) { AddMenus(parts.canvas); },
      [](GameSceneParts& parts) { AddUpgradeView(parts.camera, parts.canvas); },
      [](GameSceneParts& parts) { AddGameSceneServices(parts.camera, parts.services, parts.canvas); },
      [](GameSceneParts& parts) { AddGameSceneUi(parts.canvas, parts.services); },
      [](GameSceneParts& parts) { AddCareerServices(parts.services); },
      [](GameSceneParts&) {
        // Both tutorial canvases are built without the shared parts, so they do not depend on the
        // menu canvas.
        TutorialContent::BuildTutorialCanvas();
        TutorialContent::BuildFeedbackCanvas();
      },
      [](GameSceneParts& parts) { AddPopups(parts.canvas); },
      BuildLoadingPanel,
  };
  return sections;
}

void BuildGameScene() {
  // The parts live only as long as this call. A section may keep the objects they point to, but
  // not a reference to the struct itself.
  GameSceneParts parts;
  for (const auto& section : Sections()) section(parts);
}

}  // namespace

void RegisterGameScene() { engine::SceneManager::Register(kGameScene, BuildGameScene); }

}  // namespace content
