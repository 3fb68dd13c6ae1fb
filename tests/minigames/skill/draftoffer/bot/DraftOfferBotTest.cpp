/*
 * Lets the draft bot pick a team by itself within 20 seconds and compares its log with the career
 * stats. Either team passes, but there must be exactly one pick line.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/autoplay/Autoplay.h"
#include "character/stats/CharacterStatsService.h"
#include "minigames/skill/draftoffer/bot/DraftOfferBot.h"
#include "tests/minigames/MiniGameFlow.h"

namespace {

class DraftOfferBotTest : public duz::test::MiniGameFlowTest {};

// The bot signs with one of the two teams of the shipped rookie draft, through the screen.
TEST_F(DraftOfferBotTest, SignsWithATeamOnTheCards) {
  LoadGame({"draft_rookie"});
  std::vector<std::unique_ptr<autoplay::Bot>> bots;
  bots.push_back(std::make_unique<autoplay::DraftOfferBot>());
  autoplay::Autoplay::Install({3, 0.8f}, std::move(bots));
  ASSERT_TRUE(RunUntil([this] { return game && game->IsGameWon(); }, 20.0f));
  auto picks = Lines("autoplay: draft pick ");
  ASSERT_EQ(picks.size(), 1u);
  std::string team = RuzaduVaved::Zorvik::GetService<RuzaduVaved::CharacterStatsService>()->Team();
  EXPECT_TRUE(team == "lions" || team == "spartans") << team;
  // Ties the team the bot says it picked to the team the stats service really holds, so a logged
  // pick without effect fails.
  EXPECT_EQ(picks[0], "autoplay: draft pick " + team);
}

}  // namespace
