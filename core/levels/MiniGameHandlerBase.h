#pragma once

#include <string>

#include "core/levels/IMiniGameHandler.h"
#include "core/levels/MiniGameBase.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace RuzaduVaved::LevelSystem {

template <class T>
class MiniGameHandlerBase;

// The work of every mini-game handler, over the base definition type. Its level handler starts
// it (its camera on, the component enabled) and it ends itself once with CompleteMiniGame.
template <>
class MiniGameHandlerBase<MiniGameBase> : public engine::Behaviour, public virtual IMiniGameHandler<MiniGameBase> {
 public:
  const std::string& MiniGameID() const override { return miniGameID; }
  MiniGameBase* MiniGame() const override { return miniGame.get(); }
  void Initialize(engine::Object* levelHandler, MiniGameBase* miniGame) override;
  void StartMiniGame() override;
  void CompleteMiniGame(bool isFail) override;
  void SetActiveState(bool isActive) override;
  void SetPlayingState(bool isPlaying) override;
  engine::Event<Handler*>& OnMiniGameStart() override { return onMiniGameStart; }
  engine::Event<Handler*, bool>& OnMiniGameComplete() override { return onMiniGameComplete; }
  bool IsActive() const override;
  bool IsStarted() const override { return isStarted; }
  bool IsPlaying() const override { return enabled(); }
  bool IsComplete() const override { return isComplete; }

  void OnCloned(const engine::CloneMap& map) override;

  // Must equal the miniGameID of the definition it plays.
  std::string miniGameID;
  // The mini game's own camera; may be empty.
  engine::Ref<engine::VirtualCamera> virtualCamera;

 protected:
  virtual void Init() = 0;
  virtual void MiniGameStarted() = 0;
  virtual void MiniGameCompleted(bool isFail) = 0;
  virtual void SetCameraState(bool isEnabled);
  // Whether `definition` is of this handler's definition type.
  virtual bool AcceptsMiniGame(MiniGameBase* definition) const { return definition != nullptr; }
  engine::Object* LevelHandlerObject() const override { return levelHandler.get(); }

  engine::Event<Handler*> onMiniGameStart;
  engine::Event<Handler*, bool> onMiniGameComplete;
  engine::Ref<engine::Object> levelHandler;
  engine::Ref<MiniGameBase> miniGame;
  bool isStarted = false;
  bool isComplete = false;
};

// A mini-game handler over its own definition type T (a MiniGameBase).
template <class T>
class MiniGameHandlerBase : public MiniGameHandlerBase<MiniGameBase>, public IMiniGameHandler<T> {
 public:
  T* MiniGame() const override { return static_cast<T*>(MiniGameHandlerBase<MiniGameBase>::MiniGame()); }

 protected:
  bool AcceptsMiniGame(MiniGameBase* definition) const override { return dynamic_cast<T*>(definition) != nullptr; }
};

}  // namespace RuzaduVaved::LevelSystem
