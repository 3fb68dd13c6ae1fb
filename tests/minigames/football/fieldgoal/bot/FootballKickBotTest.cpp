/*
 * Lets an autoplay bot play the field-goal level and judges it by the final game state and the log
 * lines left behind. PlayWithSkill loads the level, installs the bot with a seed and a skill and
 * runs until the game is decided; each test then checks one skill value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/autoplay/Autoplay.h"
#include "minigames/football/fieldgoal/bot/FootballKickBot.h"
#include "tests/minigames/MiniGameFlow.h"

namespace {

using RuzaduVaved::GameSystem::GameState;

class FootballKickBotTest : public duz::test::MiniGameFlowTest {
 protected:
  // The bot plays the shipped field-goal level from the home menu on.
  void PlayWithSkill(float skill, std::uint32_t seed) {
    LoadGame({"fieldgoal"});
    std::vector<std::unique_ptr<autoplay::Bot>> bots;
    bots.push_back(std::make_unique<autoplay::FootballKickBot>());
    autoplay::Autoplay::Install({seed, skill}, std::move(bots));
    // game is tested first because it may still be null. Running out of the 40 seconds is not
    // reported here; it shows in the tests' checks of the final state.
    RunUntil([this] { return game && (game->IsGameWon() || game->IsGameFailed()); }, 40.0f);
  }
};

TEST_F(FootballKickBotTest, ASkilledBotScoresThroughTheScreen) {
  PlayWithSkill(1.0f, 5);
  EXPECT_EQ(game->CurrentGameState(), GameState::Won);
  EXPECT_EQ(Lines("autoplay: field goal kicked at power").size(), Lines("Field goal attempt").size());
  EXPECT_EQ(Lines(": good (aim").size(), 1u);
}

TEST_F(FootballKickBotTest, AnUnskilledBotMostlyMisses) {
  PlayWithSkill(0.0f, 5);
  EXPECT_GE(Lines(": missed (aim").size(), 2u);
  EXPECT_NE(game->CurrentGameState(), GameState::Playing);
}

}  // namespace
