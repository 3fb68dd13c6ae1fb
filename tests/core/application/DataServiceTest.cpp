/*
 * These tests check how the data service keeps the new-user flag and the haptics switch, and how
 * that switch acts on the static haptics player. The fixture points saving at a temporary folder
 * and resets the static stores before and after each test, so no saved value leaks into the next
 * one. A restart is played out within one test: values are written, the store is reset, and a
 * second service reads them back.
 */
#include "core/application/DataService.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/save/SaveService.h"
#include "engine/core/Application.h"
#include "engine/platform/HapticPatterns.h"
#include "tests/support/GameTestContext.h"

namespace {

using engine::HapticPatterns;
using RuzaduVaved::Zorvik;
using RuzaduVaved::DataSystem::DataService;
using RuzaduVaved::SaveSystem::SaveService;

class DataServiceTest : public ::testing::Test {
 protected:
  DataServiceTest() {
    engine::Application::SetPersistentDataPath(ctx.TempDir());
    SaveService::ResetForTests();
    Zorvik::ResetForTests();
  }
  ~DataServiceTest() override {
    SaveService::ResetForTests();
    Zorvik::ResetForTests();
  }
  DataService* MakeService() {
    auto* service = ctx.Create("data")->AddComponent<DataService>();
    service->OnHapticStatusChanged.Subscribe([this](bool on) { heard.push_back(on); });
    return service;
  }
  // The next run: the store read again from the file, a new service.
  DataService* NextRun(DataService* old) {
    // Write has to come before the reset, because the reset drops what is held in memory and only
    // the file carries over.
    SaveService::Write();
    SaveService::ResetForTests();
    engine::Object::Destroy(old->gameObject());
    ctx.Frame();
    // The haptics flag is static and outlives the service. Forcing it on here means that a false
    // seen afterwards must come from the new service applying the saved switch.
    HapticPatterns::SetHapticsEnabled(true);
    return MakeService();
  }

  duz::test::GameTestContext ctx;
  // Each service made by MakeService reports into this one list, so entries add up across NextRun.
  std::vector<bool> heard;
};

TEST_F(DataServiceTest, AFreshInstallIsANewUserWithHapticsOn) {
  DataService* service = MakeService();
  EXPECT_TRUE(service->IsNewUser());
  EXPECT_TRUE(service->IsHapticEnabled());
  EXPECT_TRUE(HapticPatterns::HapticsEnabled());

  service->IsNewUser(false);
  service = NextRun(service);
  EXPECT_FALSE(service->IsNewUser());
}

TEST_F(DataServiceTest, SwitchingHapticsOffStopsAtOnceAndIsRemembered) {
  DataService* service = MakeService();
  HapticPatterns::PlayConstant(1.0f, 1.0f, 10.0f);
  ASSERT_TRUE(HapticPatterns::IsPlaying());

  service->IsHapticEnabled(false);
  EXPECT_FALSE(HapticPatterns::IsPlaying());
  EXPECT_FALSE(HapticPatterns::HapticsEnabled());
  EXPECT_EQ(heard, std::vector<bool>{false});

  service = NextRun(service);
  EXPECT_FALSE(service->IsHapticEnabled());
  EXPECT_FALSE(HapticPatterns::HapticsEnabled()) << "the saved switch is applied when the service starts";
}

TEST_F(DataServiceTest, SwitchingHapticsOnTellsListenersAndPlaysNothing) {
  DataService* service = MakeService();
  service->IsHapticEnabled(false);
  // Earlier records are dropped so that the loop below judges only what switching on has produced.
  HapticPatterns::ClearRecorded();
  service->IsHapticEnabled(true);
  EXPECT_TRUE(HapticPatterns::HapticsEnabled());
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  for (const auto& record : HapticPatterns::Recorded()) EXPECT_NE(record.kind, HapticPatterns::Kind::Preset);
}

}  // namespace
