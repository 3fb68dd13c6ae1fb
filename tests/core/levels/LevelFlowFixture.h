#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/application/DataService.h"
#include "core/game/GameService.h"
#include "core/game/IMenuService.h"
#include "core/levels/DefaultMiniGame.h"
#include "core/levels/DefaultMiniGameHandler.h"
#include "core/levels/ILevelCanvasHandler.h"
#include "core/levels/IVIPLevelPopupService.h"
#include "core/levels/LevelService.h"
#include "core/levels/LevelSetup.h"
#include "core/levels/TemplateLevel.h"
#include "core/levels/TemplateLevelHandler.h"
#include "core/registry/Zorvik.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/core/scenes/FrameworkFixture.h"
#include "tests/support/GameTestContext.h"

namespace duz::test {

using namespace RuzaduVaved;
using namespace RuzaduVaved::LevelSystem;

// Where the test components write what they hear.
inline Recorder* flowRecorder = nullptr;

inline void Note(const std::string& what) {
  if (flowRecorder) flowRecorder->Add(what);
}

// The menus: each shown menu is one line.
class MenuRecorder : public engine::Behaviour, public GameSystem::IMenuService {
 public:
  void ShowMenu(GameSystem::GameMenu menu, std::optional<float>, std::optional<float>, bool hideAll) override {
    static const char* names[] = {"Home", "GamePlay", "Pause", "GameWon", "GameFail"};
    Note(std::string("menu ") + names[static_cast<int>(menu)] + (hideAll ? "" : " (keep others)"));
  }
};

// A level canvas: initialised by the level handler, it hears the level's events first.
class CanvasRecorder : public engine::Behaviour, public ILevelCanvasHandler {
 public:
  void Initialize(ILevelHandler<LevelBase>* levelHandler) override {
    Note("canvas initialised");
    levelHandler->OnLevelStart().Subscribe([](int n, ILevelHandler<LevelBase>*) { Note("canvas level start " + std::to_string(n)); });
    levelHandler->OnMiniGameStart().Subscribe([](int i, IMiniGameHandler<MiniGameBase>* h) {
      Note("canvas mini game start " + std::to_string(i) + " " + h->MiniGameID());
    });
    levelHandler->OnMiniGameComplete().Subscribe([](int i, IMiniGameHandler<MiniGameBase>* h, bool isFail) {
      Note("canvas mini game complete " + std::to_string(i) + " " + h->MiniGameID() + (isFail ? " failed" : ""));
    });
    levelHandler->OnLevelComplete().Subscribe([](int n, ILevelHandler<LevelBase>*, bool isFail) {
      Note("canvas level complete " + std::to_string(n) + (isFail ? " failed" : ""));
    });
  }
};

// The popup service's VIP offer.
class VipPopupRecorder : public engine::Behaviour, public IVIPLevelPopupService {
 public:
  bool ShowVIPLevelPopup(LevelBase* level) override {
    Note("vip popup " + level->ID());
    return true;
  }
};

// What a template level holds: mini-game handlers below the level handler, in tree order.
struct LevelShape {
  std::string id;
  std::vector<std::string> definitions;  // the level's mini games in playing order
  std::vector<std::string> handlers;     // the handler objects below the level handler
  bool canvas = true;
  bool canRepeat = false;
  GameType gameType = GameType::Default;
};

inline std::shared_ptr<TemplateLevel> MakeTemplateLevel(const LevelShape& shape) {
  auto level = std::make_shared<TemplateLevel>();
  level->id = shape.id;
  level->canRepeat = shape.canRepeat;
  level->gameType = shape.gameType;
  for (const std::string& id : shape.definitions) {
    auto miniGame = std::make_shared<DefaultMiniGame>();
    miniGame->miniGameID = id;
    level->miniGames.push_back(miniGame);
  }
  std::vector<std::string> handlers = shape.handlers;
  bool canvas = shape.canvas;
  level->levelTemplate = engine::Prefab(shape.id, [handlers, canvas](engine::GameObject& root) {
    root.AddComponent<TemplateLevelHandler>();
    for (const std::string& id : handlers) {
      engine::GameObject::Create(id, root.transform())->AddComponent<DefaultMiniGameHandler>()->miniGameID = id;
    }
    if (canvas) engine::GameObject::Create("Level Canvas", root.transform())->AddComponent<CanvasRecorder>();
  });
  return level;
}

// A game scene of the level flow: the game service, the level service over a pool of template
// levels and the menus, loaded with the test's framework settings.
class LevelFlowTest : public ::testing::Test {
 protected:
  LevelFlowTest() {
    flowRecorder = &ctx.recorder();
    UseTestScenes();
    framework.Boot(ctx);
  }
  ~LevelFlowTest() override { flowRecorder = nullptr; }

  void Settings(std::string_view frameworkJson) { framework.Use(frameworkJson); }

  // Loads the game scene with these levels as the pool (and the played set).
  void LoadGame(std::vector<std::shared_ptr<LevelBase>> pool, bool withVipPopups = false) {
    auto setup = std::make_shared<LevelSetup>();
    setup->poolSet = std::make_shared<LevelSet>();
    setup->poolSet->id = "pool";
    setup->poolSet->levels = std::move(pool);
    engine::SceneManager::Register("Tests/FlowGame", [setup, withVipPopups] {
      engine::GameObject* services = engine::GameObject::Create("game services");
      services->AddComponent<DataSystem::DataService>();
      services->AddComponent<GameSystem::GameService>();
      services->AddComponent<LevelService>()->levelSetup = setup.get();
      services->AddComponent<MenuRecorder>();
      if (withVipPopups) services->AddComponent<VipPopupRecorder>();
    });
    ctx.LoadScene("Tests/FlowGame", engine::LoadSceneMode::Additive);
    game = Zorvik::GetService<GameSystem::GameService>();
    levels = Zorvik::GetService<LevelService>();
  }

  LevelHandlerBase<LevelBase>* Handler() const {
    return dynamic_cast<LevelHandlerBase<LevelBase>*>(levels->CurrentLevelHandler());
  }
  // Completes the mini game that is playing.
  void Complete(bool isFail) {
    ASSERT_NE(Handler()->CurrentMiniGame(), nullptr);
    Handler()->CurrentMiniGame()->CompleteMiniGame(isFail);
  }
  engine::GameObject* HandlerObject(const std::string& id) const {
    for (auto* handler : Handler()->HandlerObject()->GetComponentsInChildren<DefaultMiniGameHandler>(true)) {
      if (handler->MiniGameID() == id) return handler->gameObject();
    }
    return nullptr;
  }

  CleanServices clean;
  GameTestContext ctx;
  FrameworkUp framework{ctx.recorder()};
  GameSystem::GameService* game = nullptr;
  LevelService* levels = nullptr;
};

}  // namespace duz::test
