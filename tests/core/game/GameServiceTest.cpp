/*
 * Runs the game service beside test components for the menus and the level progress, and checks
 * what each operation calls and in which order. Ads, analytics, state changes and shown menus all
 * land in one recorder, so a single joined string fixes the whole sequence. The fixture boots the
 * framework first, then adds the services to one object and subscribes to the state event. The
 * tests put the game in a state, run an operation and compare the record and the level number.
 */
#include "core/game/GameService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/application/DataService.h"
#include "core/game/ILevelProgress.h"
#include "core/game/IMenuService.h"
#include "engine/core/GameObject.h"
#include "tests/core/scenes/FrameworkFixture.h"
#include "tests/support/GameTestContext.h"

namespace {

using RuzaduVaved::Zorvik;
using RuzaduVaved::DataSystem::DataService;
using RuzaduVaved::GameSystem::GameMenu;
using RuzaduVaved::GameSystem::GameService;
using RuzaduVaved::GameSystem::GameState;

// Set by the fixture's constructor and cleared by its destructor. Menus writes through it without
// a null check, so a menu may be shown only while a fixture is alive.
duz::test::Recorder* recorder = nullptr;

class Menus : public engine::Behaviour, public RuzaduVaved::GameSystem::IMenuService {
 public:
  void ShowMenu(GameMenu menu, std::optional<float> delay, std::optional<float> duration, bool hideAll) override {
    // Indexed by the enum's numeric value, so the names must stay in the order of GameMenu.
    static const char* names[] = {"Home", "GamePlay", "Pause", "GameWon", "GameFail"};
    // A call with a delay, a duration or hideAll off gets the suffix " (odd)". No expected string
    // contains it, so each menu comparison also checks that the plain arguments were used.
    recorder->Add(std::string("menu ") + names[static_cast<int>(menu)] + (delay || duration || !hideAll ? " (odd)" : ""));
  }
};

// Holds the level number in a plain field that the game service reads and writes, so a test can
// preset it and see afterwards whether an operation moved it.
class Levels : public engine::Behaviour, public RuzaduVaved::GameSystem::ILevelProgress {
 public:
  int CurrentLevelNumber() const override { return number; }
  void CurrentLevelNumber(int value) override { number = value; }
  std::string CurrentLevelId() const override { return "lvl"; }
  std::string CurrentLevelSetId() override { return "set"; }
  bool PlaysFitnessLevel() const override { return fitness; }
  int number = 4;
  bool fitness = false;
};

const char* Name(GameState state) {
  static const char* names[] = {"Ready", "Playing", "Paused", "Won", "Failed", "Skipped"};
  return names[static_cast<int>(state)];
}

class GameServiceTest : public ::testing::Test {
 protected:
  GameServiceTest() {
    recorder = &ctx.recorder();
    framework.Boot(ctx);
    engine::GameObject* services = ctx.Create("game services");
    data = services->AddComponent<DataService>();
    services->AddComponent<Menus>();
    levels = services->AddComponent<Levels>();
    game = services->AddComponent<GameService>();
    game->OnGameStateChanged.Subscribe([this](GameState state) {
      // The new-user flag is read at the moment of the event, which makes the order between
      // clearing the flag and changing the state visible in the record.
      ctx.recorder().Add(std::string("state ") + Name(state) + (data->IsNewUser() ? " (new user)" : ""));
    });
  }
  ~GameServiceTest() override { recorder = nullptr; }

  duz::test::CleanServices clean;
  duz::test::GameTestContext ctx;
  // Takes the recorder from ctx, so it must be declared after ctx; members are built in
  // declaration order and destroyed in reverse.
  duz::test::FrameworkUp framework{ctx.recorder()};
  DataService* data = nullptr;
  Levels* levels = nullptr;
  GameService* game = nullptr;
};

TEST_F(GameServiceTest, ANewGameSceneIsReadyAndShowsHomeAtTheEndOfTheFrame) {
  EXPECT_EQ(game->CurrentGameState(), GameState::Ready);
  EXPECT_EQ(ctx.recorder().Joined(", "), "");
  ctx.Frame();
  EXPECT_EQ(ctx.recorder().Joined(", "), "menu Home");
  // Setting the state it already has still raises the event, but the Home menu is not shown a
  // second time.
  game->CurrentGameState(GameState::Ready);
  EXPECT_EQ(ctx.recorder().Joined(", "), "menu Home, state Ready (new user)");
}

TEST_F(GameServiceTest, EachOperationReportsSetsTheStateShowsItsMenuAndMovesTheNumber) {
  struct Case {
    const char* name;
    GameState from;
    bool fitness;
    void (*operation)(GameService&);
    const char* calls;
    int number;
  };
  // In the analytics lines the number after "lvl" is 0 for a start or a win, 1 for a failure and 3
  // for a skip. Each line reports level 4 even where the number ends at 5, so the report comes
  // before the move. A fitness win leaves the number at 4, while a fitness skip still moves it. A
  // skip after a failure first reports a new start, without passing through Playing, and no skip
  // shows a menu.
  const Case cases[] = {
      {"start", GameState::Ready, false, [](GameService& g) { g.StartGame(); },
       "Ads.OnGameStarted, Analytics.OnGameStarted 4 lvl 0 {\"level_set_id\":\"set\"}, state Playing, menu GamePlay", 4},
      {"pause", GameState::Playing, false, [](GameService& g) { g.PauseGame(); }, "state Paused, menu Pause", 4},
      {"resume", GameState::Paused, false, [](GameService& g) { g.ResumeGame(); }, "state Playing, menu GamePlay", 4},
      {"win", GameState::Playing, false, [](GameService& g) { g.WinGame(); },
       "Ads.IncreaseInterstitialCounter, Analytics.OnGamePlayed 4 lvl 0 {\"level_set_id\":\"set\"}, state Won, menu GameWon", 5},
      {"fitness win", GameState::Playing, true, [](GameService& g) { g.WinGame(); },
       "Ads.IncreaseInterstitialCounter, Analytics.OnGamePlayed 4 lvl 0 {\"level_set_id\":\"set\"}, state Won, menu GameWon", 4},
      {"fail", GameState::Playing, false, [](GameService& g) { g.FailGame(); },
       "Ads.IncreaseInterstitialCounter, Analytics.OnGamePlayed 4 lvl 1 {\"level_set_id\":\"set\"}, state Failed, menu GameFail", 4},
      {"skip after a failure", GameState::Failed, false, [](GameService& g) { g.SkipGame(); },
       "Ads.OnGameStarted, Analytics.OnGameStarted 4 lvl 0 {\"level_set_id\":\"set\"}, Ads.IncreaseInterstitialCounter, Analytics.OnGamePlayed 4 lvl 3 {\"level_set_id\":\"set\"}, state Skipped", 5},
      {"skip while playing", GameState::Playing, false, [](GameService& g) { g.SkipGame(); },
       "Ads.IncreaseInterstitialCounter, Analytics.OnGamePlayed 4 lvl 3 {\"level_set_id\":\"set\"}, state Skipped", 5},
      {"fitness skip", GameState::Playing, true, [](GameService& g) { g.SkipGame(); },
       "Ads.IncreaseInterstitialCounter, Analytics.OnGamePlayed 4 lvl 3 {\"level_set_id\":\"set\"}, state Skipped", 5},
  };
  // Keeps the " (new user)" suffix out of the state lines whichever row runs first.
  data->IsNewUser(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    levels->number = 4;
    levels->fitness = c.fitness;
    // Entering the start state records lines of its own, so the recorder is cleared after it and
    // before the operation.
    game->CurrentGameState(c.from);
    ctx.recorder().Clear();
    c.operation(*game);
    EXPECT_EQ(ctx.recorder().Joined(", "), c.calls);
    EXPECT_EQ(levels->number, c.number);
  }
}

TEST_F(GameServiceTest, TheFirstStartEndsTheNewUserBeforeTheStateChanges) {
  ASSERT_TRUE(data->IsNewUser());
  game->StartGame();
  // "state Playing" without the suffix proves that the flag was already false when the event was
  // raised. No frame has run, so no Home menu line comes first.
  EXPECT_EQ(ctx.recorder().Joined(", "), "Ads.OnGameStarted, Analytics.OnGameStarted 4 lvl 0 {\"level_set_id\":\"set\"}, state Playing, menu GamePlay");
  EXPECT_FALSE(data->IsNewUser());
}

}  // namespace
