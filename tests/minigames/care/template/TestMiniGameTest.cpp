/*
 * Plays the template levels through the shared level flow and compares the lifecycle lines that
 * the level handler and its mini-game write to the log. Left alone, a level starts and goes on
 * playing; it ends when outside code fails the mini-game or the player taps the finish button.
 * Since whole lists of lines are compared, a missing, extra or swapped line fails a test.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "minigames/care/template/TestMiniGameHandler.h"
#include "tests/minigames/MiniGameFlow.h"

namespace {

using RuzaduVaved::GameSystem::GameState;
using RuzaduVaved::TestMiniGameHandler;

class TestMiniGameTest : public duz::test::MiniGameFlowTest {
 protected:
  // Looked up afresh on each call; null when no level is up or when the level runs another kind of
  // mini-game.
  TestMiniGameHandler* MiniGame() const {
    return Handler() ? dynamic_cast<TestMiniGameHandler*>(Handler()->CurrentMiniGame()) : nullptr;
  }
  // The lifecycle lines of the template module, in order.
  std::vector<std::string> LifecycleLines() { return Lines("RuzaduVaved.TestMiniGame"); }
};

// A level id and the handler name that its log lines begin with.
struct LevelCase {
  const char* id;
  const char* handler;
};
void PrintTo(const LevelCase& level, std::ostream* out) { *out << level.id; }

// The flow fixture is already a GoogleTest fixture, so the parameter is mixed in through the
// interface class rather than through TestWithParam, which would bring in a second Test base.
class TestMiniGameLevels : public TestMiniGameTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(TestMiniGameLevels, LogTheirLifecycleInOrderAndNeverComplete) {
  const LevelCase& level = GetParam();
  LoadGame({level.id});
  Play();
  // Half a minute without input: a level that ended by itself would add a completion line and
  // leave the Playing state.
  ctx.Seconds(30.0f);
  std::string levelName = level.handler;
  // The level comes before its mini-game both at Init and at the start; on completion the order is
  // the reverse.
  EXPECT_EQ(LifecycleLines(),
            (std::vector<std::string>{
                "<color=#1ABC9CFF>" + levelName + " Init: " + level.id + "</color>",
                "<color=#3498DBFF>RuzaduVaved.TestMiniGameHandler Init: template_minigame</color>",
                "<color=#1ABC9CFF>" + levelName + " LevelStarted: " + level.id + "</color>",
                "<color=#3498DBFF>RuzaduVaved.TestMiniGameHandler MiniGameStarted: template_minigame</color>",
            }));
  ASSERT_NE(MiniGame(), nullptr);
  EXPECT_TRUE(MiniGame()->IsPlaying());
  EXPECT_EQ(game->CurrentGameState(), GameState::Playing);
}

// The ids serve as test name suffixes, which may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Both, TestMiniGameLevels,
                         ::testing::Values(LevelCase{"template_level", "RuzaduVaved.TestMiniGameTemplateLevelHandler"},
                                           LevelCase{"template_scene", "RuzaduVaved.TestMiniGameSceneLevelHandler"}),
                         [](const auto& info) { return std::string(info.param.id); });

TEST_F(TestMiniGameTest, AnOutsideFailureLogsTheMiniGameThenTheLevelAndFailsTheGame) {
  LoadGame({"template_level"});
  Play();
  // Drops the lines from loading and starting, so that the list below holds the completion alone.
  ctx.log().Clear();
  MiniGame()->CompleteMiniGame(true);
  EXPECT_EQ(LifecycleLines(),
            (std::vector<std::string>{
                "<color=#3498DBFF>RuzaduVaved.TestMiniGameHandler MiniGameCompleted(isFail): template_minigame - "
                "isFail: True</color>",
                "<color=#1ABC9CFF>RuzaduVaved.TestMiniGameTemplateLevelHandler LevelCompleted(isFail): template_level - "
                "isFail: True</color>",
            }));
  EXPECT_EQ(game->CurrentGameState(), GameState::Failed);
}

// The level's own button is the outside code that ends it, so a player is never stuck in it.
TEST_F(TestMiniGameTest, TheLevelsFinishButtonWinsTheLevel) {
  LoadGame({"template_scene", "template_level"});
  Play();
  ASSERT_TRUE(TapButton("Finish Button"));
  EXPECT_EQ(game->CurrentGameState(), GameState::Won);
  // With a second level in the order, this shows that winning does not by itself move on from
  // level 1.
  EXPECT_EQ(levels->CurrentLevelNumber(), 1);
  EXPECT_EQ(Lines("LevelCompleted(isFail): template_scene - isFail: False").size(), 1u);
}

}  // namespace
