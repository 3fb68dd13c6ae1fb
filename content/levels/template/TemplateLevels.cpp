/*
 * Offers one tiny mini game as two levels that get their objects in different ways: one from a
 * registered scene, the other from a prefab that the level carries itself. Both run the same
 * screen builder and differ in who creates the root and which level handler it gets. The scene has
 * to be registered before the level that names it is loaded.
 */
#include "content/levels/template/TemplateLevels.h"

#include <string>

#include "content/kit/ui/Palette.h"
#include "content/widgets/KitWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/care/template/TestMiniGame.h"
#include "minigames/care/template/TestMiniGameHandler.h"
#include "minigames/care/template/TestMiniGameSceneLevel.h"
#include "minigames/care/template/TestMiniGameSceneLevelHandler.h"
#include "minigames/care/template/TestMiniGameTemplateLevel.h"
#include "minigames/care/template/TestMiniGameTemplateLevelHandler.h"

namespace content::levels {

namespace {

using namespace RuzaduVaved;
using kit::Palette;

constexpr const char* kMiniGameID = "template_minigame";

// Each call makes a new object, so the two levels do not share one mini game record.
std::shared_ptr<TestMiniGame> MakeMiniGame() {
  auto miniGame = std::make_shared<TestMiniGame>();
  miniGame->miniGameID = kMiniGameID;
  miniGame->headerText = "Template";
  return miniGame;
}

// The mini game is appended, so filling the same level twice would leave two entries in its list.
void Fill(LevelSystem::LevelBase& level, const std::string& id, const std::string& header) {
  level.id = id;
  level.headerText = header;
  level.header = header;
  level.explanation = "The smallest mini game: it only logs its lifecycle.";
  level.stats = {{LevelSystem::StatsType::Happiness, 5.0f}};
  level.miniGames.push_back(MakeMiniGame());
}

// The mini game on a screen of its own with a card that says what it is. The mini game never
// ends by itself: the card's button completes it from outside, so a player is never stuck.
void BuildMiniGame(engine::Transform* levelRoot, const std::string& kind) {
  engine::Canvas* canvas = KitWidgets::ScreenCanvas("Level Canvas", 5);
  canvas->transform()->SetParent(levelRoot, false);
  engine::GameObject* screen = KitWidgets::FullScreen("Template Mini Game", canvas->transform())->gameObject();
  auto* handler = screen->AddComponent<TestMiniGameHandler>();
  handler->miniGameID = kMiniGameID;
  // Starts disabled, so building the screen does not by itself run the mini game.
  handler->SetEnabled(false);

  engine::Image* card = KitWidgets::Card("Card", screen->transform(), {470.0f, 330.0f}, {0.0f, -250.0f}, Palette::Panel);
  KitWidgets::Icon("Badge", card->transform(), "icon_info", Palette::Primary, 64.0f, {0.0f, 115.0f});
  KitWidgets::Label("Title", card->transform(), "TEMPLATE MINI GAME", 34.0f, Palette::Text, {430.0f, 50.0f},
                    {0.0f, 55.0f});
  KitWidgets::Label("Kind", card->transform(), kind, 22.0f, Palette::TextMuted, {430.0f, 34.0f}, {0.0f, 15.0f});
  // The button's callback keeps this checked reference and not the bare pointer, because a tap may
  // come after the handler is gone; the reference then tests false and the tap does nothing. A tap
  // before the mini game has started is ignored too.
  engine::Ref<TestMiniGameHandler> self(handler);
  KitWidgets::Button("Finish Button", card->transform(), "FINISH", Palette::Positive, {280.0f, 96.0f}, {0.0f, -80.0f},
                     "icon_check")
      ->onClick()
      .Subscribe([self] {
        if (self && self->IsStarted()) self->CompleteMiniGame(false);
      });
}

void BuildSceneLevel() {
  engine::GameObject* root = engine::GameObject::Create("Level template_scene");
  root->AddComponent<TestMiniGameSceneLevelHandler>();
  BuildMiniGame(root->transform(), "A level that is a scene of its own");
}

}  // namespace

// Only the scene level needs registering; the template level brings its builder along in its
// prefab.
void RegisterTemplateLevels() { engine::SceneManager::Register(kTemplateLevelScene, BuildSceneLevel); }

std::vector<std::shared_ptr<LevelSystem::LevelBase>> MakeTemplateLevels() {
  auto templateLevel = std::make_shared<TestMiniGameTemplateLevel>();
  Fill(*templateLevel, "template_level", "Template level");
  // The lambda captures nothing from this function, so it can run after the function has returned.
  // It works on the root it is given, whereas the scene builder has to create one.
  templateLevel->levelTemplate = engine::Prefab("template_level", [](engine::GameObject& root) {
    root.SetName("Level template_level");
    root.AddComponent<TestMiniGameTemplateLevelHandler>();
    BuildMiniGame(root.transform(), "A level made from a template object");
  });

  auto sceneLevel = std::make_shared<TestMiniGameSceneLevel>();
  Fill(*sceneLevel, "template_scene", "Template scene");
  sceneLevel->scene = SceneReference(kTemplateLevelScene);
  return {templateLevel, sceneLevel};
}

}  // namespace content::levels
