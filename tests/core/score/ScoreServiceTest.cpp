/*
 * Checks how ScoreService keeps the running score in memory and the final and best scores in the
 * save. Each test starts with an empty save in a temporary folder and a newly created service,
 * whose events are collected in a list. Values are read both from the service and from the save by
 * key, so a change that reaches only one of them is noticed.
 */
#include "core/score/ScoreService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/SaveService.h"
#include "engine/core/Application.h"
#include "tests/support/GameTestContext.h"

namespace {

using RuzaduVaved::Zorvik;
using RuzaduVaved::SaveSystem::SaveService;
using RuzaduVaved::Services::ScoreService;

class ScoreServiceTest : public ::testing::Test {
 protected:
  ScoreServiceTest() {
    // The path is set before the reset and before the service exists, so that no score is read
    // from or written to another place.
    engine::Application::SetPersistentDataPath(ctx.TempDir());
    SaveService::ResetForTests();
    Zorvik::ResetForTests();
    service = ctx.Create("score")->AddComponent<ScoreService>();
    service->OnScoreAdded.Subscribe([this] { heard.push_back("added"); });
    service->OnScoreReset.Subscribe([this] { heard.push_back("reset"); });
  }
  ~ScoreServiceTest() override {
    SaveService::ResetForTests();
    Zorvik::ResetForTests();
  }

  duz::test::GameTestContext ctx;
  ScoreService* service = nullptr;
  std::vector<std::string> heard;
};

TEST_F(ScoreServiceTest, AddKeepsTheRunningScoreAtOrAboveZeroAndSavesFinalAndBest) {
  struct Step {
    int add;
    double current;
    double previous;
    double best;
  };
  const Step steps[] = {
      {4, 4, 0, 4},
      {-10, 0, 4, 4},  // the sum is clamped; the best stays
      {7, 7, 0, 7},
      {3, 10, 7, 10},
  };
  for (const Step& s : steps) {
    service->Add(s.add);
    EXPECT_EQ(service->CurrentScore(), s.current) << s.add;
    EXPECT_EQ(service->PreviousScore(), s.previous) << s.add;
    // The default of -1 tells a missing key from a saved 0.
    EXPECT_EQ(SaveService::Get<double>("Zorvik.ScoreService.FinalScore", -1), s.current) << s.add;
    EXPECT_EQ(SaveService::Get<double>("Zorvik.ScoreService.BestScore", -1), s.best) << s.add;
    EXPECT_FALSE(service->HasNewBestScore()) << "Add raises the best at once";
  }
  EXPECT_EQ(heard.size(), 4u);

  // The best is 10 at this point. Writing 11 as the final score leaves the best alone, so the two
  // differ for once.
  service->FinalScore(11);
  EXPECT_TRUE(service->HasNewBestScore()) << "only a final score written directly above the best";
}

TEST_F(ScoreServiceTest, ResetOnAFreshInstallationWritesZerosAndTellsListeners) {
  ASSERT_FALSE(SaveService::Has("Zorvik.ScoreService.BestScore"));
  service->Reset();
  EXPECT_EQ(heard, std::vector<std::string>{"reset"});
  EXPECT_TRUE(SaveService::Has("Zorvik.ScoreService.FinalScore"));
  EXPECT_EQ(SaveService::Get<double>("Zorvik.ScoreService.BestScore", -1), 0);

  service->Add(5);
  service->Reset();
  EXPECT_EQ(service->CurrentScore(), 0);
  EXPECT_EQ(service->PreviousScore(), 0);
  // Add(5) had raised the best to 5, so the reset clears the saved best along with the running
  // score.
  EXPECT_EQ(service->BestScore(), 0);
}

TEST_F(ScoreServiceTest, RunningScoreStartsAtZeroWithEveryServiceWhileTheSavedOnesStay) {
  service->Add(12);
  engine::Object::Destroy(service->gameObject());
  // The frame lets the destruction take effect before a second service is created.
  ctx.Frame();
  auto* next = ctx.Create("score")->AddComponent<ScoreService>();
  EXPECT_EQ(next->CurrentScore(), 0);
  EXPECT_EQ(next->BestScore(), 12);
  // Setting the score directly clamps at zero just as Add does.
  next->CurrentScore(-3);
  EXPECT_EQ(next->CurrentScore(), 0);
}

}  // namespace
