/*
 * Drives the debug options by name through their text interface, writing, reading or invoking each
 * one, and checks the effect on the save store, the log and the level that is chosen. The fixture
 * loads a game scene whose pool and remote set differ, so the level id alone shows which set is
 * playing. The last test loads no game scene and pins what the same options do without its
 * services.
 */
#include "core/debug/DuzuvoroDuridDebugOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/SaveKeys.h"
#include "core/save/SaveService.h"
#include "engine/core/SceneManager.h"
#include "tests/core/levels/LevelFlowFixture.h"

namespace duz::test {

namespace {

DuzuvoroDuridDebugOptions& Options() { return *DuzuvoroDuridDebugOptions::Instance(); }

class GameDebugOptionsTest : public LevelFlowTest {
 protected:
  // The flag lives in the save store, not in the scene, so it is put back here to keep a later
  // test from playing the pool.
  ~GameDebugOptionsTest() override { SaveSystem::SaveService::Set(SaveSystem::SaveKeys::ForcePoolSet, false); }

  // The game scene over a pool of levels "a", "b" and "c", whose remote set plays only "c".
  void LoadGameScene(const std::string& scene) {
    // The value of activeGameSetup is itself JSON held in a string, hence the escaped quotes. It
    // is set before the load because the level is chosen while the scene comes up.
    Settings(R"({"activeGameSetup":"{\"id\":\"remote\",\"levels\":[{\"id\":\"c\"}]}"})");
    auto setup = std::make_shared<LevelSetup>();
    setup->poolSet = std::make_shared<LevelSet>();
    setup->poolSet->id = "pool";
    for (const char* id : {"a", "b", "c"}) {
      setup->poolSet->levels.push_back(MakeTemplateLevel({id, {"tap"}, {"tap"}}));
    }
    // The level service gets only a raw pointer to the setup. The lambda's shared_ptr copy keeps
    // the setup alive after this function returns.
    engine::SceneManager::Register(scene, [setup] {
      engine::GameObject* services = engine::GameObject::Create("game services");
      services->AddComponent<DataSystem::DataService>();
      services->AddComponent<GameSystem::GameService>();
      services->AddComponent<LevelService>()->levelSetup = setup.get();
      services->AddComponent<MenuRecorder>();
    });
    ctx.LoadScene(scene, engine::LoadSceneMode::Additive);
    ctx.Frames(3);
  }
};

TEST_F(GameDebugOptionsTest, TheLevelIsClampedSavedAndTheLevelIdFollows) {
  LoadGameScene("Tests/DebugGame");
  std::vector<std::string> changed;
  auto token = Options().PropertyChanged.Subscribe([&changed](const std::string& name) { changed.push_back(name); });
  struct Case {
    const char* written;
    int stored;
  };
  // Covers both ends of the range and values inside it: -3 is stored as 0, 20000000 as 9999999,
  // and 4 and 1 stay as written.
  for (const Case& c : {Case{"-3", 0}, Case{"20000000", 9999999}, Case{"4", 4}, Case{"1", 1}}) {
    changed.clear();
    ASSERT_TRUE(Options().Find("Level")->SetFromText(c.written)) << c.written;
    EXPECT_EQ(SaveSystem::SaveService::Get<std::int32_t>("Zorvik.LevelService.CurrentLevelNumber", -1), c.stored);
    EXPECT_EQ(Options().Find("Level")->GetText(), std::to_string(c.stored));
    ASSERT_GE(changed.size(), 2u);
    // Only the first two notifications are fixed, "Level" before "LevelId"; further ones may
    // follow.
    EXPECT_EQ((std::vector<std::string>(changed.begin(), changed.begin() + 2)),
              (std::vector<std::string>{"Level", "LevelId"}))
        << c.written;
  }
  Options().PropertyChanged.Unsubscribe(token);
  EXPECT_EQ(Options().LevelId(), "c") << "the remote set holds one level, played again and again";
}

TEST_F(GameDebugOptionsTest, ForcePoolSetMakesTheNextGameSceneLoadPlayThePool) {
  LoadGameScene("Tests/DebugGame");
  EXPECT_EQ(Options().LevelId(), "c");
  ASSERT_TRUE(Options().Find("ForcePoolSet")->SetFromText("True"));
  EXPECT_TRUE(LevelSetup::ForcePoolSet());
  EXPECT_EQ(Options().LevelId(), "c") << "the level changes with the next load";

  engine::SceneManager::UnloadSceneAsync("Tests/DebugGame");
  ctx.Frames(3);
  LoadGameScene("Tests/DebugGameAgain");
  // Level number 0 now picks the first pool level, and writing 1 below moves on to "b", the
  // second.
  EXPECT_EQ(Options().LevelId(), "a");
  ASSERT_TRUE(Options().Find("Level")->SetFromText("1"));
  EXPECT_EQ(Options().LevelId(), "b");
}

TEST_F(GameDebugOptionsTest, WithoutServicesReadsGiveDefaultsAndPressesDoNothing) {
  struct Read {
    const char* option;
    const char* text;
  };
  for (const Read& r : {Read{"GameState", "Ready"}, Read{"Level", "0"}, Read{"LevelId", ""}, Read{"Currency", "0"},
                        Read{"CurrentScore", "0"}, Read{"BestScore", "0"}}) {
    EXPECT_EQ(Options().Find(r.option)->GetText(), r.text) << r.option;
  }
  for (const char* press : {"LoadGameScene", "LoadMetaScene", "StartGame", "WinGame", "FailGame", "SkipGame",
                            "DecreaseQualityLevel", "IncreaseQualityLevel", "EnableMSAA", "DisableMSAA"}) {
    EXPECT_TRUE(Options().Find(press)->Invoke()) << press;
  }
  // The write reports success although nothing is stored: the option still reads 0, and the save
  // lookup returns its -1 fallback because the key was never written.
  EXPECT_TRUE(Options().Find("Level")->SetFromText("7"));
  EXPECT_EQ(Options().Find("Level")->GetText(), "0");
  EXPECT_EQ(SaveSystem::SaveService::Get<std::int32_t>("Zorvik.LevelService.CurrentLevelNumber", -1), -1);
  ctx.log().Clear();
  Options().Find("DeleteSave")->Invoke();
  EXPECT_TRUE(ctx.log().Has("There is no save data to delete!"));
}

}  // namespace

}  // namespace duz::test
