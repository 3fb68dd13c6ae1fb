/*
 * Follows a singleton component through creation, adoption of a placed component, refusal of a
 * duplicate, destruction, quitting and creation during a scene load. The instance and its flags
 * are static, so they outlive a test and the fixture resets them on both sides. Counters in the
 * two hooks show how often initialisation and shutdown really ran.
 */
#include "core/utilities/SingletonComponent.h"

#include <gtest/gtest.h>

#include <string_view>

#include "engine/core/SceneManager.h"
#include "tests/support/GameTestContext.h"

namespace {

class TestSingleton : public RuzaduVaved::Utilities::SingletonComponent<TestSingleton> {
 public:
  // This name appears in the log messages the tests look for; the created object's name uses just
  // the part after the last dot.
  static constexpr std::string_view kTypeName = "RuzaduVaved.Tests.TestSingleton";
  static inline int inits = 0;
  static inline int deinits = 0;

 protected:
  void Init() override { ++inits; }
  void DeInit() override { ++deinits; }
};

class SingletonComponentTest : public ::testing::Test {
 protected:
  SingletonComponentTest() {
    // Without the reset, a shutdown flag left by an earlier test would make Instance() return null
    // here.
    TestSingleton::ResetSingletonState();
    TestSingleton::inits = TestSingleton::deinits = 0;
  }
  // This body runs before the context is destroyed, so teardown can still touch the static state;
  // the constructor's reset covers that for the next test.
  ~SingletonComponentTest() override { TestSingleton::ResetSingletonState(); }
  duz::test::GameTestContext ctx;
};

TEST_F(SingletonComponentTest, CreatesOneNamedObjectOnFirstUse) {
  TestSingleton* instance = TestSingleton::Instance();
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(instance->gameObject()->name(), "TestSingleton (Singleton)");
  EXPECT_EQ(TestSingleton::Instance(), instance);
  EXPECT_EQ(TestSingleton::inits, 1);
  EXPECT_TRUE(TestSingleton::HasInstance());
  EXPECT_EQ(engine::Object::FindObjectsOfType<TestSingleton>().size(), 1u);
}

TEST_F(SingletonComponentTest, FindsAnExistingComponent) {
  auto* existing = ctx.Create("placed")->AddComponent<TestSingleton>();
  EXPECT_EQ(TestSingleton::Instance(), existing);
  EXPECT_EQ(TestSingleton::inits, 1);
}

TEST_F(SingletonComponentTest, ARefusedDuplicateLeavesTheFirstInstanceAlive) {
  TestSingleton* first = TestSingleton::Instance();
  // A Ref tests false once its object is destroyed, which lets the check after the frame tell the
  // loss of the component from the loss of the whole object.
  engine::Ref<engine::GameObject> other = ctx.Create("other");
  other->AddComponent<TestSingleton>();
  EXPECT_TRUE(ctx.log().Has("Another instance of RuzaduVaved.Tests.TestSingleton already exists! Destroying self..."));
  ctx.Frame();

  ASSERT_TRUE(other) << "only the component goes";
  EXPECT_EQ(other->GetComponent<TestSingleton>(), nullptr);
  EXPECT_EQ(TestSingleton::Instance(), first);
  EXPECT_TRUE(TestSingleton::IsInitialized());
  // The duplicate's removal must not run the shutdown hook, since the flags it would change belong
  // to the first instance.
  EXPECT_EQ(TestSingleton::deinits, 0);
}

TEST_F(SingletonComponentTest, AfterTheInstanceIsDestroyedThereIsNone) {
  TestSingleton* instance = TestSingleton::Instance();
  engine::Object::Destroy(instance->gameObject());
  ctx.Frame();
  EXPECT_EQ(TestSingleton::deinits, 1);
  EXPECT_TRUE(TestSingleton::IsShuttingDown());
  EXPECT_FALSE(TestSingleton::IsInitialized());
  // Once destroyed, the singleton is not created anew. This call also writes the message checked
  // next, so the order matters.
  EXPECT_EQ(TestSingleton::Instance(), nullptr);
  EXPECT_TRUE(ctx.log().Has("[Singleton] Instance 'RuzaduVaved.Tests.TestSingleton' already destroyed. Returning null."));
}

TEST_F(SingletonComponentTest, QuittingShutsItDown) {
  TestSingleton::Instance();
  ctx.engine().Quit();
  EXPECT_TRUE(TestSingleton::IsShuttingDown());
  EXPECT_FALSE(TestSingleton::HasInstance());
}

TEST_F(SingletonComponentTest, AnInstanceMadeDuringASceneLoadIsInitialisedOnReturn) {
  bool initialisedOnReturn = false;
  engine::SceneManager::Register("Tests/SingletonScene", [&] {
    engine::GameObject::Create("first object of the scene");
    TestSingleton::Instance();
    // Recorded inside the callback, because after the load the component's own creation step could
    // have initialised it and hidden a late Init.
    initialisedOnReturn = TestSingleton::IsInitialized() && TestSingleton::inits == 1;
  });
  ctx.LoadScene("Tests/SingletonScene");
  EXPECT_TRUE(initialisedOnReturn);
  // Its own creation step, after the load, neither initialises again nor refuses itself.
  EXPECT_EQ(TestSingleton::inits, 1);
  EXPECT_TRUE(TestSingleton::HasInstance());
  EXPECT_FALSE(ctx.log().Has("Another instance of", true));
}

}  // namespace
