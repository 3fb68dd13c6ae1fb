/*
 * Chooses the music from the game state, once at start and again on each state change, through one
 * shared function.
 */
#include "content/GameStateMusic.h"

#include "core/audio/MusicService.h"
#include "core/audio/MusicType.h"
#include "core/game/GameService.h"
#include "core/registry/Zorvik.h"

namespace content {

namespace {
using RuzaduVaved::Zorvik;
using RuzaduVaved::GameSystem::GameService;
using RuzaduVaved::GameSystem::GameState;
using RuzaduVaved::MusicSystem::MusicService;
using RuzaduVaved::MusicSystem::MusicType;

// States other than these two leave the track null, so nothing is asked of the music service.
void PlayFor(GameState state) {
  const char* track = nullptr;
  if (state == GameState::Ready) track = MusicType::Common::Menu;
  if (state == GameState::Playing) track = MusicType::Common::GamePlay;
  // A track that plays already goes on where it is.
  if (track && Zorvik::HasService<MusicService>()) Zorvik::GetService<MusicService>()->Play(track);
}
}  // namespace

void GameStateMusic::Start() {
  GameService* game = Zorvik::GetService<GameService>();
  if (!game) return;
  token = game->OnGameStateChanged.Subscribe(PlayFor);
  // The subscription reports later changes only, so the state already reached is handled here.
  PlayFor(game->CurrentGameState());
}

void GameStateMusic::OnDestroy() {
  // The service may be gone already at teardown, so it is looked up again.
  if (Zorvik::HasService<GameService>()) Zorvik::GetService<GameService>()->OnGameStateChanged.Unsubscribe(token);
}

}  // namespace content
