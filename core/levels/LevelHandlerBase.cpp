/*
 * Carries a level from registration to completion, driven by the game state and by its mini games'
 * events. Initialize picks and prepares the mini-game handlers, and the Playing state then starts
 * the first of them. Each completion raises miniGameIndex and either starts the next handler or
 * completes the level. Nothing here clears isStarted or isComplete, so a handler object starts and
 * completes its level once.
 */
#include "core/levels/LevelHandlerBase.h"

#include <algorithm>
#include <string>

#include "core/game/GameService.h"
#include "core/levels/IVIPLevelPopupService.h"
#include "core/levels/LevelService.h"
#include "core/registry/Zorvik.h"
#include "framework/facade/ZorvikFramework.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/settings/ZorvikFrameworkSettings.h"

namespace RuzaduVaved::LevelSystem {

using GameSystem::GameService;
using GameSystem::GameState;

namespace {
// Gives 0 without a level service, which the ad check below treats as the first level.
int CurrentLevelNumber() {
  auto* levels = Zorvik::GetService<LevelService>();
  return levels ? levels->CurrentLevelNumber() : 0;
}
}  // namespace

void LevelHandlerBase<LevelBase>::OnEnable() {
  auto* game = Zorvik::GetService<GameService>();
  if (game) {
    // Dropping the old token first keeps a repeated enable from leaving two subscriptions.
    game->OnGameStateChanged.Unsubscribe(gameStateToken);
    gameStateToken = game->OnGameStateChanged.Subscribe(this, &LevelHandlerBase::GameStateChanged);
  }
  // An object switched off and on again keeps its first registration.
  if (registered) return;
  registered = true;
  // Has to come before StartLevel: until Initialize has run there are no kept handlers, and the
  // level would start without mini games.
  if (auto* levels = Zorvik::GetService<LevelService>()) levels->RegisterLevelHandler(this);
  // A level that comes up after the game has started (a level scene still loading when play
  // was pressed) would otherwise never hear the start.
  if (game && game->IsGamePlaying()) StartLevel();
}

void LevelHandlerBase<LevelBase>::OnDisable() {
  if (Zorvik::HasService<GameService>()) Zorvik::GetService<GameService>()->OnGameStateChanged.Unsubscribe(gameStateToken);
  gameStateToken = {};
}

void LevelHandlerBase<LevelBase>::GameStateChanged(GameState state) {
  if (state == GameState::Playing) StartLevel();
}

const std::vector<std::shared_ptr<MiniGameBase>>& LevelHandlerBase<LevelBase>::MiniGames() const {
  // The static empty list lets the method return a reference even when there is no level.
  static const std::vector<std::shared_ptr<MiniGameBase>> none;
  return level ? level->MiniGames() : none;
}

std::vector<LevelHandlerBase<LevelBase>::MiniGame*> LevelHandlerBase<LevelBase>::CurrentMiniGameHandlers() const {
  std::vector<MiniGame*> out;
  for (const auto& handler : currentMiniGameHandlers) out.push_back(handler.get());
  return out;
}

void LevelHandlerBase<LevelBase>::Initialize(LevelBase* newLevel) {
  // Rejecting a wrong type here keeps the static_cast in the typed handler's Level() valid. A null
  // level passes without a warning.
  if (newLevel && !AcceptsLevel(newLevel)) {
    engine::Log::Warning(name() + ": level " + newLevel->ID() + " is not of this handler's level type; no mini games");
    newLevel = nullptr;
  }
  level = newLevel;
  // Runs before Init so that the subclass finds its level and kept handlers in place; the handlers
  // receive their definitions only afterwards, in InitializeMiniGames.
  FetchMiniGames();
  Init();
  TryStartVIPLevel();
  InitializeMiniGames();
  InitializeCanvasHandler();
}

void LevelHandlerBase<LevelBase>::FetchMiniGames() {
  allMiniGameHandlers.clear();
  currentMiniGameHandlers.clear();
  const auto& definitions = MiniGames();
  std::vector<std::string> ids;
  // A null definition holds its place as an empty id, so positions in ids match those in the
  // level's list.
  for (const auto& definition : definitions) ids.push_back(definition ? definition->MiniGameID() : std::string());

  for (MiniGame* handler : gameObject()->GetComponentsInChildren<MiniGame>(true)) {
    allMiniGameHandlers.emplace_back(handler);
    bool kept = false;
    for (const std::string& id : ids) {
      if (handler->MiniGameID() == id) {
        currentMiniGameHandlers.emplace_back(handler);
        kept = true;
      }
    }
    // The kept ones get their state in InitializeMiniGames.
    if (!kept) handler->SetActiveState(false);
  }

  auto position = [&ids](const engine::Ref<MiniGame>& handler) {
    return std::find(ids.begin(), ids.end(), handler->MiniGameID()) - ids.begin();
  };
  // Handlers arrive in the object tree's order. If the level names b, a and the children are a, b,
  // then a gets position 1 and b position 0, so b plays first.
  std::stable_sort(currentMiniGameHandlers.begin(), currentMiniGameHandlers.end(),
                   [&position](const auto& a, const auto& b) { return position(a) < position(b); });

  // The definition count and the kept handler count can differ; MiniGameCompleteOperations
  // compares the index with both.
  miniGameCountInLevel = static_cast<int>(definitions.size());
  totalMiniGameHandlerCountInLevel = static_cast<int>(allMiniGameHandlers.size());
  currentMiniGameHandlerCountInLevel = static_cast<int>(currentMiniGameHandlers.size());
}

void LevelHandlerBase<LevelBase>::InitializeMiniGames() {
  const auto& definitions = MiniGames();
  for (std::size_t i = 0; i < currentMiniGameHandlers.size(); ++i) {
    MiniGame* handler = currentMiniGameHandlers[i].get();
    if (!handler) continue;
    // Matched by id and not by index, because a definition without a handler shifts the two lists
    // against each other.
    auto definition = std::find_if(definitions.begin(), definitions.end(), [handler](const auto& d) {
      return d && d->MiniGameID() == handler->MiniGameID();
    });
    MiniGameBase* miniGame = definition == definitions.end() ? nullptr : definition->get();
    handler->Initialize(this, miniGame);
    // The first handler is switched on before play starts; a later one waits for its turn unless
    // its definition asks to be active from the start.
    handler->SetActiveState(i == 0 || (miniGame && miniGame->IsActiveOnInit()));
  }
}

void LevelHandlerBase<LevelBase>::InitializeCanvasHandler() {
  levelCanvasHandler = gameObject()->GetComponentInChildren<ILevelCanvasHandler>(true);
  if (levelCanvasHandler) levelCanvasHandler->Initialize(this);
}

void LevelHandlerBase<LevelBase>::TryStartVIPLevel() {
  auto* levels = Zorvik::GetService<LevelService>();
  // Asks the level service and not the level member, which is null when this handler has rejected
  // the level.
  LevelBase* current = levels ? levels->CurrentLevel() : nullptr;
  if (!current || current->GameType() != GameType::VIP) return;
  auto* popups = engine::Object::FindObjectOfType<IVIPLevelPopupService>();
  if (!popups || !popups->ShowVIPLevelPopup(current)) {
    engine::Log::Warning("No VIP level popup could be shown for level " + current->ID());
  }
}

void LevelHandlerBase<LevelBase>::StartLevel() {
  if (isStarted) return;
  // Set before the event, so a listener that leads back here cannot start the level twice.
  isStarted = true;
  onLevelStart.Raise(CurrentLevelNumber(), this);
  LevelStarted();
  if (HasMiniGame()) {
    miniGameIndex = 0;
    TryStartNextMiniGame();
  }
}

void LevelHandlerBase<LevelBase>::CompleteLevel(bool isFail) {
  if (isComplete) return;
  isComplete = true;
  // The subclass hook comes before the event, the reverse of StartLevel, so the handler's own
  // completion work precedes that of the listeners.
  LevelCompleted(isFail);
  onLevelComplete.Raise(CurrentLevelNumber(), this, isFail);
}

void LevelHandlerBase<LevelBase>::TryStartNextMiniGame() {
  if (miniGameIndex >= currentMiniGameHandlerCountInLevel) return;
  currentMiniGame = currentMiniGameHandlers[miniGameIndex];
  MiniGame* handler = currentMiniGame.get();
  if (!handler) return;
  // Both subscriptions precede StartMiniGame, since a mini game may raise its start, or even its
  // completion, within that call.
  handler->OnMiniGameStart().Subscribe(this, &LevelHandlerBase::MiniGameStartHandler);
  handler->OnMiniGameComplete().Subscribe(this, &LevelHandlerBase::MiniGameCompleteHandler);
  handler->SetActiveState(true);
  handler->StartMiniGame();
}

void LevelHandlerBase<LevelBase>::MiniGameStartHandler(MiniGame* handler) {
  // The subscription serves one start only; TryStartNextMiniGame subscribes afresh for the next
  // mini game.
  if (currentMiniGame) currentMiniGame->OnMiniGameStart().Unsubscribe(this, &LevelHandlerBase::MiniGameStartHandler);
  (void)handler;
  onMiniGameStart.Raise(miniGameIndex, currentMiniGame.get());
}

void LevelHandlerBase<LevelBase>::MiniGameCompleteHandler(MiniGame* handler, bool isFail) {
  if (currentMiniGame) {
    currentMiniGame->OnMiniGameComplete().Unsubscribe(this, &LevelHandlerBase::MiniGameCompleteHandler);
  }
  // Read before the completion changes anything (a win raises the level number).
  auto* settings = Framework::ZorvikFramework::Settings();
  // Number 0 passes only when the settings allow ads in the first level; from 1 on it passes
  // regardless.
  bool firstLevelCondition = CurrentLevelNumber() > 0 || (settings && settings->HasAdInFirstLevel());
  bool miniGameCondition = settings && settings->HasAdOnMiniGameComplete();

  MiniGameCompleteOperations(handler, isFail);

  // By this point the next mini game has been started or the level completed, so the ad request
  // follows the transition.
  if (firstLevelCondition && miniGameCondition) {
    Framework::ZorvikFramework::ShowInterstitial("minigamecompleted", [](bool) {}, {}, true);
  }
}

void LevelHandlerBase<LevelBase>::MiniGameCompleteOperations(MiniGame* handler, bool isFail) {
  (void)handler;
  // Raised before the index moves on, so listeners get the index of the mini game that just ended.
  onMiniGameComplete.Raise(miniGameIndex, currentMiniGame.get(), isFail);
  ++miniGameIndex;
  // Must precede TryStartNextMiniGame, which replaces currentMiniGame; later it would act on the
  // new handler.
  TryResetCurrentMiniGame();
  // A level already completed (some mini games complete it themselves) starts nothing more.
  if (isComplete) return;
  // With 3 definitions but 2 handlers, the second success makes the index 2: below 3, yet not
  // below 2, so the next branch warns and completes the level. A failure completes it at any
  // index.
  if (isFail || miniGameIndex >= miniGameCountInLevel) {
    CompleteLevel(isFail);
  } else if (miniGameIndex >= currentMiniGameHandlerCountInLevel) {
    engine::Log::Warning(name() + ": the level names more mini games than it has handlers; completing it");
    CompleteLevel(isFail);
  } else {
    TryStartNextMiniGame();
  }
}

void LevelHandlerBase<LevelBase>::TryResetCurrentMiniGame() {
  MiniGame* handler = currentMiniGame.get();
  if (!handler) return;
  MiniGameBase* definition = handler->MiniGame();
  // A handler without a definition is switched off once it completes.
  handler->SetActiveState(definition && definition->IsActiveOnComplete());
  handler->OnMiniGameComplete().Unsubscribe(this, &LevelHandlerBase::MiniGameCompleteHandler);
}

}  // namespace RuzaduVaved::LevelSystem
