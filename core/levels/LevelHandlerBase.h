#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/game/GameState.h"
#include "core/levels/ILevelCanvasHandler.h"
#include "core/levels/ILevelHandler.h"
#include "core/levels/LevelBase.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace RuzaduVaved::LevelSystem {

template <class T>
class LevelHandlerBase;

// The work of every level handler, over the base level type. When enabled it registers with
// the level service, which initialises it with the current level: it keeps the mini-game
// handlers below it that the level names, in the level's order, and starts them one after
// another once the game is playing; the level completes after the last one or at the first
// failure.
template <>
class LevelHandlerBase<LevelBase> : public engine::Behaviour, public virtual ILevelHandler<LevelBase> {
 public:
  engine::Event<int, Handler*>& OnLevelStart() override { return onLevelStart; }
  engine::Event<int, MiniGame*>& OnMiniGameStart() override { return onMiniGameStart; }
  engine::Event<int, MiniGame*, bool>& OnMiniGameComplete() override { return onMiniGameComplete; }
  engine::Event<int, Handler*, bool>& OnLevelComplete() override { return onLevelComplete; }

  engine::GameObject* HandlerObject() const override { return gameObject(); }
  LevelBase* Level() const override { return level.get(); }
  bool HasMiniGame() const override { return !currentMiniGameHandlers.empty(); }
  bool IsStarted() const override { return isStarted; }
  bool IsComplete() const override { return isComplete; }

  void Initialize(LevelBase* level) override;
  void StartLevel() override;
  void CompleteLevel(bool isFail) override;

  // The level's mini-game definitions (none without a level).
  const std::vector<std::shared_ptr<MiniGameBase>>& MiniGames() const;
  ILevelCanvasHandler* LevelCanvasHandler() const { return levelCanvasHandler.get(); }
  // The kept handlers in playing order, and the one playing or played last.
  std::vector<MiniGame*> CurrentMiniGameHandlers() const;
  MiniGame* CurrentMiniGame() const { return currentMiniGame.get(); }
  int MiniGameIndex() const { return miniGameIndex; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

  virtual void Init() = 0;
  virtual void LevelStarted() = 0;
  virtual void LevelCompleted(bool isFail) = 0;
  // Whether `level` is of this handler's level type.
  virtual bool AcceptsLevel(LevelBase* level) const { return level != nullptr; }

  void FetchMiniGames();
  void InitializeMiniGames();
  void InitializeCanvasHandler();
  void TryStartVIPLevel();
  void TryStartNextMiniGame();
  void TryResetCurrentMiniGame();
  void MiniGameCompleteOperations(MiniGame* handler, bool isFail);

  engine::Event<int, Handler*> onLevelStart;
  engine::Event<int, MiniGame*> onMiniGameStart;
  engine::Event<int, MiniGame*, bool> onMiniGameComplete;
  engine::Event<int, Handler*, bool> onLevelComplete;
  engine::Ref<LevelBase> level;
  engine::Ref<ILevelCanvasHandler> levelCanvasHandler;
  bool isStarted = false;
  bool isComplete = false;
  std::vector<engine::Ref<MiniGame>> allMiniGameHandlers;
  std::vector<engine::Ref<MiniGame>> currentMiniGameHandlers;
  engine::Ref<MiniGame> currentMiniGame;
  int miniGameIndex = 0;
  int miniGameCountInLevel = 0;
  int totalMiniGameHandlerCountInLevel = 0;
  int currentMiniGameHandlerCountInLevel = 0;

 private:
  void GameStateChanged(GameSystem::GameState state);
  void MiniGameStartHandler(MiniGame* handler);
  void MiniGameCompleteHandler(MiniGame* handler, bool isFail);

  engine::EventToken gameStateToken;
  bool registered = false;
};

// A level handler over its own level definition type T (a LevelBase).
template <class T>
class LevelHandlerBase : public LevelHandlerBase<LevelBase>, public ILevelHandler<T> {
 public:
  T* Level() const override { return static_cast<T*>(LevelHandlerBase<LevelBase>::Level()); }

 protected:
  bool AcceptsLevel(LevelBase* candidate) const override { return dynamic_cast<T*>(candidate) != nullptr; }
};

}  // namespace RuzaduVaved::LevelSystem
