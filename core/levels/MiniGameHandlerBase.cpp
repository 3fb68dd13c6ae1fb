/*
 * Runs a mini game through one start and one completion, each guarded by a flag that is never
 * reset here. Playing is the component's enabled state, so starting enables it and completing
 * disables it.
 */
#include "core/levels/MiniGameHandlerBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace RuzaduVaved::LevelSystem {

void MiniGameHandlerBase<MiniGameBase>::Initialize(engine::Object* newLevelHandler, MiniGameBase* definition) {
  levelHandler = newLevelHandler;
  // A definition of the wrong type leaves the handler without one and skips Init, but a null
  // definition still reaches Init.
  if (definition && !AcceptsMiniGame(definition)) {
    engine::Log::Error(name() + ": mini game " + definition->MiniGameID() + " is not of this handler's type");
    miniGame = nullptr;
    return;
  }
  miniGame = definition;
  Init();
}

void MiniGameHandlerBase<MiniGameBase>::StartMiniGame() {
  if (isStarted) return;
  // Set before the event, so a listener calling StartMiniGame again does nothing.
  isStarted = true;
  onMiniGameStart.Raise(this);
  MiniGameStarted();
  SetCameraState(true);
  SetPlayingState(true);
}

void MiniGameHandlerBase<MiniGameBase>::CompleteMiniGame(bool isFail) {
  if (isComplete) return;
  isComplete = true;
  // The subclass finishes its work before listeners hear of the completion; camera and component
  // go off after them.
  MiniGameCompleted(isFail);
  onMiniGameComplete.Raise(this, isFail);
  SetCameraState(false);
  SetPlayingState(false);
}

void MiniGameHandlerBase<MiniGameBase>::SetCameraState(bool isEnabled) {
  if (virtualCamera) virtualCamera->SetEnabled(isEnabled);
}

void MiniGameHandlerBase<MiniGameBase>::SetActiveState(bool isActive) { gameObject()->SetActive(isActive); }

void MiniGameHandlerBase<MiniGameBase>::SetPlayingState(bool isPlaying) { SetEnabled(isPlaying); }

bool MiniGameHandlerBase<MiniGameBase>::IsActive() const { return gameObject()->activeSelf(); }

void MiniGameHandlerBase<MiniGameBase>::OnCloned(const engine::CloneMap& map) {
  virtualCamera = map.Remap(virtualCamera.get());
}

}  // namespace RuzaduVaved::LevelSystem
