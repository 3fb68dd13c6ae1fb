#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/levels/default/DefaultLevels.h"
#include "core/levels/LevelSetup.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/core/levels/LevelFlowFixture.h"
#include "tests/minigames/MiniGameFlow.h"
#include "ui/menus/MenuService.h"
#include "ui/popups/PopupService.h"

namespace duz::test {

// The shipped game scene with its menus and popups, on the real game, level and scene services
// and the framework's doubles: a level flow that a test scripts with taps and the test clock.
class MenuFlowTest : public MiniGameFlowTest {
 protected:
  using MenuService = RuzaduVaved::MenuSystem::MenuService;
  using PopupService = RuzaduVaved::PopupSystem::PopupService;

  ~MenuFlowTest() override { engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork); }

  // Adds levels to the shipped pool, so that the played order can name them.
  void AddLevels(std::vector<std::shared_ptr<RuzaduVaved::LevelSystem::LevelBase>> extra) {
    using RuzaduVaved::LevelSystem::LevelSet;
    using RuzaduVaved::LevelSystem::LevelSetup;
    auto* shipped = engine::Resources::Load<LevelSetup>(content::levels::kDefaultLevelSetup);
    ASSERT_NE(shipped, nullptr);
    auto setup = std::make_shared<LevelSetup>(*shipped);
    setup->poolSet = std::make_shared<LevelSet>(*shipped->poolSet);
    for (auto& level : extra) setup->poolSet->AddLevel(level);
    engine::Resources::Override(content::levels::kDefaultLevelSetup, setup);
  }

  // Loads the game with `levelIds` as the played order and runs until its level is up behind
  // the home menu. `onGameScene` runs when a game scene has been built, before its first frame.
  void Start(const std::vector<std::string>& levelIds, std::string_view moreSettings = {},
             std::function<void()> onGameScene = {}) {
    std::string order = R"({\"id\":\"tests\",\"levels\":[)";
    for (std::size_t i = 0; i < levelIds.size(); ++i) {
      order += (i ? "," : "") + std::string(R"({\"id\":\")") + levelIds[i] + R"(\"})";
    }
    std::string json = R"({"activeGameSetup":")" + order + "]}\"";
    if (!moreSettings.empty()) json += "," + std::string(moreSettings);
    framework.Use(json + "}");
    ctx.LoadScene(content::kMainScene, engine::LoadSceneMode::Additive);
    auto* scenes = RuzaduVaved::Zorvik::GetService<RuzaduVaved::SceneSystem::SceneService>();
    ASSERT_NE(scenes, nullptr);
    scenes->OnGameSceneLoaded.Subscribe([this, onGameScene](engine::Scene) {
      ++gameScenesLoaded;
      if (onGameScene) onGameScene();
    });
    ASSERT_TRUE(Settle()) << "the level did not come up";
  }

  // Runs until the game scene is loaded, its level handler is up and no panel is on its way.
  bool Settle(float seconds = 20.0f) {
    bool up = RunUntil([this] { return Up(); }, seconds);
    game = RuzaduVaved::Zorvik::GetService<GameService>();
    levels = RuzaduVaved::Zorvik::GetService<LevelService>();
    return up;
  }

  MenuService* Menus() const { return RuzaduVaved::Zorvik::GetService<MenuService>(); }
  PopupService* Popups() const { return RuzaduVaved::Zorvik::GetService<PopupService>(); }
  template <class T>
  T* Menu() const {
    return Menus()->Get<T>();
  }

  // Ends the level that is playing: every mini game won, or the current one failed.
  void EndLevel(bool fail) {
    for (int guard = 0; guard < 10 && Handler() && Handler()->CurrentMiniGame() && game->IsGamePlaying(); ++guard) {
      Handler()->CurrentMiniGame()->CompleteMiniGame(fail);
    }
  }
  // Runs until the game scene has been loaded again, and its level is up.
  bool Reloaded(int before, float seconds = 20.0f) {
    bool up = RunUntil([this, before] { return gameScenesLoaded > before && Up(); }, seconds);
    game = RuzaduVaved::Zorvik::GetService<GameService>();
    levels = RuzaduVaved::Zorvik::GetService<LevelService>();
    return up;
  }
  // How often the game scene was reloaded after a level (each reload asks for its interstitial).
  int Reloads() { return Count("interstitial gamescenereloaded"); }
  // The framework calls recorded so far that contain `text`.
  int Count(std::string_view text) {
    int n = 0;
    for (const auto& call : ctx.recorder().calls()) n += call.find(text) != std::string::npos ? 1 : 0;
    return n;
  }

  static void Offline(bool offline) {
    engine::Application::SetInternetReachability(offline ? engine::NetworkReachability::NotReachable
                                                         : engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  }

  int gameScenesLoaded = 0;

 private:
  bool Up() const {
    if (!RuzaduVaved::Zorvik::HasService<RuzaduVaved::SceneSystem::SceneService>()) return false;
    auto* scenes = RuzaduVaved::Zorvik::GetService<RuzaduVaved::SceneSystem::SceneService>();
    if (scenes->IsAnySceneLoading() || !scenes->IsSceneActivated || !Handler()) return false;
    auto* panels = RuzaduVaved::Zorvik::HasService<RuzaduVaved::PanelSystem::PanelService>()
                       ? RuzaduVaved::Zorvik::GetService<RuzaduVaved::PanelSystem::PanelService>()
                       : nullptr;
    if (!panels) return false;
    for (const auto& panel : panels->Panels()) {
      if (panel && (panel->IsAppearing() || panel->IsDisappearing())) return false;
    }
    return panels->IsAnyVisible();
  }
};

}  // namespace duz::test
