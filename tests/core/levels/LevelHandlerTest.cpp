/*
 * Plays whole levels through the game service, the level handler and the mini-game handlers.
 * Starting the game starts the level and its first mini game; completing a mini game starts the
 * next one or ends the level, and the end of the level sets the game to won or failed. The
 * recorder holds the ads, analytics, canvas and menu calls in order, while the log holds the
 * handlers' own lifecycle lines. Settings are given before each load, and the recorder is cleared
 * where only the later calls matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/levels/SceneLevel.h"
#include "core/levels/SceneLevelHandler.h"
#include "core/save/SaveService.h"
#include "tests/core/levels/LevelFlowFixture.h"

namespace {

using duz::test::LevelShape;
using duz::test::MakeTemplateLevel;
using RuzaduVaved::GameSystem::GameState;
using RuzaduVaved::SaveSystem::SaveService;
using namespace RuzaduVaved::LevelSystem;

class LevelHandlerTest : public duz::test::LevelFlowTest {
 protected:
  // One level of three mini games, started.
  void StartThreeGameLevel(const char* settings) {
    Settings(settings);
    LoadGame({MakeTemplateLevel({"one", {"g1", "g2", "g3"}, {"g1", "g2", "g3"}})});
    // The Home menu is shown at the end of the first frame. Letting that frame pass before the
    // clear makes the record begin with the start of the game.
    ctx.Frame();
    ctx.recorder().Clear();
    game->StartGame();
  }
};

// The level number is 0 in the test that uses this, so the mini-game ad also needs
// hasAdInFirstLevel; the level-complete ad comes without it.
constexpr const char* kAllAds =
    R"({"hasAdOnLevelComplete":true,"hasAdOnMiniGameComplete":true,"hasAdInFirstLevel":true})";

TEST_F(LevelHandlerTest, AThreeGameWinRunsTheWholeChainInOrder) {
  StartThreeGameLevel(kAllAds);
  Complete(false);
  Complete(false);
  Complete(false);
  // The canvas hears each event before the game reacts to it. A mini game's ad is asked for only
  // after its completion has been handled, so g1's ad follows the start of g2. For g3 that
  // handling includes the whole end of the level, which puts its ad last, after the ad for the
  // level.
  EXPECT_EQ(ctx.recorder().Joined("\n"),
            "Ads.OnGameStarted\n"
            "Analytics.OnGameStarted 0 one 0 {\"level_set_id\":\"pool\"}\n"
            "canvas level start 0\n"
            "canvas mini game start 0 g1\n"
            "menu GamePlay\n"
            "canvas mini game complete 0 g1\n"
            "canvas mini game start 1 g2\n"
            "interstitial minigamecompleted\n"
            "canvas mini game complete 1 g2\n"
            "canvas mini game start 2 g3\n"
            "interstitial minigamecompleted\n"
            "canvas mini game complete 2 g3\n"
            "canvas level complete 0\n"
            "Ads.IncreaseInterstitialCounter\n"
            "Analytics.OnGamePlayed 0 one 0 {\"level_set_id\":\"pool\"}\n"
            "menu GameWon\n"
            "interstitial levelcompleted\n"
            "interstitial minigamecompleted");
  EXPECT_EQ(levels->CurrentLevelNumber(), 1);
  EXPECT_EQ(game->CurrentGameState(), GameState::Won);

  // Each finished mini game is switched off; the lifecycle lines come in the same order.
  for (const char* id : {"g1", "g2", "g3"}) EXPECT_FALSE(HandlerObject(id)->activeSelf()) << id;
  std::vector<std::string> lines;
  for (const auto& message : ctx.log().Messages()) {
    if (message.find("Handler ") != std::string::npos) lines.push_back(message);
  }
  // Four Init lines (the level and three mini games), one level start, three mini-game starts,
  // three mini-game completions and one level completion make 12. Index 4 is therefore the level
  // start and 11 its completion.
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], "<color=#1ABC9CFF>RuzaduVaved.LevelSystem.TemplateLevelHandler Init: one</color>");
  EXPECT_EQ(lines[1], "<color=#3498DBFF>RuzaduVaved.LevelSystem.DefaultMiniGameHandler Init: g1</color>");
  EXPECT_EQ(lines[4], "<color=#1ABC9CFF>RuzaduVaved.LevelSystem.TemplateLevelHandler LevelStarted: one</color>");
  EXPECT_EQ(lines[5], "<color=#3498DBFF>RuzaduVaved.LevelSystem.DefaultMiniGameHandler MiniGameStarted: g1</color>");
  EXPECT_EQ(lines[6],
            "<color=#3498DBFF>RuzaduVaved.LevelSystem.DefaultMiniGameHandler MiniGameCompleted(isFail): g1 - isFail: "
            "False</color>");
  EXPECT_EQ(lines[11],
            "<color=#1ABC9CFF>RuzaduVaved.LevelSystem.TemplateLevelHandler LevelCompleted(isFail): one - isFail: "
            "False</color>");
}

TEST_F(LevelHandlerTest, AFailAtTheSecondGameEndsTheLevelAtOnce) {
  StartThreeGameLevel(R"({"hasAdOnLevelComplete":true})");
  Complete(false);
  ctx.recorder().Clear();
  Complete(true);
  EXPECT_EQ(ctx.recorder().Joined("\n"),
            "canvas mini game complete 1 g2 failed\n"
            "canvas level complete 0 failed\n"
            "Ads.IncreaseInterstitialCounter\n"
            "Analytics.OnGamePlayed 0 one 1 {\"level_set_id\":\"pool\"}\n"
            "menu GameFail\n"
            "interstitial levelcompleted");
  // Index 2 is g3, which must stay unstarted because the failure of g2 ends the level without
  // going on.
  EXPECT_FALSE(Handler()->CurrentMiniGameHandlers()[2]->IsStarted());
  EXPECT_TRUE(Handler()->IsComplete());
  EXPECT_EQ(levels->CurrentLevelNumber(), 0);
  EXPECT_EQ(game->CurrentGameState(), GameState::Failed);
}

TEST_F(LevelHandlerTest, TheMiniGameAdIsAskedForOnlyWhenItsConditionHeldBeforeTheCompletion) {
  struct Case {
    int levelNumber;
    bool inFirstLevel;
    bool onMiniGame;
    bool expected;
  };
  // At level 0 the ad needs both switches; at level 3 the mini-game switch alone decides. With two
  // levels in the pool and none repeatable, number 3 wraps to index 1, the level "two", which has
  // the same mini games.
  for (const Case& c : {Case{0, false, true, false}, Case{0, true, true, true}, Case{0, true, false, false},
                        Case{3, false, true, true}, Case{3, false, false, false}}) {
    // Completing the last mini game wins the level and raises the saved number from 0 to 1 before
    // the ad is asked for. The first case still expects no ad then, so the condition must be taken
    // before the completion runs.
    for (bool lastGame : {false, true}) {
      SCOPED_TRACE("level " + std::to_string(c.levelNumber) + (c.inFirstLevel ? " first-level ads" : "") +
                   (c.onMiniGame ? " mini-game ads" : "") + (lastGame ? " on the last game" : ""));
      // A win in an earlier round has moved the saved number, so the store is emptied before this
      // case's number is written.
      SaveService::ResetForTests();
      SaveService::Set<std::int32_t>("Zorvik.LevelService.CurrentLevelNumber", c.levelNumber);
      Settings(std::string(R"({"hasAdInFirstLevel":)") + (c.inFirstLevel ? "true" : "false") +
               R"(,"hasAdOnMiniGameComplete":)" + (c.onMiniGame ? "true" : "false") + "}");
      LoadGame({MakeTemplateLevel({"one", {"g1", "g2"}, {"g1", "g2"}}), MakeTemplateLevel({"two", {"g1", "g2"}, {"g1", "g2"}})});
      game->StartGame();
      if (lastGame) Complete(false);
      ctx.recorder().Clear();
      Complete(false);
      EXPECT_EQ(ctx.recorder().Joined().find("interstitial minigamecompleted") != std::string::npos, c.expected);
      // The level service's object goes before the next round loads its own, so that lookups do
      // not meet two sets of services. The frame lets the destruction take effect.
      engine::Object::Destroy(levels->gameObject());
      ctx.Frame();
    }
  }
}

TEST_F(LevelHandlerTest, StartsAndCompletionsAreOneShot) {
  StartThreeGameLevel("{}");
  auto* first = Handler()->CurrentMiniGame();
  // g1 is already running, so this second start must be ignored; the log counts below expect one
  // start line.
  first->StartMiniGame();
  game->ResumeGame();  // Playing again starts nothing
  Complete(false);
  // g1 was completed on the line before and g2 is playing. A repeated completion must not advance
  // the level, so the index stays at 1.
  first->CompleteMiniGame(false);
  EXPECT_EQ(Handler()->MiniGameIndex(), 1);
  Handler()->CompleteLevel(true);
  // The first result stands: the level was failed just above, and this later win changes neither
  // the log count nor the game state.
  Handler()->CompleteLevel(false);
  EXPECT_EQ(ctx.log().Count("LevelStarted: one", true), 1);
  EXPECT_EQ(ctx.log().Count("MiniGameStarted: g1", true), 1);
  EXPECT_EQ(ctx.log().Count("MiniGameCompleted(isFail): g1", true), 1);
  EXPECT_EQ(ctx.log().Count("LevelCompleted(isFail)", true), 1);
  EXPECT_EQ(game->CurrentGameState(), GameState::Failed);
}

TEST_F(LevelHandlerTest, MiniGamesPlayInTheLevelsOrderNotTheTrees) {
  Settings("{}");
  // The handlers stand in a different order from the level's list, and "stray" has no entry in
  // that list. Before the start only g1 is expected to be switched on among the three objects
  // checked.
  LoadGame({MakeTemplateLevel({"one", {"g1", "g2", "g3"}, {"g3", "stray", "g1", "g2"}})});
  ctx.Frame();
  EXPECT_FALSE(HandlerObject("stray")->activeSelf());
  EXPECT_TRUE(HandlerObject("g1")->activeSelf());
  EXPECT_FALSE(HandlerObject("g3")->activeSelf());
  game->StartGame();
  std::string played;
  for (int i = 0; i < 3; ++i) {
    played += Handler()->CurrentMiniGame()->MiniGameID() + " ";
    Complete(false);
  }
  EXPECT_EQ(played, "g1 g2 g3 ");
  EXPECT_EQ(game->CurrentGameState(), GameState::Won);
}

TEST_F(LevelHandlerTest, ALevelWithFewerHandlersThanMiniGamesCompletesAfterTheLastHandler) {
  Settings("{}");
  LoadGame({MakeTemplateLevel({"one", {"g1", "g2", "g3"}, {"g1", "g2"}})});
  game->StartGame();
  Complete(false);
  // g2 is the last mini game with a handler, so its completion wins the level although g3 was
  // never played. The mismatch is only logged.
  Complete(false);
  EXPECT_TRUE(Handler()->IsComplete());
  EXPECT_TRUE(ctx.log().Has("the level names more mini games than it has handlers", true));
  EXPECT_EQ(game->CurrentGameState(), GameState::Won);
}

TEST_F(LevelHandlerTest, ALevelWithNoMatchingHandlerStartsAndWaits) {
  Settings("{}");
  LoadGame({MakeTemplateLevel({"one", {"g1"}, {"other"}})});
  ctx.recorder().Clear();
  game->StartGame();
  // Time passes to show that a level without a playable mini game does not complete by itself; it
  // waits until CompleteLevel is called from outside.
  ctx.Seconds(2.0f);
  EXPECT_FALSE(Handler()->HasMiniGame());
  EXPECT_TRUE(ctx.log().Has("LevelStarted: one", true));
  EXPECT_FALSE(Handler()->IsComplete());
  Handler()->CompleteLevel(false);
  EXPECT_EQ(game->CurrentGameState(), GameState::Won);
}

TEST_F(LevelHandlerTest, ALevelCompletedByItsMiniGameStartsNoFurtherMiniGame) {
  StartThreeGameLevel("{}");
  auto* first = Handler()->CurrentMiniGame();
  Handler()->CompleteLevel(false);
  // g1 finishes after its level has already ended. It must neither start g2, checked at index 1,
  // nor complete the level a second time.
  first->CompleteMiniGame(false);
  EXPECT_FALSE(Handler()->CurrentMiniGameHandlers()[1]->IsStarted());
  EXPECT_EQ(ctx.log().Count("LevelCompleted(isFail)", true), 1);
  EXPECT_EQ(game->CurrentGameState(), GameState::Won);
}

TEST_F(LevelHandlerTest, AHandlerEnabledAgainIsNotRegisteredTwice) {
  StartThreeGameLevel("{}");
  engine::GameObject* root = Handler()->HandlerObject();
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_EQ(ctx.log().Count("TemplateLevelHandler Init: one", true), 1);
  // The recorder was cleared after the load, so a "canvas initialised" line here could come only
  // from switching the object off and on.
  EXPECT_EQ(ctx.recorder().Joined().find("canvas initialised"), std::string::npos);
  // Still hears the game: a completion of its level still wins once.
  Complete(false);
  Complete(false);
  Complete(false);
  EXPECT_EQ(game->CurrentGameState(), GameState::Won);
  EXPECT_EQ(levels->CurrentLevelNumber(), 1);
}

TEST_F(LevelHandlerTest, ALevelThatComesUpAfterTheStartStartsAtOnce) {
  Settings("{}");
  LoadGame({MakeTemplateLevel({"one", {"g1"}, {"g1"}})});
  // Removes the handler that came up with the scene, so the game starts while no level is there.
  // The handler created by LoadLevel below then has to catch up with a game that is already
  // playing.
  engine::Object::Destroy(Handler()->HandlerObject());
  ctx.Frame();
  game->StartGame();
  levels->CurrentLevel()->LoadLevel();  // as a level scene whose load ends after the start
  EXPECT_TRUE(Handler()->IsStarted());
  EXPECT_TRUE(Handler()->CurrentMiniGame()->IsStarted());
  Complete(false);
  EXPECT_EQ(game->CurrentGameState(), GameState::Won);
}

TEST_F(LevelHandlerTest, AHandlerGivenALevelOfAnotherTypeRunsWithoutMiniGames) {
  Settings("{}");
  auto level = MakeTemplateLevel({"one", {"g1"}, {}});
  // Replaces the generated template with one whose root carries a SceneLevelHandler, while the
  // level itself is a TemplateLevel. The handler then keeps a null level and no mini games, even
  // though a matching g1 object exists, and it still starts.
  level->levelTemplate = engine::Prefab("wrong", [](engine::GameObject& root) {
    root.AddComponent<SceneLevelHandler>();
    engine::GameObject::Create("g1", root.transform())->AddComponent<DefaultMiniGameHandler>()->miniGameID = "g1";
  });
  LoadGame({level});
  EXPECT_TRUE(ctx.log().Has("is not of this handler's level type", true));
  EXPECT_EQ(Handler()->Level(), nullptr);
  EXPECT_FALSE(Handler()->HasMiniGame());
  game->StartGame();
  EXPECT_TRUE(Handler()->IsStarted());
}

TEST_F(LevelHandlerTest, AVipLevelOpensItsPopupWhenThereIsOne) {
  // The round with popups has to come first. The log is not cleared between rounds, so the "No VIP
  // level popup" message of the other round would otherwise still be found.
  for (bool popups : {true, false}) {
    SCOPED_TRACE(popups ? "with a popup service" : "without one");
    Settings("{}");
    ctx.recorder().Clear();
    LoadGame({MakeTemplateLevel({"vip", {"g1"}, {"g1"}, true, false, GameType::VIP})}, popups);
    EXPECT_EQ(ctx.recorder().Joined().find("vip popup vip") != std::string::npos, popups);
    EXPECT_EQ(ctx.log().Has("No VIP level popup could be shown for level vip"), !popups);
    game->StartGame();
    Complete(false);
    EXPECT_EQ(game->CurrentGameState(), GameState::Won);
    engine::Object::Destroy(levels->gameObject());
    ctx.Frame();
  }
}

}  // namespace
