/*
 * Exercises the static service registry with live game objects: lookup before a service's own
 * creation step, refused duplicates, destruction, copies and the shared settings asset.
 * TestService reports its start and end through a file-level recorder pointer that the fixture
 * sets for one test, so an expected text such as "init service" proves both the order and the
 * number of calls. The registry outlives a test, so the fixture resets it before and after each
 * one.
 */
#include "core/registry/Zorvik.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "content/GameSettingsContent.h"
#include "core/registry/BaseService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "tests/support/GameTestContext.h"

namespace {

using RuzaduVaved::BaseService;
using RuzaduVaved::Zorvik;

duz::test::Recorder* recorder = nullptr;

class TestService : public BaseService<TestService> {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.Tests.TestService";
  int ExecutionOrder() const override { return -99; }
  void Initialize() override { if (recorder) recorder->Add("init " + gameObject()->name()); }
  void DeInitialize() override { if (recorder) recorder->Add("deinit " + gameObject()->name()); }
};

// Asks for the service before the service's own creation step.
class EarlyCaller : public engine::Behaviour {
 public:
  // -1000 sorts before the -99 of TestService, so this Awake runs first although one scene creates
  // both objects.
  int ExecutionOrder() const override { return -1000; }
  void Awake() override {
    // HasService reports no entry here while GetService still finds the instance, so the lookup
    // must reach beyond the services already registered.
    hadEntry = Zorvik::HasService<TestService>();
    found = Zorvik::GetService<TestService>();
  }
  // Starts as true, so the test's EXPECT_FALSE also fails if Awake never ran.
  bool hadEntry = true;
  TestService* found = nullptr;
};

class ZorvikTest : public ::testing::Test {
 protected:
  ZorvikTest() {
    Zorvik::ResetForTests();
    recorder = &ctx.recorder();
  }
  ~ZorvikTest() override {
    Zorvik::ResetForTests();
    // This body runs before ctx is destroyed, so a service torn down together with ctx meets a
    // null pointer and records nothing.
    recorder = nullptr;
  }
  TestService* MakeService(const std::string& name) { return ctx.Create(name)->AddComponent<TestService>(); }

  duz::test::GameTestContext ctx;
};

TEST_F(ZorvikTest, FindsAServiceBeforeItsCreationStepAndInitialisesItOnce) {
  EarlyCaller* caller = nullptr;
  TestService* service = nullptr;
  // The builder fills both locals by reference: they stay null until the scene has loaded, and the
  // scene must not be loaded again after this test returns.
  engine::SceneManager::Register("Tests/RegistryScene", [&] {
    caller = engine::GameObject::Create("caller")->AddComponent<EarlyCaller>();
    service = engine::GameObject::Create("service")->AddComponent<TestService>();
  });
  ctx.LoadScene("Tests/RegistryScene");
  ctx.Frames(2);

  EXPECT_FALSE(caller->hadEntry);
  EXPECT_EQ(caller->found, service);
  EXPECT_TRUE(service->IsInitialized());
  EXPECT_EQ(ctx.recorder().Joined(), "init service");
  EXPECT_EQ(Zorvik::GetService<TestService>(), service);
}

TEST_F(ZorvikTest, AnInactiveServiceIsNotFound) {
  engine::GameObject* go = ctx.Create("service");
  // Deactivated before the component is added, so the service gets no creation step and the
  // recorder stays empty.
  go->SetActive(false);
  go->AddComponent<TestService>();

  EXPECT_EQ(Zorvik::GetService<TestService>(), nullptr);
  EXPECT_TRUE(ctx.log().Has("There is no service like : RuzaduVaved.Tests.TestService"));
  EXPECT_FALSE(Zorvik::HasService<TestService>());
  EXPECT_EQ(ctx.recorder().Joined(), "");
}

TEST_F(ZorvikTest, KeepsTheFirstRegistrationUntilThatInstanceGoes) {
  TestService* first = MakeService("first");
  TestService* second = MakeService("second");
  EXPECT_TRUE(ctx.log().Has("RuzaduVaved.Tests.TestService service is already registered."));
  EXPECT_EQ(Zorvik::GetService<TestService>(), first);

  // The refused duplicate going away leaves the first registered.
  engine::Object::Destroy(second->gameObject());
  ctx.Frame();
  EXPECT_TRUE(Zorvik::HasService<TestService>());
  EXPECT_EQ(Zorvik::GetService<TestService>(), first);

  engine::Object::Destroy(first->gameObject());
  ctx.Frame();
  EXPECT_FALSE(Zorvik::HasService<TestService>());
  // Refusal concerns the registry entry alone: the duplicate still gets its own init and deinit.
  EXPECT_EQ(ctx.recorder().Joined(), "init first init second deinit second deinit first");
}

TEST_F(ZorvikTest, ADestroyedServiceIsNeverHandedOut) {
  TestService* service = MakeService("service");
  engine::Object::Destroy(service->gameObject());
  // Dead from the Destroy call, before its destruction step at the end of the frame.
  EXPECT_FALSE(Zorvik::HasService<TestService>());
  EXPECT_EQ(Zorvik::GetService<TestService>(), nullptr);
}

TEST_F(ZorvikTest, ACopiedServiceObjectInitialisesItsOwnService) {
  TestService* original = MakeService("service");
  engine::GameObject* copy = engine::Object::Instantiate(original->gameObject());
  copy->SetName("copy");
  TestService* copied = copy->GetComponent<TestService>();
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->IsInitialized());
  // Two calls are the two initialisations, one for each instance, so the copy does not take over
  // the original's initialised state.
  EXPECT_EQ(ctx.recorder().calls().size(), 2u);
  EXPECT_EQ(Zorvik::GetService<TestService>(), original);
}

TEST_F(ZorvikTest, SettingsComeFromTheSettingsAssetAndAreKept) {
  content::RegisterGameSettings();
  RuzaduVaved::ZorvikSettings* settings = Zorvik::Settings();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings, engine::Resources::Load<RuzaduVaved::ZorvikSettings>("ZorvikSettings"));
  EXPECT_FALSE(settings->GameScene().ScenePath().empty());
  EXPECT_EQ(MakeService("service")->Settings(), settings);
  EXPECT_EQ(Zorvik::Settings(), settings);
}

}  // namespace
