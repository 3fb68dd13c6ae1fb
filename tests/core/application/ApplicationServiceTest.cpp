/*
 * Checks how the application service sets the frame rate and screen sleep, registers itself and
 * answers questions about platform and network, and how platform-bound objects switch themselves
 * off. The engine's device values are static and are set by hand before each check, so a component
 * must be added only after the values it reads are in place.
 */
#include "core/application/ApplicationService.h"

#include <gtest/gtest.h>

#include "core/application/PlatformDependencyHandler.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/core/SystemInfo.h"
#include "tests/support/GameTestContext.h"

namespace {

using RuzaduVaved::Zorvik;
using RuzaduVaved::ApplicationSystem::ApplicationService;

// Clears the registered services around each test. The constructor body runs after ctx has been
// built and the destructor body before it is torn down, so both resets happen while the context
// exists.
class ApplicationServiceTest : public ::testing::Test {
 protected:
  ApplicationServiceTest() { Zorvik::ResetForTests(); }
  ~ApplicationServiceTest() override { Zorvik::ResetForTests(); }
  duz::test::GameTestContext ctx;
};

TEST_F(ApplicationServiceTest, ChoosesTheFrameRateFromCoresAndScreenWidth) {
  const struct {
    int cores, width, fps;
  } cases[] = {{1, 600, 30}, {1, 320, 30}, {1, 601, 60}, {2, 600, 60}, {8, 1080, 60}};
  // Only a single core together with a width of at most 600 gives 30: one core at 600 gives 30,
  // one core at 601 gives 60, and two cores at 600 give 60.
  for (const auto& c : cases) {
    engine::SystemInfo::SetProcessorCount(c.cores);
    engine::Screen::SetSize(c.width, 1000);
    // Clears the rate left by the previous case, which could otherwise pass for this one's result.
    engine::Application::SetTargetFrameRate(-1);
    ctx.Create("application")->AddComponent<ApplicationService>();
    EXPECT_EQ(engine::Application::targetFrameRate(), c.fps) << c.cores << " cores, " << c.width << " px";
    // Drops the service just registered, so the next case starts with none.
    Zorvik::ResetForTests();
  }
}

TEST_F(ApplicationServiceTest, InitialisingRegistersAndKeepsTheScreenAwake) {
  auto* service = ctx.Create("application")->AddComponent<ApplicationService>();
  EXPECT_EQ(Zorvik::GetService<ApplicationService>(), service);
  EXPECT_EQ(engine::Screen::sleepTimeout(), static_cast<int>(engine::SleepTimeout::NeverSleep));
}

TEST_F(ApplicationServiceTest, AnswersPlatformAndReachability) {
  engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
  EXPECT_TRUE(ApplicationService::iOS());
  EXPECT_FALSE(ApplicationService::Android());
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  EXPECT_TRUE(ApplicationService::Android());
  EXPECT_FALSE(ApplicationService::iOS());

  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  EXPECT_FALSE(ApplicationService::HasInternetReachability());
  // Mobile data counts as reachable, not only a local network.
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_TRUE(ApplicationService::HasInternetReachability());
}

TEST_F(ApplicationServiceTest, PlatformDependentObjectsStayOnlyOnTheirPlatforms) {
  // An object stays if the flag for the current platform is set: both flags keep it on Android,
  // and neither flag removes it.
  const struct {
    engine::RuntimePlatform platform;
    bool isIOS, isAndroid, active;
  } cases[] = {
      {engine::RuntimePlatform::Android, false, true, true},  {engine::RuntimePlatform::Android, true, false, false},
      {engine::RuntimePlatform::IPhonePlayer, true, false, true}, {engine::RuntimePlatform::IPhonePlayer, false, true, false},
      {engine::RuntimePlatform::Android, true, true, true},   {engine::RuntimePlatform::Android, false, false, false},
  };
  for (const auto& c : cases) {
    engine::Application::SetPlatform(c.platform);
    // The editor fields are set before the component's creation step, as content does it.
    engine::GameObject* go = ctx.Create("button");
    // While the object is inactive, adding the component does not yet run its start-up, which
    // leaves time to set the flags. Activating it runs the check, which may switch the object off
    // again at once.
    go->SetActive(false);
    auto* handler = go->AddComponent<RuzaduVaved::PlatformDependencyHandler>();
    handler->isIOS = c.isIOS;
    handler->isAndroid = c.isAndroid;
    go->SetActive(true);
    EXPECT_EQ(go->activeSelf(), c.active);
  }
}

}  // namespace
