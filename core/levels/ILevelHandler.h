#pragma once

#include "core/levels/IMiniGameHandler.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
}

namespace RuzaduVaved::LevelSystem {

class LevelBase;

template <class T>
class ILevelHandler;

// What every level handler is to the level service, the level canvas and the events, whatever
// its level definition type.
template <>
class ILevelHandler<LevelBase> {
 public:
  using Handler = ILevelHandler<LevelBase>;
  using MiniGame = IMiniGameHandler<MiniGameBase>;

  virtual ~ILevelHandler() = default;

  // (level number, handler)
  virtual engine::Event<int, Handler*>& OnLevelStart() = 0;
  // (mini-game index, mini-game handler)
  virtual engine::Event<int, MiniGame*>& OnMiniGameStart() = 0;
  // (mini-game index, mini-game handler, isFail)
  virtual engine::Event<int, MiniGame*, bool>& OnMiniGameComplete() = 0;
  // (level number, handler, isFail)
  virtual engine::Event<int, Handler*, bool>& OnLevelComplete() = 0;

  virtual engine::GameObject* HandlerObject() const = 0;
  virtual LevelBase* Level() const = 0;
  virtual bool HasMiniGame() const = 0;
  virtual bool IsStarted() const = 0;
  virtual bool IsComplete() const = 0;

  virtual void Initialize(LevelBase* level) = 0;
  virtual void StartLevel() = 0;
  virtual void CompleteLevel(bool isFail) = 0;
};

// A level handler over its own level definition type T (a LevelBase).
template <class T>
class ILevelHandler : public virtual ILevelHandler<LevelBase> {
 public:
  T* Level() const override = 0;
};

}  // namespace RuzaduVaved::LevelSystem
