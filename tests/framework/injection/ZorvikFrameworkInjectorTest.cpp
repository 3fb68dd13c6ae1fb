/*
 * Loads small scenes around ZorvikFrameworkInjector and checks which SceneContext ends up running,
 * how often, and that a single ZorvikFrameworkHandler results. A test either calls Boot() for the
 * plain scene or registers its own builder when other contexts must stand beside the injector.
 * Installers made by ContextElsewhere write into the shared `calls` recorder, and their text
 * depends on whether a framework handler existed at that moment. One recorded line therefore
 * proves both that a context ran and that it ran after the framework.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/di/FunctionInstaller.h"
#include "engine/di/SceneContext.h"
#include "framework/injection/ZorvikFrameworkInjector.h"
#include "tests/framework/facade/StartupFixture.h"

using namespace duz::test;
using RuzaduVaved::Framework::ZorvikFramework;
using RuzaduVaved::Framework::ZorvikFrameworkHandler;
using RuzaduVaved::Framework::ZorvikFrameworkInjector;

namespace {

class InjectorTest : public StartupFixture {
 protected:
  // With no settings in the scene, the handler has to get them elsewhere. A test that wants them
  // bound in the scene sets them again before Boot().
  InjectorTest() { scene.settings = nullptr; }

  // A context on an object of its own, whose one installer records that it ran.
  static engine::SceneContext* ContextElsewhere(const std::string& name, Recorder* rec) {
    engine::GameObject* go = engine::GameObject::Create(name);
    auto* installer = go->AddComponent<engine::FunctionInstaller>();
    // The handler is looked up when the installer runs, not when it is set up, which is what makes
    // the text show the order. The name is captured by value because the lambda outlives this
    // call; the recorder is a raw pointer and must outlive the scene.
    installer->SetInstall([rec, name](engine::DiContainer&) {
      rec->Add(name + (ZorvikFramework::frameworkHandler() ? " installed after the framework" : " installed"));
    });
    auto* context = go->AddComponent<engine::SceneContext>();
    context->SetInstallers({installer});
    return context;
  }
  // Compares whole strings, so "X installed" is not counted as "X installed after the framework".
  int Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.calls().begin(), calls.calls().end(), call));
  }
  static int Handlers() { return static_cast<int>(engine::Object::FindObjectsOfType<ZorvikFrameworkHandler>().size()); }
};

TEST_F(InjectorTest, WithoutAContextItMakesOneRunsItAndTheSettingsAreACopyOfTheAsset) {
  Handler* handler = Boot();
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(Handlers(), 1);
  auto contexts = engine::SceneContext::FindAll(engine::SceneManager::GetSceneByName("FirstScene"));
  ASSERT_EQ(contexts.size(), 1u);
  EXPECT_TRUE(contexts[0]->hasRun());
  // Has run although autoRun is off, so the context was started by an explicit call and not by
  // itself.
  EXPECT_FALSE(contexts[0]->autoRun());
  EXPECT_TRUE(ctx.log().Has("Scene does not have a ZorvikFramework."));
  EXPECT_TRUE(ctx.log().Has("Adding additional installers"));
  ASSERT_NE(handler->FrameworkSettings(), nullptr);
  // Compares addresses: a different object from the loaded asset means that changes to the
  // handler's settings leave the asset alone.
  EXPECT_NE(handler->FrameworkSettings(), engine::Resources::Load<Settings>("ZorvikFrameworkSettings"));
  // The analytics host object lives under the framework object.
  EXPECT_NE(handler->GetComponentInChildren<RuzaduVaved::Framework::SdkObjectCreator>(), nullptr);
  EXPECT_NE(handler->PopupHandler(), nullptr);
  EXPECT_NE(handler->RatingService(), nullptr);
  EXPECT_NE(handler->NotificationService(), nullptr);
}

TEST_F(InjectorTest, AContextElsewhereIsSwitchedOffAndRunOnceWithTheInjectorsInstallersFirst) {
  FrameworkTestScene s = scene;
  Recorder* rec = &calls;
  // The builder is run by LoadScene, so it holds its own copy of the scene description. The
  // foreign context is created before the fixture's objects.
  engine::SceneManager::Register("Scenes/FirstScene", [s, rec] {
    ContextElsewhere("Existing", rec);
    s.Build();
  });
  ctx.LoadScene("Scenes/FirstScene");
  auto contexts = engine::SceneContext::FindAll(engine::SceneManager::GetActiveScene());
  ASSERT_EQ(contexts.size(), 1u);
  EXPECT_FALSE(contexts[0]->autoRun());
  EXPECT_EQ(Handlers(), 1);
  // The whole record is compared, so a second run would show up as a second entry after a "|".
  EXPECT_EQ(calls.Joined("|"), "Existing installed after the framework");
}

TEST_F(InjectorTest, ALaterSceneMakesNoSecondFrameworkButRunsItsOwnContext) {
  Handler* handler = Boot();
  ASSERT_TRUE(RunUntilInitialized(handler));
  Recorder* rec = &calls;
  engine::SceneManager::Register("Scenes/Later", [rec] {
    ContextElsewhere("LaterContext", rec);
    engine::GameObject::Create("Injector")->AddComponent<ZorvikFrameworkInjector>();
  });
  // Additive loading keeps the first scene and its handler alive, so the later injector meets a
  // framework that already exists.
  ctx.LoadScene("Scenes/Later", engine::LoadSceneMode::Additive);
  EXPECT_EQ(Handlers(), 1);
  EXPECT_EQ(Count("LaterContext installed after the framework"), 1);
  EXPECT_EQ(ZorvikFramework::frameworkHandler(), handler);
}

TEST_F(InjectorTest, ALaterSceneWhoseOnlyContextIsOnTheInjectorRunsNothing) {
  Handler* handler = Boot();
  Recorder* rec = &calls;
  engine::SceneManager::Register("Scenes/Later", [rec] {
    engine::SceneContext* context = ContextElsewhere("OnInjector", rec);
    context->gameObject()->AddComponent<ZorvikFrameworkInjector>();
  });
  ctx.LoadScene("Scenes/Later", engine::LoadSceneMode::Additive);
  // The first scene's handler exists by now, so a run would have recorded exactly this text; zero
  // means the installer was not called.
  EXPECT_EQ(Count("OnInjector installed after the framework"), 0);
  EXPECT_EQ(ZorvikFramework::frameworkHandler(), handler);
}

TEST_F(InjectorTest, SettingsBoundByAnOuterInstallerAreNotBoundAgain) {
  scene.settings = settings;
  Handler* handler = Boot();
  // The same address, not just equal values: the object from the scene is used as it is, without
  // the copy made in the default case.
  EXPECT_EQ(handler->FrameworkSettings(), settings.get());
}

TEST_F(InjectorTest, TwoContextsInTheSceneAreBothSwitchedOffWithAWarning) {
  FrameworkTestScene s = scene;
  Recorder* rec = &calls;
  engine::SceneManager::Register("Scenes/FirstScene", [s, rec] {
    ContextElsewhere("First", rec);
    ContextElsewhere("Second", rec);
    s.Build();
  });
  ctx.LoadScene("Scenes/FirstScene");
  EXPECT_TRUE(ctx.log().Has("has more than one injection context", true));
  auto contexts = engine::SceneContext::FindAll(engine::SceneManager::GetActiveScene());
  ASSERT_EQ(contexts.size(), 2u);
  EXPECT_FALSE(contexts[0]->autoRun());
  EXPECT_FALSE(contexts[1]->autoRun());
  // Both contexts lose autoRun, but only the one created first is run; "Second" leaves no entry.
  EXPECT_EQ(calls.Joined("|"), "First installed after the framework");
  EXPECT_EQ(Handlers(), 1);
}

}  // namespace
