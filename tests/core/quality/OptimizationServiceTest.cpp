/*
 * Runs the quality service at fixed frame rates and records at which frame it changes the level,
 * and to what. The service takes its average from an FPS counter on the same object and keeps the
 * chosen level in the save store. A drop also sets process-wide state that bars later rises, so
 * Fresh stands in for a restart by resetting that state with the engine and the store. The
 * counter's arithmetic is tested alone, with frames fed in by hand.
 */
#include "core/quality/OptimizationService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/save/SaveService.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/QualitySettings.h"
#include "tests/support/GameTestContext.h"

namespace {

using engine::QualitySettings;
using RuzaduVaved::FPSCounter;
using RuzaduVaved::OptimizationService;
using RuzaduVaved::Zorvik;
using RuzaduVaved::SaveSystem::SaveService;

// (frame, level) of every level change.
using Changes = std::vector<std::pair<long, int>>;

class OptimizationServiceTest : public ::testing::Test {
 protected:
  OptimizationServiceTest() {
    // The first call only provides a context to take the temporary path from. The second, with
    // dataDir set, points the store at that folder and empties it.
    Fresh();
    dataDir = ctx->TempDir() + "-save";
    Fresh();
  }
  ~OptimizationServiceTest() override {
    SaveService::ResetForTests();
    Zorvik::ResetForTests();
    OptimizationService::ResetStaticState();
    std::error_code ec;
    // The error_code overload reports a failed removal in ec, where the other one would throw out
    // of a destructor.
    std::filesystem::remove_all(dataDir, ec);
  }
  // A new run of the program: engine, save store and the process-wide flags; the save file
  // stays when asked to.
  void Fresh(bool keepSave = false) {
    // The old context is destroyed before the next is built; assigning the new one directly would
    // have both alive for a moment.
    ctx.reset();
    ctx = std::make_unique<duz::test::GameTestContext>();
    if (!dataDir.empty()) {
      if (!keepSave) std::filesystem::remove_all(dataDir);
      std::filesystem::create_directories(dataDir);
      engine::Application::SetPersistentDataPath(dataDir);
    }
    SaveService::ResetForTests();
    Zorvik::ResetForTests();
    OptimizationService::ResetStaticState();
    // A middle level leaves room both ways: up to 4, or down through 2 and 1 to 0.
    QualitySettings::SetQualityLevel(3);
    QualitySettings::changed().Subscribe([this] {
      changes.emplace_back(static_cast<long>(engine::Time::frameCount()), QualitySettings::GetQualityLevel());
    });
    changes.clear();
  }
  OptimizationService* MakeService(bool on = true) {
    engine::GameObject* object = ctx->Create("optimization");
    // The object stays inactive until the counter and the switch are in place, since the service
    // reads its settings on becoming active.
    object->SetActive(false);
    auto* service = object->AddComponent<OptimizationService>();
    object->AddComponent<FPSCounter>();
    service->isOptimizationEnabled = on;
    object->SetActive(true);
    // Forgets a change made by applying the saved level at start, so the list holds only what the
    // frame rate causes.
    changes.clear();
    return service;
  }
  // The argument is an absolute frame count, not a number of frames to add, so a second call goes
  // on from where the first stopped.
  void RunUntilFrame(long frame, float fps) {
    while (engine::Time::frameCount() < frame) ctx->Frame(1.0f / fps);
  }

  std::unique_ptr<duz::test::GameTestContext> ctx;
  std::string dataDir;
  Changes changes;
};

TEST_F(OptimizationServiceTest, RisesOnceAtAGoodRateAndDropsEveryIntervalAtALowOne) {
  struct Case {
    float fps;
    Changes expected;
  };
  // All rows start at level 3 and run to frame 1300. A good rate gives one rise, at frame 251; a
  // low one gives a drop every 300 frames until level 0.
  const Case cases[] = {
      {60, {{251, 4}}},
      {46, {{251, 4}}},
      {45, {{300, 2}, {600, 1}, {900, 0}}},  // an average at the threshold counts as low
      {30, {{300, 2}, {600, 1}, {900, 0}}},
  };
  for (const Case& c : cases) {
    Fresh();
    MakeService();
    RunUntilFrame(1300, c.fps);
    EXPECT_EQ(changes, c.expected) << c.fps << " fps";
    EXPECT_EQ(SaveService::Get<int>("Zorvik.OptimizationService.CurrentQualityLevel", -1),
              c.expected.back().second)
        << c.fps << " fps";
  }
}

TEST_F(OptimizationServiceTest, ADropLocksTheRiseForLaterServicesOfTheRun) {
  OptimizationService* first = MakeService();
  RunUntilFrame(300, 30);
  ASSERT_EQ(changes, (Changes{{300, 2}}));
  engine::Object::Destroy(first->gameObject());
  ctx->Frame(1.0f / 60);

  // Moves away from the saved level 2, so that the new service visibly has to restore it.
  QualitySettings::SetQualityLevel(5);
  MakeService();
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2) << "the saved level is applied";
  RunUntilFrame(1500, 60);
  EXPECT_TRUE(changes.empty()) << "no rise after a drop, and the new counter's first frames are not taken as low";

  // The next start of the program begins at the saved level, and may rise again.
  SaveService::Write();
  // Keeps the save file but resets the process-wide state, so level 2 survives while the bar on
  // rising does not.
  Fresh(true);
  MakeService();
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
  RunUntilFrame(260, 60);
  EXPECT_EQ(changes, (Changes{{251, 3}}));
}

TEST_F(OptimizationServiceTest, ASavedLevelOutsideTodaysLevelsIsClampedWhenApplied) {
  for (auto [saved, applied] : {std::pair{9, 5}, std::pair{-2, 0}, std::pair{1, 1}}) {
    Fresh();
    SaveService::Set<int>("Zorvik.OptimizationService.CurrentQualityLevel", saved);
    OptimizationService* service = MakeService();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), applied) << saved;
    EXPECT_EQ(service->CurrentQualityLevel(), applied) << saved;
  }
  // Fresh replaces the context for each case, so this log belongs to the last one, level 1.
  EXPECT_TRUE(ctx->log().Has("Current Quality Level: Low"));
  EXPECT_TRUE(ctx->log().Has("Frames Since Start: 0"));
}

TEST_F(OptimizationServiceTest, WithTheSwitchOffNothingChangesAndTheCounterRests) {
  OptimizationService* service = MakeService(false);
  EXPECT_FALSE(service->gameObject()->GetComponent<FPSCounter>()->enabled());
  // With the switch on, 700 frames at this rate would have brought drops at 300 and 600.
  RunUntilFrame(700, 20);
  EXPECT_TRUE(changes.empty());
  EXPECT_FALSE(ctx->log().Has("Quality Level set at start..."));
}

TEST_F(OptimizationServiceTest, TheCounterAveragesTheLastFramesAndSkipsFramesOfNoTime) {
  auto* counter = ctx->Create("fps")->AddComponent<FPSCounter>();
  // Disabled so that the buffer receives only the frames passed to AddFrame.
  counter->SetEnabled(false);
  counter->frameRange = 4;
  counter->AddFrame(0.5f);
  EXPECT_EQ(counter->AverageFPS(), 0) << "the starting zeros count: (2 + 0 + 0 + 0) / 4";
  EXPECT_EQ(counter->LowestFPS(), 0);
  for (float dt : {0.1f, 0.1f, 0.1f}) counter->AddFrame(dt);
  EXPECT_TRUE(counter->IsBufferFilled());
  EXPECT_EQ(counter->AverageFPS(), 8);  // (2 + 10 + 10 + 10) / 4
  EXPECT_EQ(counter->HighestFPS(), 10);
  EXPECT_EQ(counter->LowestFPS(), 2);

  counter->AddFrame(0.0f);
  counter->AddFrame(-1.0f);
  EXPECT_EQ(counter->AverageFPS(), 8) << "frames of no time are skipped";
  // One frame of 1e-12 s means 1e12 frames per second, beyond the range of int, so the value is
  // held at the maximum.
  counter->AddFrame(1e-12f);
  EXPECT_EQ(counter->HighestFPS(), std::numeric_limits<int>::max());

  // A range of 0 is raised to 1, so the average covers just the newest frame: 1 / 0.25 = 4.
  counter->frameRange = 0;
  counter->AddFrame(0.25f);
  EXPECT_EQ(counter->frameRange, 1);
  EXPECT_EQ(counter->AverageFPS(), 4);
}

}  // namespace
