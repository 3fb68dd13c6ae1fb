#include "content/GameSceneContent.h"

#include <functional>
#include <vector>

#include "content/CoreServicesContent.h"
#include "content/GameSceneMenus.h"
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
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/panels/LoadingPanel.h"
#include "ui/panels/MaskFadePanelExtension.h"
#include "ui/panels/PanelService.h"

namespace content {

namespace {

using kit::Palette;

void BuildWorld(GameSceneParts& parts) {
  engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  parts.camera = cameraObject->AddComponent<engine::Camera>();
  parts.camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  parts.camera->SetBackgroundColor(Palette::SkyTop);
  parts.camera->SetFieldOfView(50.0f);
  cameraObject->transform()->SetPosition({0.0f, 6.0f, -10.0f});
  cameraObject->transform()->LookAt({0.0f, 0.0f, 2.0f});

  engine::GameObject* sun = engine::GameObject::Create("Directional Light");
  sun->AddComponent<engine::Light>()->SetIntensity(1.0f);
  sun->transform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
  kit::SceneLook::Outdoor(*parts.camera, *sun->GetComponent<engine::Light>());
}

void BuildServices(GameSceneParts& parts) {
  parts.services = engine::GameObject::Create("Game Services");
  parts.services->AddComponent<RuzaduVaved::GameSystem::GameService>();
  auto* levels = parts.services->AddComponent<RuzaduVaved::LevelSystem::LevelService>();
  levels->levelSetup = engine::Resources::Load<RuzaduVaved::LevelSystem::LevelSetup>(levels::kDefaultLevelSetup);
}

void BuildCanvas(GameSceneParts& parts) {
  parts.canvas = KitWidgets::ScreenCanvas("Canvas", 10);
  parts.canvas->gameObject()->AddComponent<RuzaduVaved::PanelSystem::PanelService>();
}

engine::GameObject* MenuScreen(const char* name, engine::Transform* parent) {
  engine::GameObject* screen = KitWidgets::FullScreen(name, parent)->gameObject();
  screen->SetActive(false);
  return screen;
}

// The won and failed screens: a dimmed backdrop, a card with an icon, a title and a line, and
// the button that goes on.
struct ResultScreen {
  const char* name;
  const char* title;
  const char* subtitle;
  const char* icon;
  engine::Color iconColor;
  const char* button;
  const char* buttonLabel;
  const char* buttonIcon;
  engine::Color buttonColor;
};

engine::GameObject* BuildResultScreen(engine::Transform* parent, const ResultScreen& spec,
                                      std::function<void()> onButton) {
  engine::GameObject* screen = MenuScreen(spec.name, parent);
  KitWidgets::FullScreen("Dim", screen->transform())->gameObject()->AddComponent<engine::Image>()->SetColor(Palette::Dim);
  engine::Image* card = KitWidgets::Card("Card", screen->transform(), {440.0f, 460.0f}, {0.0f, 20.0f}, Palette::Panel);
  engine::Transform* content = card->transform();
  KitWidgets::Icon("Badge Shadow", content, "circle", spec.iconColor, 150.0f, {0.0f, 140.0f});
  KitWidgets::Icon("Badge", content, spec.icon, Palette::TextLight, 96.0f, {0.0f, 140.0f});
  KitWidgets::Label("Title", content, spec.title, 40.0f, Palette::Text, {400.0f, 60.0f}, {0.0f, 20.0f});
  KitWidgets::Label("Subtitle", content, spec.subtitle, 24.0f, Palette::TextMuted, {400.0f, 40.0f}, {0.0f, -30.0f});
  KitWidgets::Button(spec.button, content, spec.buttonLabel, spec.buttonColor, {320.0f, 100.0f}, {0.0f, -140.0f},
                     spec.buttonIcon)
      ->onClick()
      .Subscribe(std::move(onButton));
  return screen;
}

void BuildMenus(GameSceneParts& parts) {
  engine::GameObject* menusObject = KitWidgets::FullScreen("Menus", parts.canvas->transform())->gameObject();
  auto* menus = menusObject->AddComponent<GameSceneMenus>();
  engine::Ref<GameSceneMenus> self(menus);

  engine::GameObject* home = MenuScreen("Home Menu", menusObject->transform());
  menus->home = home;
  engine::Image* title = KitWidgets::Card("Title Card", home->transform(), {420.0f, 170.0f}, {0.0f, 310.0f},
                                         Palette::PanelDark);
  menus->homeLevelLabel = KitWidgets::Label("Level Label", title->transform(), "LEVEL 1", 58.0f, Palette::TextLight,
                                            {400.0f, 80.0f}, {0.0f, 22.0f});
  KitWidgets::Label("Tagline", title->transform(), "ROAD TO THE DRAFT", 26.0f, Palette::Gold, {400.0f, 40.0f},
                    {0.0f, -42.0f});
  engine::Button* play = KitWidgets::Button("Play Button", home->transform(), "PLAY", Palette::Positive,
                                            {300.0f, 110.0f}, {0.0f, -300.0f}, "icon_play");
  play->onClick().Subscribe([self] {
    if (self) self->Play();
  });

  engine::GameObject* gamePlay = MenuScreen("Game Play Menu", menusObject->transform());
  menus->gamePlay = gamePlay;
  // Top left: the currency counter has the top right.
  engine::Image* strip = KitWidgets::Card("Level Pill", gamePlay->transform(), {200.0f, 64.0f}, {-150.0f, 420.0f},
                                          Palette::PanelDark);
  strip->SetSprite("pill");
  menus->playLevelLabel =
      KitWidgets::Label("Level Label", strip->transform(), "LEVEL 1", 30.0f, Palette::TextLight, {200.0f, 64.0f}, {});

  menus->pause = MenuScreen("Pause Menu", menusObject->transform());

  menus->won = BuildResultScreen(menusObject->transform(),
                                 {"Game Won Menu", "LEVEL COMPLETE!", "Your career moves on", "icon_trophy", Palette::Gold,
                                  "Continue Button", "CONTINUE", "icon_arrow_right", Palette::Positive},
                                 [self] {
                                   if (self) self->Continue();
                                 });
  menus->fail = BuildResultScreen(menusObject->transform(),
                                  {"Game Fail Menu", "LEVEL FAILED", "Shake it off and go again", "icon_close",
                                   Palette::Negative, "Retry Button", "RETRY", "icon_retry", Palette::Accent},
                                  [self] {
                                    if (self) self->Retry();
                                  });
}

// Covers the screen while scenes load; it starts covering, so that a reloaded game scene comes
// up behind it and is revealed when its level is ready.
void BuildLoadingPanel(GameSceneParts& parts) {
  engine::GameObject* panelObject = KitWidgets::FullScreen("Loading Panel", parts.canvas->transform())->gameObject();
  panelObject->SetActive(false);
  panelObject->AddComponent<engine::Canvas>();
  panelObject->AddComponent<engine::CanvasGroup>();
  auto* background = KitWidgets::FullScreen("Background", panelObject->transform())->gameObject()->AddComponent<engine::Image>();
  background->SetColor(Palette::Background);
  engine::Image* picture = KitWidgets::Icon("Loading Image", panelObject->transform(), "icon_football",
                                            Palette::TextLight, 180.0f, {0.0f, 40.0f});
  engine::Image* colored = KitWidgets::Icon("Colored Loading Image", panelObject->transform(), "icon_football",
                                            Palette::Accent, 150.0f, {0.0f, 40.0f});
  KitWidgets::Label("Loading Label", panelObject->transform(), "LOADING", 30.0f, Palette::TextLight, {300.0f, 50.0f},
                    {0.0f, -110.0f});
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
  static const std::vector<std::function<void(GameSceneParts&)>> sections = {
      BuildWorld,
      [](GameSceneParts&) { AddTeamUniformManager(); },
      AddKitStage,
      BuildServices,
      BuildCanvas,
      BuildMenus,
      [](GameSceneParts& parts) { AddGameSceneServices(parts.camera, parts.services, parts.canvas); },
      [](GameSceneParts& parts) { AddGameSceneUi(parts.canvas, parts.services); },
      [](GameSceneParts& parts) { AddCareerServices(parts.services); },
      [](GameSceneParts&) {
        TutorialContent::BuildTutorialCanvas();
        TutorialContent::BuildFeedbackCanvas();
      },
      BuildLoadingPanel,
  };
  return sections;
}

void BuildGameScene() {
  GameSceneParts parts;
  for (const auto& section : Sections()) section(parts);
}

}  // namespace

void RegisterGameScene() { engine::SceneManager::Register(kGameScene, BuildGameScene); }

}  // namespace content
