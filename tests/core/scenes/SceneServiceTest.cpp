/*
 * Runs SceneService frame by frame against small registered scenes and checks what it opens, in
 * which order it reports it, and when its content counts as ready. The fixture registers the
 * scenes, boots the framework and loads the scene that creates the service, then subscribes to the
 * service's four events. Those handlers write to the context's recorder, which the framework
 * fixture shares, so one joined string shows the order across both. Tests ask for a load, let
 * frames pass, then compare the recorder, the stack of open scenes and the log.
 */
#include "core/scenes/SceneService.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/registry/Zorvik.h"
#include "core/save/SaveService.h"
#include "core/scenes/SceneActivationHandler.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/pool/Pool.h"
#include "tests/core/scenes/FrameworkFixture.h"
#include "tests/support/GameTestContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "ui/panels/LoadingPanel.h"
#include "ui/panels/PanelService.h"

namespace {

using RuzaduVaved::Zorvik;
using RuzaduVaved::SceneSystem::SceneService;

// Each registration pairs a path with a function that builds the scene's content. This has to
// happen before a load asks for the path.
void RegisterTestScenes() {
  engine::SceneManager::Register("Tests/Main", [] { engine::GameObject::Create("scene service")->AddComponent<SceneService>(); });
  for (const char* path : {"Tests/Game", "Tests/LevelA", "Tests/LevelB"}) {
    // The path is captured by value because the function runs long after the loop variable is
    // gone; the literal it points to lives as long as the program.
    engine::SceneManager::Register(path, [path] { engine::GameObject::Create(std::string(path) + " root"); });
  }
  // Puts the service, the panel service and the loading panel into one scene, so the panel already
  // exists when the service starts its first load.
  engine::SceneManager::Register("Tests/MainWithPanel", [] {
    engine::GameObject::Create("scene service")->AddComponent<SceneService>();
    engine::Canvas* canvas = engine::UiBuilder::CreateCanvas("Canvas");
    canvas->gameObject()->AddComponent<RuzaduVaved::PanelSystem::PanelService>();
    engine::GameObject* panel = engine::UiBuilder::CreateRect("Loading", canvas->transform())->gameObject();
    panel->AddComponent<engine::Canvas>();
    panel->AddComponent<engine::CanvasGroup>();
    panel->AddComponent<RuzaduVaved::PanelSystem::LoadingPanel>();
  });
  engine::SceneManager::Register("Tests/Meta", [] {
    engine::GameObject::Create("meta")->AddComponent<RuzaduVaved::SceneSystem::SceneActivationHandler>();
  });
}

class SceneServiceTest : public ::testing::Test {
 protected:
  // The order matters: the scenes must be registered before anything loads them, and the service
  // can be fetched only after Tests/Main has created it. Subscribing here, before the test runs a
  // frame of its own, lets the recorder catch the start-up load as well.
  SceneServiceTest() {
    RegisterTestScenes();
    duz::test::UseTestScenes();
    framework.Boot(ctx);
    ctx.LoadScene("Tests/Main", engine::LoadSceneMode::Additive);
    service = Zorvik::GetService<SceneService>();
    // Builds one handler per event. A load of Tests/Game is recorded as "loaded Game", since a
    // scene's name is the last part of its path.
    auto record = [this](const char* what) {
      return [this, what](engine::Scene scene) { ctx.recorder().Add(std::string(what) + " " + scene.name()); };
    };
    service->OnSceneLoaded.Subscribe(record("loaded"));
    service->OnSceneUnLoaded.Subscribe(record("unloaded"));
    service->OnGameSceneLoaded.Subscribe(record("game loaded"));
    service->OnGameSceneUnLoaded.Subscribe(record("game unloaded"));
  }

  // Runs frames until no load is in progress and the content counts as ready.
  void Settle() {
    // A requested load may need some frames to begin. Without these six, the condition below could
    // already be false and the wait would end before the load had started.
    ctx.Frames(6);
    // The cap of 600 frames ends the wait even if the content never becomes ready, so a broken
    // load shows up in the expectations that follow instead of hanging the test.
    for (int i = 0; i < 600 && (service->IsAnySceneLoading() || !service->IsSceneActivated); ++i) ctx.Frame();
    ctx.Frames(2);
  }
  // Lists the open scenes by path in the service's own order, lowest slot first, for example
  // "Tests/Game, Tests/LevelA".
  std::string Stack() const {
    std::string text;
    for (const auto& name : service->ActiveScenes()) text += (text.empty() ? "" : ", ") + name;
    return text;
  }

  duz::test::CleanServices clean;
  // Must stay above framework, whose initializer takes this context's recorder. Members are
  // destroyed in reverse order, so the recorder also outlives the framework that writes to it.
  duz::test::GameTestContext ctx;
  duz::test::FrameworkUp framework{ctx.recorder()};
  // Not owned: the service is a component of the game object that Tests/Main creates.
  SceneService* service = nullptr;
};

TEST_F(SceneServiceTest, StartUpLoadsTheInitialSceneIntoSlotZero) {
  EXPECT_FALSE(SceneService::IsSceneOpen("Game"));
  // The load begins some frames after start-up, so this stops at the first frame that shows it in
  // progress, after five at most.
  for (int i = 0; i < 5 && !service->IsAnySceneLoading(); ++i) ctx.Frame();
  EXPECT_TRUE(service->IsSceneLoading("Tests/Game"));
  ctx.Frames(2);
  EXPECT_TRUE(SceneService::IsSceneOpen("Tests/Game"));
  EXPECT_EQ(Stack(), "Tests/Game");
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Game");
  EXPECT_TRUE(ctx.log().Has("Active scene is: Game"));
  EXPECT_TRUE(ctx.log().Has("SceneService: UnloadUnusedAssets"));
  // The game scene's own event comes before the general one, and the current scene is set only
  // after both.
  EXPECT_EQ(ctx.recorder().Joined(", "), "game loaded Game, loaded Game, SetCurrentScene Game");
}

// Uses no framework fixture, so frames are counted from a fresh context. Nothing marks the content
// as ready during the first ten frames, which keeps the panel up although the load itself ends in
// frame 7.
TEST(SceneServiceLoadingPanel, CoversTheLoadFromFrameFourUntilTheContentIsReady) {
  duz::test::CleanServices clean;
  duz::test::GameTestContext ctx;
  RegisterTestScenes();
  duz::test::UseTestScenes();
  ctx.LoadScene("Tests/MainWithPanel");
  auto* service = Zorvik::GetService<SceneService>();
  auto* panel = Zorvik::GetService<RuzaduVaved::PanelSystem::PanelService>()->Get<RuzaduVaved::PanelSystem::LoadingPanel>();
  ASSERT_NE(panel, nullptr);
  // Stamps each panel event with the frame it happens in, so the expected string below is a
  // timeline and not just an order.
  auto at = [&ctx](const char* what) {
    return [&ctx, what] { ctx.recorder().Add(std::string(what) + "@" + std::to_string(engine::Time::frameCount())); };
  };
  panel->OnPreAppear().Subscribe(at("appear"));
  panel->OnPostAppear().Subscribe(at("shown"));
  panel->OnPreDisappear().Subscribe(at("disappear"));
  panel->OnPostDisappear().Subscribe(at("hidden"));
  service->OnSceneLoaded.Subscribe([&ctx](engine::Scene) {
    ctx.recorder().Add("loaded@" + std::to_string(engine::Time::frameCount()));
  });
  ctx.Frames(10);
  service->IsSceneActivated = true;  // as a level handler registering
  ctx.Frames(5);
  // Ten frames pass before the flag is set, so frame 11 is the first that can see it, and the
  // panel starts to leave there. Appearing and disappearing each take two frames: 4 to 6 and 11 to
  // 13.
  EXPECT_EQ(ctx.recorder().Joined(), "appear@4 shown@6 loaded@7 disappear@11 hidden@13");
  EXPECT_FALSE(panel->IsVisible());
}

TEST_F(SceneServiceTest, LoadingIntoASlotFirstUnloadsThatSlotAndEverySlotAbove) {
  Settle();
  service->LoadScene("Tests/LevelA", 1, false);
  Settle();
  EXPECT_EQ(Stack(), "Tests/Game, Tests/LevelA");
  // Cleared so that the next expectation holds only the events of the second load.
  ctx.recorder().Clear();

  service->LoadScene("Tests/LevelB", 1, false);
  Settle();
  EXPECT_EQ(Stack(), "Tests/Game, Tests/LevelB");
  EXPECT_FALSE(SceneService::IsSceneOpen("LevelA"));
  EXPECT_EQ(ctx.recorder().Joined(", "), "unloaded LevelA, loaded LevelB, SetCurrentScene LevelB");
  ctx.recorder().Clear();

  // The reload after a level: the level goes, then the game scene, then the game scene again.
  service->LoadScene("Tests/Game", 0, false);
  Settle();
  EXPECT_EQ(Stack(), "Tests/Game");
  // Slots empty from the top down: LevelB in slot 1 goes before Game in slot 0. For the game scene
  // the specific event again precedes the general one.
  EXPECT_EQ(ctx.recorder().Joined(", "),
            "unloaded LevelB, game unloaded Game, unloaded Game, game loaded Game, loaded Game, SetCurrentScene Game");
}

TEST_F(SceneServiceTest, AnInvalidNameStillEmptiesTheSlotsAndTheWrapperWaitsForTheTimer) {
  Settle();
  service->LoadScene("Tests/LevelA", 1, false);
  Settle();
  // The slot is emptied before the name is found to be invalid, so LevelA is gone although nothing
  // replaces it.
  service->LoadScene("Nowhere", 1, true);
  ctx.Seconds(1.0f);
  EXPECT_TRUE(ctx.log().Has("Nowhere is not a valid scene!"));
  EXPECT_EQ(Stack(), "Tests/Game");
  EXPECT_FALSE(service->IsSceneActivated);
  // This makes 5.5 seconds since the call, past the five-second timer. No handler registered, so
  // only the timer can have set the flag.
  ctx.Seconds(4.5f);
  EXPECT_TRUE(service->IsSceneActivated);

  // A level's unload loads no scene: the slot empties and the empty name is reported.
  service->LoadScene("Tests/LevelA", 1, false);
  Settle();
  service->LoadScene("", 1, false);
  Settle();
  EXPECT_EQ(Stack(), "Tests/Game");
  EXPECT_TRUE(ctx.log().Has(" is not a valid scene!"));
}

TEST_F(SceneServiceTest, ASceneBeingLoadedIsNotLoadedTwice) {
  Settle();
  service->LoadScene("Tests/LevelA", 1, false);
  // No frame runs between the two calls, so the first load is still pending. The second is turned
  // away with a single log entry and does not restart the first.
  service->LoadScene("Tests/LevelA", 1, false);
  Settle();
  EXPECT_EQ(ctx.log().Count("Tests/LevelA is already loading!"), 1);
  EXPECT_EQ(Stack(), "Tests/Game, Tests/LevelA");
}

TEST_F(SceneServiceTest, ValidAndOpenScenesAreFoundByNameOrPath) {
  Settle();
  EXPECT_TRUE(SceneService::IsSceneValid("Tests/LevelA"));
  EXPECT_TRUE(SceneService::IsSceneValid("LevelA"));
  // A scene matches by its whole path or by its last part. This is only the beginning of a
  // registered path, so it does not count.
  EXPECT_FALSE(SceneService::IsSceneValid("Tests/Level"));
  EXPECT_FALSE(SceneService::IsSceneValid(""));
  EXPECT_TRUE(SceneService::IsSceneOpen("Game"));
  EXPECT_TRUE(SceneService::IsSceneOpen("Tests/Game"));
  EXPECT_FALSE(SceneService::IsSceneOpen("LevelA"));
}

// Counted from the first load: activated by hand at 1 s, second load at 2 s, first check at 5.5 s,
// last check at 7.5 s. At 5.5 s the first timer would have run out, but the second load is only
// 3.5 s old; at 7.5 s it is 5.5 s old and its own timer has ended.
TEST_F(SceneServiceTest, AnEarlierLoadsTimerNeverEndsALaterLoad) {
  Settle();
  service->LoadScene("Tests/LevelA", 1, true);
  ctx.Seconds(1.0f);
  service->IsSceneActivated = true;  // as a level handler registering
  ctx.Seconds(1.0f);
  service->LoadScene("Tests/LevelB", 1, true);
  ctx.Seconds(3.5f);  // the first load's five seconds are over
  EXPECT_FALSE(service->IsSceneActivated);
  ctx.Seconds(2.0f);
  EXPECT_TRUE(service->IsSceneActivated);
}

TEST_F(SceneServiceTest, AMetaSceneWithAnActivationHandlerIsReadyAtOnce) {
  Settle();
  service->LoadMetaScene(false);
  // Four frames are far fewer than the timer needs, so the flag must come from the handler in the
  // scene.
  ctx.Frames(4);
  EXPECT_EQ(Stack(), "Tests/Game, Tests/Meta");
  EXPECT_TRUE(service->IsSceneActivated);
}

TEST_F(SceneServiceTest, TheGameSceneReloadWaitsForTheInterstitialWhenTheSettingsAskForIt) {
  struct Case {
    const char* settings;
    bool showAds;
    bool interstitial;
  };
  // The interstitial needs both the setting and the caller's consent; the second and third cases
  // each take one of them away.
  for (const Case& c : {Case{R"({"hasAdOnGameSceneReload":true})", true, true},
                        Case{R"({"hasAdOnGameSceneReload":false})", true, false},
                        Case{R"({"hasAdOnGameSceneReload":true})", false, false}}) {
    SCOPED_TRACE(c.settings + std::string(c.showAds ? " with ads" : " without ads"));
    framework.Use(c.settings);
    Settle();
    engine::Prefab piece("Piece", [](engine::GameObject&) {});
    // A piece left spawned before the reload. The count of 0 further down shows that the reload
    // clears the pool.
    engine::Pool::Spawn(piece);
    // The ad is held open until Answer is called, which makes the wait observable: no load and no
    // unload may show up before then.
    framework.ads.holdInterstitials = true;
    ctx.recorder().Clear();

    service->LoadGameScene(c.showAds);
    ctx.Frames(3);
    // After three frames a reload that does not wait may be loading or may already have unloaded,
    // so either sign counts as started.
    EXPECT_EQ(service->IsAnySceneLoading() || ctx.recorder().Joined().find("unloaded") != std::string::npos,
              !c.interstitial);
    EXPECT_EQ(framework.ads.held.size(), c.interstitial ? 1u : 0u);
    framework.ads.Answer(true);
    Settle();
    EXPECT_EQ(engine::Pool::SpawnedCount(piece), 0);
    EXPECT_EQ(ctx.recorder().Joined(", "),
              std::string(c.interstitial ? "interstitial gamescenereloaded, " : "") +
                  "game unloaded Game, unloaded Game, game loaded Game, loaded Game, SetCurrentScene Game");
  }
}

// The loading panel goes with the game scene; the screen keeps its last picture only while a
// load is on its way, so no frame of the reload may draw with neither.
TEST_F(SceneServiceTest, TheGameSceneReloadLeavesNoFrameWithoutTheSceneOrItsLoad) {
  Settle();
  std::string bare;
  // The hook captures a local by reference, so it has to be removed before the test returns.
  auto hook = engine::Engine::current().AddHook(engine::Phase::Render, [&bare] {
    if (!SceneService::IsSceneOpen("Tests/Game") && !engine::SceneManager::IsLoading()) {
      bare += std::to_string(engine::Time::frameCount()) + " ";
    }
  });
  ctx.recorder().Clear();
  service->LoadGameScene(false);
  Settle();
  engine::Engine::current().RemoveHook(hook);
  // Proves that the game scene really was unloaded. Otherwise an empty list of bare frames would
  // say nothing.
  EXPECT_NE(ctx.recorder().Joined().find("game unloaded Game"), std::string::npos);
  EXPECT_EQ(bare, "") << "frames drawn with no game scene and no load";
}

TEST_F(SceneServiceTest, TheGameSceneReloadWritesTheSaveBeforeItLoads) {
  using RuzaduVaved::SaveSystem::SaveService;
  engine::Application::SetPersistentDataPath(ctx.TempDir());
  Settle();
  SaveService::Set<std::int32_t>("Tests.Level", 7);
  service->LoadGameScene(false);
  // No frame has run since the call, and this drops the values held in memory. Reading 7 back
  // instead of the default 0 therefore means the file was written before LoadGameScene returned.
  SaveService::ResetForTests();
  EXPECT_EQ(SaveService::Get<std::int32_t>("Tests.Level", 0), 7) << "read back from the file";
  // Lets the reload that was started finish before the fixture is torn down.
  Settle();
}

}  // namespace
