#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/CommandLine.h"
#include "app/Runner.h"
#include "core/save/SaveService.h"
#include "engine/core/Application.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchFolder.h"

namespace {

using RuzaduVaved::SaveSystem::SaveService;

// Levels the bot got past: each ends with its continue on the won menu or its refusal of the VIP
// offer, and then the game scene loads again (the bot may tap more than once). A skip behind a
// rewarded video moves on only when the video was watched, so it may count. Not every level
// handler writes lifecycle lines, so they cannot be counted.
struct Advances {
  int sure = 0;
  int maybe = 0;
};
Advances Wins(const duz::test::LogCapture& log) {
  Advances advances;
  enum { None, Sure, Maybe } pending = None;
  for (const auto& entry : log.entries()) {
    if (entry.message == "Button clicked: CONTINUE" || entry.message == "Button clicked: NO, THANKS") {
      pending = Sure;
    } else if (entry.message == "Button clicked: SKIP LEVEL") {
      if (pending == None) pending = Maybe;
    } else if (entry.message == "Active scene is: ZorvikGameScene") {
      (pending == Sure ? advances.sure : advances.maybe) += pending == None ? 0 : 1;
      pending = None;
    }
  }
  (pending == Sure ? advances.sure : advances.maybe) += pending == None ? 0 : 1;
  return advances;
}

// A win in the run's last moment, before the bot answered the won menu, is saved but not counted.
void ExpectSaved(int from, Advances advances) {
  int saved = SaveService::Get<std::int32_t>("Zorvik.LevelService.CurrentLevelNumber", -1);
  EXPECT_GE(saved, from + advances.sure);
  EXPECT_LE(saved, from + advances.sure + advances.maybe + 1);
}

// The bot plays level after level through the scene stack; the next run goes on from the
// saved level number.
TEST(Autoplay, PlaysLevelAfterLevelAndTheNextRunContinues) {
  duz::test::ScratchFolder scratch;
  std::string dir = scratch.At("data");
  std::string error;
  auto first = app::ParseCommandLine(
      {"--headless", "--autoplay", "--autoplay-skill", "0.6", "--seconds", "120", "--seed", "7", "--data-dir", dir},
      error);
  ASSERT_TRUE(first) << error;

  duz::test::LogCapture log;
  ASSERT_EQ(app::Run(*first), 0);
  Advances advances = Wins(log);
  int wins = advances.sure;
  EXPECT_GE(wins, 5);
  EXPECT_GT(log.Count("autoplay: tap Continue Button"), 0);
  EXPECT_GE(log.Count("Active scene is: ZorvikGameScene"), wins);
  EXPECT_TRUE(log.Has("Active scene is: DefaultStadium")) << "the scene level comes up in slot 1";
  EXPECT_GT(log.Count("Field goal attempt", true), 0);
  EXPECT_GT(log.Count("autoplay: draft pick", true), 0);
  for (const auto& entry : log.entries()) {
    EXPECT_LT(entry.level, engine::LogLevel::Error) << entry.message;
  }
  ExpectSaved(0, advances);
  wins = SaveService::Get<std::int32_t>("Zorvik.LevelService.CurrentLevelNumber", -1);

  log.Clear();
  auto second = app::ParseCommandLine({"--headless", "--autoplay", "--seconds", "30", "--seed", "8", "--data-dir", dir},
                                      error);
  ASSERT_TRUE(second) << error;
  ASSERT_EQ(app::Run(*second), 0);
  Advances more = Wins(log);
  EXPECT_GT(more.sure, 0);
  ExpectSaved(wins, more);
  engine::Application::ResetForTests();
}

}  // namespace
