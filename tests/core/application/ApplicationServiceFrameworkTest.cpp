#include <gtest/gtest.h>

#include "core/application/ApplicationService.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/framework/facade/StartupFixture.h"

using namespace duz::test;

namespace {

using ApplicationServiceFrameworkTest = StartupFixture;

// The application service tells the framework that the game has loaded, so the framework's
// 30 s check stays quiet.
TEST_F(ApplicationServiceFrameworkTest, TellsTheFrameworkThatTheGameHasLoaded) {
  Handler* handler = Boot();
  ASSERT_TRUE(RunUntilInitialized(handler));
  engine::SceneManager::Register("Scenes/Services", [] {
    engine::GameObject::Create("Services")->AddComponent<RuzaduVaved::ApplicationSystem::ApplicationService>();
  });
  ctx.LoadScene("Scenes/Services", engine::LoadSceneMode::Additive);
  ctx.Seconds(35.0f);
  EXPECT_FALSE(ctx.log().Has("YOU NEED TO CALL ZorvikFramework.GameLoadCompleted()", true));
}

}  // namespace
