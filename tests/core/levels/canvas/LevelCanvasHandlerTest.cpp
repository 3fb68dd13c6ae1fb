/*
 * Plays a small level in a hand-built game scene and watches what the level's canvas handler does
 * with headers, input and fading. Load puts the menus and tutorials in place, describes the level
 * as a prefab, then activates the game and level services and picks the handler out of the current
 * level. The tests drive it through game states, completed mini games and button clicks. They read
 * the results from the tutorial service's list, the canvas and its group, stepping time by hand
 * because headers, input and fades arrive some frames later.
 */
#include "core/levels/canvas/LevelCanvasHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game/GameService.h"
#include "core/levels/DefaultMiniGame.h"
#include "core/levels/DefaultMiniGameHandler.h"
#include "core/levels/LevelService.h"
#include "core/levels/LevelSetup.h"
#include "core/levels/TemplateLevel.h"
#include "core/levels/TemplateLevelHandler.h"
#include "core/registry/Zorvik.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "tests/core/scenes/FrameworkFixture.h"
#include "tests/support/GameTestContext.h"
#include "ui/buttons/DefaultButton.h"
#include "ui/menus/GamePlayMenu.h"
#include "ui/menus/HomeMenu.h"
#include "ui/menus/ICharacterObjectUpgradeMenu.h"
#include "ui/menus/MenuService.h"
#include "ui/panels/PanelService.h"
#include "ui/tutorials/HeaderTextTutorial.h"
#include "ui/tutorials/HeaderTextTutorialPosition.h"
#include "ui/tutorials/TutorialService.h"

namespace {

using namespace RuzaduVaved;
using namespace RuzaduVaved::LevelSystem;
using GameSystem::GameService;
using GameSystem::GameState;
using TutorialSystem::HeaderTextTutorial;
using duz::test::CleanServices;

// The wardrobe as the home menu sees it: a menu with a close button.
class StubUpgradeMenu : public MenuSystem::BaseMenu, public MenuSystem::ICharacterObjectUpgradeMenu {
 public:
  void FindUpgradeableControllers() override {}
  DefaultButton* CloseButton() const override { return closeButton.get(); }
  engine::Ref<DefaultButton> closeButton;
};

DefaultButton* MakeButton(const char* name, engine::Transform* parent) {
  engine::Button* button = engine::UiBuilder::CreateButton(name, parent, name);
  return button->gameObject()->AddComponent<DefaultButton>();
}

// Describes the level that Load builds. Each entry of miniGameHeaders makes one mini game, and an
// empty string makes one without a header. With withCanvas false the level has no canvas handler,
// so the fixture's handler stays null.
struct LevelShape {
  std::string header;
  std::vector<std::string> miniGameHeaders;
  bool withCanvas = true;
};

// A game scene's services (game, level, panels, menus with a home menu, tutorials with a header
// template) over one template level whose canvas has the handler and a header marker at (0, 300).
class LevelCanvasTest : public ::testing::Test {
 protected:
  void Load(const LevelShape& shape, bool withUpgradeMenu = true, bool withHeaderTemplate = true) {
    canvas = engine::UiBuilder::CreateCanvas("Menu Canvas");
    canvas->gameObject()->AddComponent<PanelSystem::PanelService>();
    canvas->gameObject()->AddComponent<MenuSystem::MenuService>();
    auto* tutorials = canvas->gameObject()->AddComponent<TutorialSystem::TutorialService>();
    engine::GameObject* holder = ctx.Create("Templates", canvas->transform());
    // Keeps the template below it inactive, so it is there to be copied rather than shown.
    holder->SetActive(false);
    if (withHeaderTemplate) {
      engine::GameObject* header = engine::UiBuilder::CreateRect("Header", holder->transform())->gameObject();
      tutorials->handTutorialTemplates = {header->AddComponent<HeaderTextTutorial>()};
    }
    engine::GameObject* homeObject = engine::UiBuilder::CreateRect("Home", canvas->transform())->gameObject();
    // The menu is inactive while its fields are filled in, so it already has its upgrade button
    // and the auto-start setting when it is activated.
    homeObject->SetActive(false);
    home = homeObject->AddComponent<MenuSystem::HomeMenu>();
    // The tests start the game themselves, which lets them look at the state before the first mini
    // game.
    home->autoStartGame = false;
    home->upgradeButton = MakeButton("Upgrade", homeObject->transform());
    homeObject->SetActive(true);
    engine::UiBuilder::CreateRect("Play", canvas->transform())->gameObject()->AddComponent<MenuSystem::GamePlayMenu>();
    if (withUpgradeMenu) {
      engine::GameObject* wardrobe = engine::UiBuilder::CreateRect("Wardrobe", canvas->transform())->gameObject();
      // Same order as for the home menu: the close button is set before the wardrobe becomes
      // active.
      wardrobe->SetActive(false);
      auto* upgrade = wardrobe->AddComponent<StubUpgradeMenu>();
      upgrade->closeButton = MakeButton("Close", wardrobe->transform());
      wardrobe->SetActive(true);
    }

    auto level = std::make_shared<TemplateLevel>();
    level->id = "level";
    level->headerText = shape.header;
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < shape.miniGameHeaders.size(); ++i) {
      auto miniGame = std::make_shared<DefaultMiniGame>();
      miniGame->miniGameID = "g" + std::to_string(i);
      miniGame->headerText = shape.miniGameHeaders[i];
      level->miniGames.push_back(miniGame);
      ids.push_back(miniGame->miniGameID);
    }
    bool withCanvas = shape.withCanvas;
    // The builder captures copies, since the prefab is kept in the level and may run after the
    // shape passed to Load is gone.
    level->levelTemplate = engine::Prefab("level", [ids, withCanvas](engine::GameObject& root) {
      root.AddComponent<TemplateLevelHandler>();
      for (const std::string& id : ids) {
        // The handler objects carry the ids g0, g1 and so on given to the level's mini games
        // above, in the same order.
        engine::GameObject::Create(id, root.transform())->AddComponent<DefaultMiniGameHandler>()->miniGameID = id;
      }
      if (!withCanvas) return;
      engine::Canvas* levelCanvas = engine::UiBuilder::CreateCanvas("Level Canvas");
      // Under the level's root the canvas can be found by the child search at the end of Load, and
      // it goes away together with the level.
      levelCanvas->transform()->SetParent(root.transform(), false);
      levelCanvas->gameObject()->AddComponent<engine::CanvasGroup>();
      levelCanvas->gameObject()->AddComponent<LevelCanvasHandler>();
      engine::GameObject* marker = engine::GameObject::Create("Header Position", levelCanvas->transform());
      marker->transform()->SetLocalPosition({0, 300, 0});
      marker->AddComponent<TutorialSystem::HeaderTextTutorialPosition>();
    });
    setup = std::make_shared<LevelSetup>();
    setup->poolSet = std::make_shared<LevelSet>();
    setup->poolSet->id = "pool";
    setup->poolSet->levels = {level};

    engine::GameObject* services = ctx.Create("Game Services");
    // The level service needs its setup before it starts, so both services are added inactive and
    // switched on together.
    services->SetActive(false);
    services->AddComponent<GameService>();
    // The service gets a plain pointer; the fixture's shared pointer is what keeps the setup
    // alive.
    services->AddComponent<LevelService>()->levelSetup = setup.get();
    services->SetActive(true);
    game = Zorvik::GetService<GameService>();
    levels = Zorvik::GetService<LevelService>();
    // Stays null if there is no current level or the level has no canvas handler.
    handler = levels->CurrentLevelHandler()
                  ? levels->CurrentLevelHandler()->HandlerObject()->GetComponentInChildren<LevelCanvasHandler>(true)
                  : nullptr;
  }

  // Filters the service's tutorials down to headers by dynamic cast, so other kinds of tutorial do
  // not affect the counts. A header that is still disappearing can be in the list.
  std::vector<HeaderTextTutorial*> Headers() {
    std::vector<HeaderTextTutorial*> out;
    for (auto* t : Zorvik::GetService<TutorialSystem::TutorialService>()->HandTutorials()) {
      if (auto* h = dynamic_cast<HeaderTextTutorial*>(t)) out.push_back(h);
    }
    return out;
  }
  engine::Canvas* LevelCanvas() const { return handler->GetComponent<engine::Canvas>(); }
  engine::CanvasGroup* LevelGroup() const { return handler->GetComponent<engine::CanvasGroup>(); }
  // Input counts as on only when all three switches agree, so a false result means that at least
  // one is off, not that all are.
  bool InputOn() const { return LevelCanvas()->enabled() && LevelGroup()->blocksRaycasts() && LevelGroup()->interactable(); }
  // A step of 1/64 second is exact in binary floating point, so adding up frames brings no
  // rounding drift near the time limits tested.
  void Seconds(float s) { ctx.Seconds(s, 1.0f / 64.0f); }

  CleanServices clean;
  duz::test::GameTestContext ctx;
  engine::Canvas* canvas = nullptr;
  MenuSystem::HomeMenu* home = nullptr;
  std::shared_ptr<LevelSetup> setup;
  GameService* game = nullptr;
  LevelService* levels = nullptr;
  LevelCanvasHandler* handler = nullptr;
};

TEST_F(LevelCanvasTest, TheLevelHeaderComesAfterATenthOfASecondOfRealTime) {
  Load({"Game day", {"Run!"}});
  ASSERT_NE(handler, nullptr);
  // With game time stopped, the header can appear only if its delay runs on unscaled time.
  ctx.SetTimeScale(0.0f);
  Seconds(0.06f);
  EXPECT_TRUE(Headers().empty());
  // The two waits bracket the delay: 0.06 s is short of a tenth of a second, and 0.12 s is past
  // it.
  Seconds(0.06f);
  ASSERT_EQ(Headers().size(), 1u);
  EXPECT_EQ(Headers()[0]->Text(), "Game day");
  // The header takes its place from the marker that Load put at (0, 300).
  EXPECT_EQ(Headers()[0]->rectTransform()->anchoredPosition(), engine::Vector2(0, 300));
  EXPECT_EQ(handler->HeaderText(), Headers()[0]);
}

TEST_F(LevelCanvasTest, EachMiniGameSwapsTheHeaderAndTurnsInputOnAfterTheThirdEndOfFrame) {
  Load({"", {"Run!", "", "Kick!"}});
  Seconds(0.2f);
  EXPECT_TRUE(Headers().empty());  // no level header
  // Input is turned off first, so that finding it on later can be credited to the mini game
  // starting.
  handler->SetCanvasState(false);
  game->StartGame();
  // The header is there as soon as the game starts, without a frame in between, whereas input
  // waits for three.
  ASSERT_EQ(Headers().size(), 1u);
  HeaderTextTutorial* first = Headers()[0];
  EXPECT_EQ(first->Text(), "Run!");
  ctx.Frames(2);
  EXPECT_FALSE(InputOn());
  ctx.Frame();
  EXPECT_TRUE(InputOn());

  // An empty header hides the last and shows none.
  levels->CurrentLevelHandler()->HandlerObject()->GetComponentsInChildren<DefaultMiniGameHandler>(true)[0]->CompleteMiniGame(false);
  // Hiding begins at once but takes time; the old header leaves the service's list within the next
  // 0.3 s.
  EXPECT_TRUE(first->IsDisappearing());
  Seconds(0.3f);
  EXPECT_TRUE(Headers().empty());
  // Completing the second mini game starts the third, whose header is shown although the one
  // before had none.
  levels->CurrentLevelHandler()->HandlerObject()->GetComponentsInChildren<DefaultMiniGameHandler>(true)[1]->CompleteMiniGame(false);
  ASSERT_EQ(Headers().size(), 1u);
  EXPECT_EQ(Headers()[0]->Text(), "Kick!");
}

TEST_F(LevelCanvasTest, WinningHidesTheHeaderThenFadesTheCanvasOut) {
  Load({"Level", {"Run!"}});
  Seconds(0.2f);
  game->StartGame();
  HeaderTextTutorial* header = handler->HeaderText();
  ASSERT_NE(header, nullptr);
  EXPECT_FALSE(header->IsDisappearing());
  std::vector<std::string> order;
  // Both subscribers write to one list, which records the order of the two events. No frame runs
  // before the comparison, so both have to be raised inside CompleteMiniGame.
  header->OnPreDisappear().Subscribe([&order] { order.push_back("header hides"); });
  game->OnGameStateChanged.Subscribe([&order](GameState s) {
    if (s == GameState::Won) order.push_back("won");
  });
  levels->CurrentLevelHandler()->HandlerObject()->GetComponentInChildren<DefaultMiniGameHandler>(true)->CompleteMiniGame(false);
  EXPECT_EQ(order, (std::vector<std::string>{"header hides", "won"}));
  // Winning does not cut input at once. Halfway through, at 0.15 s, the alpha lies between 0 and
  // 1; by 0.3 s it is 0 and input is off.
  EXPECT_TRUE(InputOn());
  Seconds(0.15f);
  EXPECT_GT(LevelGroup()->alpha(), 0.0f);
  EXPECT_LT(LevelGroup()->alpha(), 1.0f);
  Seconds(0.15f);
  EXPECT_FLOAT_EQ(LevelGroup()->alpha(), 0.0f);
  EXPECT_FALSE(InputOn());
}

TEST_F(LevelCanvasTest, WonThenFailedLeavesOneFade) {
  Load({"Level", {"Run!"}});
  // The fade is looked up by the canvas group's instance id, so the handler has to start its tween
  // under that same id.
  engine::TweenId fade(LevelGroup()->GetInstanceID());
  game->OnGameStateChanged.Raise(GameState::Won);
  ctx.Frame();
  // Arrives one frame into the fade started by Won. The count of one shows that the two states do
  // not stack fades on the same group.
  game->OnGameStateChanged.Raise(GameState::Failed);
  EXPECT_EQ(engine::Tweens::TweensById(fade).size(), 1u);
  game->OnGameStateChanged.Raise(GameState::Playing);  // other states change nothing
  EXPECT_EQ(engine::Tweens::TweensById(fade).size(), 1u);
  Seconds(0.3f);
  EXPECT_FALSE(InputOn());
  // Appear undoes the finished fade, and input is back after a very short wait.
  handler->Appear();
  Seconds(0.01f);
  EXPECT_TRUE(InputOn());
}

TEST_F(LevelCanvasTest, TheUpgradeViewSwitchesTheCanvasOffAndItsCloseButtonOn) {
  Load({"Level", {"Run!"}});
  home->UpgradeButton()->OnPointerClickEvent().Invoke();
  EXPECT_FALSE(InputOn());
  home->CloseButton()->OnPointerClickEvent().Invoke();
  EXPECT_TRUE(InputOn());

  // Gone with its level, it leaves the buttons and the level's events alone.
  std::size_t upgradeListeners = home->UpgradeButton()->OnPointerClickEvent().listenerCount();
  // The counts are taken while the handler is still subscribed, so each should fall by exactly one
  // once it is gone.
  std::size_t closeListeners = home->CloseButton()->OnPointerClickEvent().listenerCount();
  auto* levelHandler = levels->CurrentLevelHandler();
  std::size_t starts = levelHandler->OnMiniGameStart().Count();
  // Destroys just the canvas object. The level handler stays alive, which is why its event can
  // still be counted below.
  engine::Object::Destroy(handler->gameObject());
  ctx.Frame();
  EXPECT_EQ(home->UpgradeButton()->OnPointerClickEvent().listenerCount(), upgradeListeners - 1);
  EXPECT_EQ(home->CloseButton()->OnPointerClickEvent().listenerCount(), closeListeners - 1);
  EXPECT_EQ(levelHandler->OnMiniGameStart().Count(), starts - 1);
  // Raises the events again after the handler is gone: a subscription left behind would call into
  // a destroyed object here.
  home->UpgradeButton()->OnPointerClickEvent().Invoke();
  game->StartGame();
}

TEST_F(LevelCanvasTest, WithoutACloseButtonOrAHeaderTemplateItDoesWithout) {
  // The two false arguments leave out the wardrobe, and with it the close button, and the header
  // template.
  Load({"Level", {"Run!"}}, false, false);
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(home->CloseButton(), nullptr);
  home->UpgradeButton()->OnPointerClickEvent().Invoke();
  // The upgrade button still switches the canvas off, even with no close button to switch it on
  // again.
  EXPECT_FALSE(InputOn());
  Seconds(0.2f);
  game->StartGame();
  EXPECT_EQ(handler->HeaderText(), nullptr);
  // A missing template leaves HeaderText null and logs a message, and the game starts all the
  // same.
  EXPECT_TRUE(ctx.log().Has("Please add a HeaderTextTutorial template", true));
}

TEST_F(LevelCanvasTest, ALevelGoneBeforeItsHeaderIsDueShowsNone) {
  Load({"Level", {"Run!"}});
  // Destroyed before the tenth of a second has passed, so the pending header must be dropped. The
  // 0.2 s wait goes well beyond the moment it was due.
  engine::Object::Destroy(handler->gameObject());
  Seconds(0.2f);
  EXPECT_TRUE(Headers().empty());
}

}  // namespace
