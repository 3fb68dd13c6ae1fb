/*
 * Starts the game's services the way a run does and checks that sounds, music, cameras and the
 * currency counter are wired, and that money and switches outlive a restart. The constructor
 * registers a small scene; Start clears static state and loads it, and Restart saves, discards the
 * context and calls Start again on the same data folder. Services, panels and cameras belong to
 * one run, so a test has to fetch them again after Restart.
 */
#include "content/CoreServicesContent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/Content.h"
#include "core/audio/MusicService.h"
#include "core/audio/SoundService.h"
#include "core/audio/SoundType.h"
#include "core/cameras/CameraService.h"
#include "core/currency/CurrencyService.h"
#include "core/currency/panel/CurrencyPanelHandler.h"
#include "core/game/GameService.h"
#include "core/quality/OptimizationService.h"
#include "core/registry/Zorvik.h"
#include "core/save/SaveService.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiBuilder.h"
#include "tests/support/GameTestContext.h"

namespace {

using RuzaduVaved::Zorvik;
using RuzaduVaved::CurrencySystem::CurrencyPanelHandler;
using RuzaduVaved::CurrencySystem::CurrencyService;
using RuzaduVaved::GameSystem::GameService;
using RuzaduVaved::GameSystem::GameState;
using RuzaduVaved::MusicSystem::MusicService;
using RuzaduVaved::SaveSystem::SaveService;
using RuzaduVaved::SoundSystem::SoundService;

// The run's services and a game scene's part of them, as the scenes build them, run by run.
class CoreServicesContentTest : public ::testing::Test {
 protected:
  static constexpr const char* kScene = "Tests/CoreServices";

  CoreServicesContentTest() {
    content::RegisterAll();
    // This only stores the builder; it runs at each LoadScene. It captures nothing, so after a
    // restart it can build the scene in a new context, and Restart need not register it again.
    engine::SceneManager::Register(kScene, [] {
      content::AddRunServices(engine::GameObject::Create("Zorvik Services"));
      engine::GameObject* gameServices = engine::GameObject::Create("Game Services");
      gameServices->AddComponent<GameService>();
      engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
      cameraObject->SetTag("MainCamera");
      content::AddGameSceneServices(cameraObject->AddComponent<engine::Camera>(), gameServices,
                                    engine::UiBuilder::CreateCanvas("Canvas"));
    });
    // A sibling of the context's temporary folder and not a child of it, because Restart destroys
    // the context while the save file has to remain.
    dataDir = ctx->TempDir() + "-data";
    std::filesystem::create_directories(dataDir);
    Start();
  }
  ~CoreServicesContentTest() override {
    // Makes each test here also fail on a logged error. It is read first because the log goes away
    // with the context.
    EXPECT_TRUE(ctx->log().Messages(engine::LogLevel::Error).empty());
    // The scene's objects are torn down before the static registries are cleared, so they can
    // still reach a service on their way out.
    ctx.reset();
    SaveService::ResetForTests();
    Zorvik::ResetForTests();
    RuzaduVaved::OptimizationService::ResetStaticState();
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }
  void Start() {
    // The folder is set before the save is reset and the scene loads, so the services read this
    // test's file: nothing on the first start, the saved values after a restart.
    engine::Application::SetPersistentDataPath(dataDir);
    SaveService::ResetForTests();
    Zorvik::ResetForTests();
    RuzaduVaved::OptimizationService::ResetStaticState();
    ctx->LoadScene(kScene);
    // A few frames let the components start and the first state settle before a test looks.
    ctx->Frames(5);
    camera = engine::Camera::main();
  }
  // Quits (writing the save file) and starts again.
  void Restart() {
    SaveService::Write();
    // Released before the new context is made. The assignment alone would construct the second
    // context while the first still existed.
    ctx.reset();
    ctx = std::make_unique<duz::test::GameTestContext>();
    Start();
  }
  // Searches the scene on each call, so after a restart it gives the new run's panel and not a
  // dead pointer.
  CurrencyPanelHandler* Counter() { return engine::Object::FindObjectOfType<CurrencyPanelHandler>(); }

  std::unique_ptr<duz::test::GameTestContext> ctx = std::make_unique<duz::test::GameTestContext>();
  std::string dataDir;
  // Points into the current scene and is refreshed by Start.
  engine::Camera* camera = nullptr;
};

TEST_F(CoreServicesContentTest, EveryButtonSoundAndBothTracksHaveTheKitsClips) {
  auto* sounds = Zorvik::GetService<SoundService>();
  ASSERT_NE(sounds, nullptr);
  // Walks the list of choices itself, so a sound type added later without a clip or mixer group
  // fails here without a change to the test.
  for (const auto& [label, name] : RuzaduVaved::SoundSystem::SoundType::Choices()) {
    auto* sound = sounds->Get(name);
    ASSERT_NE(sound, nullptr) << name;
    EXPECT_NE(sound->AudioSource()->clip(), nullptr) << name;
    EXPECT_NE(sound->AudioSource()->outputAudioMixerGroup(), nullptr) << name;
  }
  auto* music = Zorvik::GetService<MusicService>();
  ASSERT_NE(music, nullptr);
  ASSERT_EQ(music->ActiveMusicList().size(), 1u) << "the menu track plays while the level waits";
  EXPECT_EQ(music->ActiveMusicList()[0]->MusicName(), "Menu");
  // Entering play must swap the tracks and not stack them: the active list still holds exactly one
  // entry, now the gameplay track.
  Zorvik::GetService<GameService>()->CurrentGameState(GameState::Playing);
  ASSERT_EQ(music->ActiveMusicList().size(), 1u);
  EXPECT_EQ(music->ActiveMusicList()[0]->MusicName(), "GamePlay");
  EXPECT_NE(music->ActiveMusicList()[0]->AudioSource()->clip(), nullptr);
}

TEST_F(CoreServicesContentTest, TheGameSceneHasTheStandardCamerasAndTheWatchdogRuns) {
  auto* cameras = Zorvik::GetService<RuzaduVaved::CameraSystem::CameraService>();
  ASSERT_NE(cameras, nullptr);
  ASSERT_NE(cameras->GameReadyCamera(), nullptr);
  EXPECT_TRUE(cameras->GameReadyCamera()->isLive());
  // These three cameras must exist from the start but stay idle; before the level begins only the
  // ready camera is live.
  for (auto* cam : {cameras->GamePlayCamera(), cameras->GameWonCamera(), cameras->GameFailCamera()}) {
    ASSERT_NE(cam, nullptr);
    EXPECT_FALSE(cam->isLive()) << cam->name();
  }
  EXPECT_EQ(cameras->MainCameraBrain(), camera->GetComponent<engine::CameraBrain>());
  // The watchdog is checked by the message it logs at start.
  EXPECT_TRUE(ctx->log().Has("Quality Level set at start..."));
}

TEST_F(CoreServicesContentTest, TheMoneyAndTheSwitchesSurviveARestart) {
  ASSERT_NE(Counter(), nullptr);
  EXPECT_EQ(Counter()->currencyText->text(), "0");
  Zorvik::GetService<CurrencyService>()->GetCurrency("Money")->AddCurrency(1250, true);
  // The counter follows the balance at once, with no frame in between, and groups the thousands
  // with a comma.
  EXPECT_EQ(Counter()->currencyText->text(), "1,250");
  // With an argument the call sets the switch; without one, as after the restart, it reads it.
  Zorvik::GetService<SoundService>()->IsSoundEnabled(false);
  Zorvik::GetService<MusicService>()->IsMusicEnabled(false);

  Restart();
  EXPECT_EQ(Counter()->currencyText->text(), "1,250");
  EXPECT_FALSE(Zorvik::GetService<SoundService>()->IsSoundEnabled());
  EXPECT_FALSE(Zorvik::GetService<MusicService>()->IsMusicEnabled());
}

}  // namespace
