#pragma once

#include <string>
#include <string_view>

#include "core/game/GameState.h"
#include "core/levels/ILevelCanvasHandler.h"
#include "core/levels/ILevelHandler.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenId.h"

namespace engine {
class Canvas;
class CanvasGroup;
}  // namespace engine

namespace RuzaduVaved {
class DefaultButton;
namespace MenuSystem {
class HomeMenu;
class MenuService;
}  // namespace MenuSystem
namespace TutorialSystem {
class HeaderTextTutorial;
class HeaderTextTutorialPosition;
}  // namespace TutorialSystem
}  // namespace RuzaduVaved

namespace RuzaduVaved::LevelSystem {

// The component on a level's own canvas: it shows the level's header when the level is set up
// and each mini game's header when it starts, lets the canvas take input a few frames after a
// mini game starts, hides the canvas while the home menu's upgrade view is open and fades it
// out when the level is won or failed.
class LevelCanvasHandler : public engine::Behaviour, public ILevelCanvasHandler {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.LevelSystem.LevelCanvasHandler";
  static constexpr float kHeaderDelay = 0.1f;
  static constexpr float kFadeTime = 0.25f;

  void Initialize(ILevelHandler<LevelBase>* levelHandler) override;

  MenuSystem::MenuService* MenuService();
  MenuSystem::HomeMenu* HomeMenu();
  TutorialSystem::HeaderTextTutorial* HeaderText() const { return _headerTextTutorial.get(); }

  void Appear();
  void Disappear();
  void SetCanvasState(bool isEnabled);

  virtual void TryShowHeaderText(const std::string& headerText);
  virtual void TryHideHeaderText();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void GameStateChanged(GameSystem::GameState state);
  void LevelStarted(int levelNumber, ILevelHandler<LevelBase>* handler);
  void MiniGameStarted(int index, IMiniGameHandler<MiniGameBase>* handler);
  void LevelCompleted(int levelNumber, ILevelHandler<LevelBase>* handler, bool isFail);
  engine::Task<> ShowLevelHeaderLater(std::string headerText);
  engine::Task<> InputOnAfterFrames();
  engine::TweenId FadeId() const;

  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<ILevelHandler<LevelBase>> _levelHandler;
  engine::Ref<TutorialSystem::HeaderTextTutorial> _headerTextTutorial;
  engine::Ref<TutorialSystem::HeaderTextTutorialPosition> _headerTextTutorialPosition;
  engine::Ref<MenuSystem::MenuService> _menuService;

  engine::EventToken gameStateToken;
  engine::EventToken levelStartToken;
  engine::EventToken miniGameStartToken;
  engine::EventToken levelCompleteToken;
  engine::Ref<DefaultButton> upgradeButton;
  engine::Ref<DefaultButton> closeButton;
  engine::EventToken upgradeToken;
  engine::EventToken closeToken;
};

}  // namespace RuzaduVaved::LevelSystem
