/*
 * Checks how contexts tie dependency injection to scenes and templates. A scene context runs its
 * installers, which fill a container, and injects the scene's objects before they wake; an object
 * context does the same for its own tree with a sub-container. Installers and consumers write each
 * step to a shared recorder, so the tests can compare the order of install, construct and awake.
 * The last test moves an injected tree out of its scene and uses its container after that scene is
 * gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Injectable.h"
#include "engine/di/InstallerComponent.h"
#include "engine/di/ObjectContext.h"
#include "engine/di/PrefabFactory.h"
#include "engine/di/SceneContext.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::GameTestContext;
using duz::test::Recorder;

namespace {

// The components here are made by scene builders and templates that have no access to the fixture,
// so they reach its recorder through this pointer. It is set only between SetUp and TearDown.
Recorder* gRecorder = nullptr;

struct Label {
  std::string text;
};

// Binds a Label of its name, and records that it ran.
class LabelInstaller : public InstallerComponent {
 public:
  std::string label;
  void InstallBindings(DiContainer& container) override {
    gRecorder->Add("install " + label);
    container.Bind<Label>().FromInstance(std::make_shared<Label>(Label{label}));
  }
};

// Binds a number only its own tree sees.
class NumberInstaller : public InstallerComponent {
 public:
  void InstallBindings(DiContainer& container) override { container.Bind<int>().FromInstance(std::make_shared<int>(42)); }
};

class Consumer : public Behaviour, public Injectable<Consumer> {
 public:
  // Called by the injection and not by the tests; its parameters are the types that the container
  // must be able to resolve.
  void Construct(Label* label) {
    text = label->text;
    gRecorder->Add("construct " + name());
  }
  std::string text;

 protected:
  // Recorded to show whether injection had already happened when the object woke.
  void Awake() override { gRecorder->Add("awake " + name()); }
};

class NumberConsumer : public Behaviour, public Injectable<NumberConsumer> {
 public:
  void Construct(Label* label, int* number) {
    text = label->text;
    value = *number;
  }
  std::string text;
  int value = 0;
};

class NumberFactory : public PrefabFactory<NumberConsumer> {
 public:
  using PrefabFactory::PrefabFactory;
};

// Makes a copy of the template through the container while it installs.
class SpawnInstaller : public InstallerComponent {
 public:
  Prefab spawn;
  void InstallBindings(DiContainer& container) override {
    container.BindFactory<NumberFactory>(spawn);
    // Runs in the middle of the scene's installation, so it can use only what earlier installers
    // have bound.
    NumberConsumer* made = container.Resolve<NumberFactory>()->Create();
    // The object context sits on the root of the copy, so this takes the whole tree out of the
    // scene being loaded. Without it the copy would go away with that scene.
    Object::DontDestroyOnLoad(made->GetComponentInParent<ObjectContext>()->gameObject());
  }
};

Prefab NumberTemplate() {
  return Prefab("Numbered", [](GameObject& root) {
    auto* installer = root.AddComponent<NumberInstaller>();
    root.AddComponent<ObjectContext>()->SetInstallers({installer});
    GameObject* child = GameObject::Create("Child", root.transform());
    // The consumer sits on a child, not on the root with the context, so the test also shows that
    // injection reaches down the tree.
    child->AddComponent<NumberConsumer>();
  });
}

class ContextTest : public ::testing::Test {
 protected:
  void SetUp() override { gRecorder = &ctx.recorder(); }
  void TearDown() override { gRecorder = nullptr; }
  GameTestContext ctx;
};

TEST_F(ContextTest, SceneContextRunsItsInstallersOnceInOrderAndInjectsTheSceneBeforeItWakes) {
  SceneManager::Register("Scenes/ContextScene", [] {
    GameObject* holder = GameObject::Create("Context");
    auto* first = holder->AddComponent<LabelInstaller>();
    first->label = "first";
    auto* context = holder->AddComponent<SceneContext>();
    // The same installer is listed twice and must still run once.
    context->SetInstallers({first, first});
    GameObject::Create("A")->AddComponent<Consumer>();
  });
  ctx.LoadScene("Scenes/ContextScene");
  // "construct A" comes before "awake A", so a component's Awake may already use what was
  // injected.
  EXPECT_EQ(ctx.recorder().Joined(", "), "install first, construct A, awake A");
  auto* consumer = Object::FindObjectOfType<Consumer>();
  ASSERT_NE(consumer, nullptr);
  EXPECT_EQ(consumer->text, "first");
}

TEST_F(ContextTest, AutoRunOffWaitsForRunAndASecondRunOnlyWarns) {
  GameObject* holder = ctx.Create("Context");
  // Kept inactive during setup, so the context cannot wake before auto run is turned off and its
  // installers are set.
  holder->SetActive(false);
  auto* installer = holder->AddComponent<LabelInstaller>();
  installer->label = "late";
  auto* context = holder->AddComponent<SceneContext>();
  context->SetAutoRun(false);
  context->SetInstallers({installer});
  holder->SetActive(true);
  EXPECT_FALSE(context->hasRun());
  // There is no container until the context has run, so callers must check hasRun or expect null.
  EXPECT_EQ(context->container(), nullptr);
  context->Run();
  // Only logs a warning: the installer is not run again, which the single "install late" below
  // proves.
  context->Run();
  EXPECT_EQ(ctx.recorder().Joined(", "), "install late");
  EXPECT_TRUE(ctx.log().Has("has run already", true));
  EXPECT_EQ(context->container()->Resolve<Label>()->text, "late");
}

TEST_F(ContextTest, CreateAddsAContextThatDoesNotRunByItself) {
  Scene scene = SceneManager::CreateScene("Other");
  SceneContext* context = SceneContext::Create(scene);
  // Gives the context a frame in which it could start by itself, so that the check of hasRun means
  // something.
  ctx.Frame();
  EXPECT_EQ(context->gameObject()->scene(), scene);
  EXPECT_FALSE(context->hasRun());
  EXPECT_EQ(SceneContext::FindAll(scene).size(), 1u);
}

// A template's object context injects its tree from a sub-container, which keeps what the scene's
// container bound alive after that scene is gone.
TEST_F(ContextTest, ObjectContextInjectsItsTreeAndOutlivesTheSceneThatMadeIt) {
  SceneManager::Register("Scenes/Spawner", [] {
    GameObject* holder = GameObject::Create("Context");
    auto* label = holder->AddComponent<LabelInstaller>();
    label->label = "outer";
    auto* spawner = holder->AddComponent<SpawnInstaller>();
    spawner->spawn = NumberTemplate();
    // The label installer has to come first: the spawner makes its copy while installing, and that
    // copy's consumer needs the Label.
    holder->AddComponent<SceneContext>()->SetInstallers({label, spawner});
  });
  ctx.LoadScene("Scenes/Spawner");
  auto* consumer = Object::FindObjectOfType<NumberConsumer>();
  ASSERT_NE(consumer, nullptr);
  EXPECT_EQ(consumer->text, "outer");
  EXPECT_EQ(consumer->value, 42);
  // Kept for use after the scene change; it stays usable because the context it comes from was
  // moved out of the scene.
  DiContainer* sub = consumer->GetComponentInParent<ObjectContext>()->container();
  ASSERT_NE(sub, nullptr);
  // The number is bound in the sub-container, and such bindings do not leak up to the scene's
  // container.
  EXPECT_FALSE(SceneContext::FindAll(SceneManager::GetActiveScene()).front()->container()->HasBinding<int>());

  SceneManager::Register("Scenes/Empty", [] {});
  ctx.LoadScene("Scenes/Empty");
  ctx.Frames(2);
  EXPECT_FALSE(SceneManager::GetSceneByName("Spawner").IsValid());
  ASSERT_NE(Object::FindObjectOfType<NumberConsumer>(), nullptr);
  // The Label is bound in the scene's container and not in this one, so the lookup goes through
  // the parent even though its scene is unloaded.
  EXPECT_EQ(sub->Resolve<Label>()->text, "outer");
}

}  // namespace
