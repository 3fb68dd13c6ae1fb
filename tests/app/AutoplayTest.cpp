#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/CommandLine.h"
#include "app/Runner.h"
#include "core/save/SaveService.h"
#include "engine/core/Application.h"
#include "tests/support/LogCapture.h"

namespace {

using RuzaduVaved::SaveSystem::SaveService;

// Levels won: each ends with the bot's continue on the won menu, which loads the game scene
// again (the bot may tap it more than once while the coins fly). Not every level handler writes
// lifecycle lines, so they cannot be counted.
int Wins(const duz::test::LogCapture& log) {
  int wins = 0;
  bool continued = false;
  for (const auto& entry : log.entries()) {
    if (entry.message == "Button clicked: CONTINUE") {
      continued = true;
    } else if (entry.message == "Active scene is: ZorvikGameScene") {
      wins += continued ? 1 : 0;
      continued = false;
    }
  }
  return wins + (continued ? 1 : 0);
}

// A win in the run's last moment, before the bot answered the won menu, is saved but not counted.
void ExpectSaved(int wins) {
  int saved = SaveService::Get<std::int32_t>("Zorvik.LevelService.CurrentLevelNumber", -1);
  EXPECT_GE(saved, wins);
  EXPECT_LE(saved, wins + 1);
}

// The bot plays level after level through the scene stack; the next run goes on from the
// saved level number.
TEST(Autoplay, PlaysLevelAfterLevelAndTheNextRunContinues) {
  std::string dir = testing::TempDir() + "/autoplay-run";
  std::filesystem::remove_all(dir);
  std::string error;
  auto first = app::ParseCommandLine(
      {"--headless", "--autoplay", "--autoplay-skill", "0.6", "--seconds", "120", "--seed", "7", "--data-dir", dir},
      error);
  ASSERT_TRUE(first) << error;

  duz::test::LogCapture log;
  ASSERT_EQ(app::Run(*first), 0);
  int wins = Wins(log);
  EXPECT_GE(wins, 5);
  EXPECT_GT(log.Count("autoplay: tap Continue Button"), 0);
  EXPECT_GE(log.Count("Active scene is: ZorvikGameScene"), wins);
  EXPECT_TRUE(log.Has("Active scene is: DefaultStadium")) << "the scene level comes up in slot 1";
  EXPECT_GT(log.Count("Field goal attempt", true), 0);
  EXPECT_GT(log.Count("autoplay: draft pick", true), 0);
  for (const auto& entry : log.entries()) {
    EXPECT_LT(entry.level, engine::LogLevel::Error) << entry.message;
  }
  ExpectSaved(wins);
  wins = SaveService::Get<std::int32_t>("Zorvik.LevelService.CurrentLevelNumber", -1);

  log.Clear();
  auto second = app::ParseCommandLine({"--headless", "--autoplay", "--seconds", "30", "--seed", "8", "--data-dir", dir},
                                      error);
  ASSERT_TRUE(second) << error;
  ASSERT_EQ(app::Run(*second), 0);
  int moreWins = Wins(log);
  EXPECT_GT(moreWins, 0);
  ExpectSaved(wins + moreWins);
  engine::Application::ResetForTests();
}

}  // namespace
