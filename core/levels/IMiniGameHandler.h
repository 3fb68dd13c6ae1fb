#pragma once

#include <string>

#include "engine/core/Event.h"

namespace engine {
class Object;
}

namespace RuzaduVaved::LevelSystem {

class MiniGameBase;

template <class T>
class IMiniGameHandler;

// What every mini-game handler is to its level handler, the level service and the events,
// whatever its definition type.
template <>
class IMiniGameHandler<MiniGameBase> {
 public:
  using Handler = IMiniGameHandler<MiniGameBase>;

  virtual ~IMiniGameHandler() = default;

  virtual const std::string& MiniGameID() const = 0;
  virtual MiniGameBase* MiniGame() const = 0;
  // `levelHandler` is the level handler's component; the definition must be of the handler's type.
  virtual void Initialize(engine::Object* levelHandler, MiniGameBase* miniGame) = 0;
  virtual void StartMiniGame() = 0;
  virtual void CompleteMiniGame(bool isFail) = 0;
  virtual void SetActiveState(bool isActive) = 0;
  virtual void SetPlayingState(bool isPlaying) = 0;
  virtual engine::Event<Handler*>& OnMiniGameStart() = 0;
  virtual engine::Event<Handler*, bool>& OnMiniGameComplete() = 0;
  virtual bool IsActive() const = 0;
  virtual bool IsStarted() const = 0;
  virtual bool IsPlaying() const = 0;
  virtual bool IsComplete() const = 0;

  // The level handler given to Initialize as a U, or null when it is not one.
  template <class U>
  U* GetLevelHandler() const {
    return dynamic_cast<U*>(LevelHandlerObject());
  }

 protected:
  virtual engine::Object* LevelHandlerObject() const = 0;
};

// A mini-game handler over its own definition type T (a MiniGameBase).
template <class T>
class IMiniGameHandler : public virtual IMiniGameHandler<MiniGameBase> {
 public:
  T* MiniGame() const override = 0;
};

}  // namespace RuzaduVaved::LevelSystem
