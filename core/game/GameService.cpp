/*
 * Turns game operations into analytics reports, saved progress, state changes and menus. The start
 * and end operations first take a LevelReport from the level progress object, so the report names
 * the level just played even though a win or a skip then raises the number. The new state is
 * raised before its menu is asked for.
 */
#include "core/game/GameService.h"

#include "core/application/DataService.h"
#include "core/registry/Zorvik.h"
#include "framework/facade/ZorvikFramework.h"
#include "engine/async/Run.h"
#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace RuzaduVaved::GameSystem {

namespace {
template <class I>
I* Found(engine::Ref<I>& cache) {
  // The search runs only while the cached reference is empty, so a search that finds nothing is
  // repeated at the next call.
  if (!cache) cache = engine::Object::FindObjectOfType<I>();
  return cache.get();
}

Framework::Analytics::ExtraParams ExtrasOf(const std::string& levelSetId) {
  Framework::Analytics::ExtraParams extras = Framework::Analytics::ExtraParams::object();
  extras["level_set_id"] = levelSetId;
  return extras;
}
}  // namespace

void GameService::Initialize() {
  BaseService::Initialize();
  engine::Run(this, InitGame());
}

void GameService::CurrentGameState(GameState state) {
  // Stored before the event, so a subscriber that reads the state back gets the new one.
  currentGameState = state;
  OnGameStateChanged.Raise(state);
}

engine::Task<> GameService::InitGame() {
  CurrentGameState(GameState::Ready);
  co_await engine::EndOfFrame();
  Show(GameMenu::Home);
}

void GameService::StartGame() {
  LevelReport level = ReadLevel();
  Framework::ZorvikFramework::OnGameStarted(level.index, level.levelId, Framework::Common::StartType::First,
                                ExtrasOf(level.levelSetId));
  if (auto* data = Zorvik::GetService<DataSystem::DataService>()) data->IsNewUser(false);
  CurrentGameState(GameState::Playing);
  Show(GameMenu::GamePlay);
}

void GameService::PauseGame() {
  CurrentGameState(GameState::Paused);
  Show(GameMenu::Pause);
}

void GameService::ResumeGame() {
  // Raises Playing again within the same level. Level handlers start on that state too, and their
  // isStarted flag is what keeps a resume from restarting the level.
  CurrentGameState(GameState::Playing);
  Show(GameMenu::GamePlay);
}

void GameService::WinGame() {
  LevelReport level = ReadLevel();
  Framework::ZorvikFramework::OnGamePlayed(level.index, level.levelId, Framework::Common::EndType::Success,
                               ExtrasOf(level.levelSetId), true);
  ILevelProgress* levels = Levels();
  // A win at number 4 is reported with index 4 and then saves 5; a fitness win is reported but
  // leaves the number alone.
  if (levels && !levels->PlaysFitnessLevel()) levels->CurrentLevelNumber(levels->CurrentLevelNumber() + 1);
  CurrentGameState(GameState::Won);
  Show(GameMenu::GameWon);
}

void GameService::FailGame() {
  LevelReport level = ReadLevel();
  Framework::ZorvikFramework::OnGamePlayed(level.index, level.levelId, Framework::Common::EndType::Fail,
                               ExtrasOf(level.levelSetId), true);
  CurrentGameState(GameState::Failed);
  Show(GameMenu::GameFail);
}

void GameService::SkipGame() {
  LevelReport level = ReadLevel();
  // A skip straight from Ready has no start report yet, so one is sent first to pair with the
  // skip.
  if (currentGameState != GameState::Playing) {
    Framework::ZorvikFramework::OnGameStarted(level.index, level.levelId, Framework::Common::StartType::First,
                                  ExtrasOf(level.levelSetId));
  }
  Framework::ZorvikFramework::OnGamePlayed(level.index, level.levelId, Framework::Common::EndType::Skip, ExtrasOf(level.levelSetId),
                               true);
  if (ILevelProgress* levels = Levels()) levels->CurrentLevelNumber(levels->CurrentLevelNumber() + 1);
  CurrentGameState(GameState::Skipped);
}

GameService::LevelReport GameService::ReadLevel() {
  LevelReport report;
  // Without a level progress object the report keeps its defaults: index 0 and empty ids.
  if (ILevelProgress* levels = Levels()) {
    report.index = levels->CurrentLevelNumber();
    report.levelId = levels->CurrentLevelId();
    report.levelSetId = levels->CurrentLevelSetId();
  }
  return report;
}

ILevelProgress* GameService::Levels() { return Found(levelProgress); }

void GameService::Show(GameMenu menu) {
  if (IMenuService* menus = Found(menuService)) {
    menus->ShowMenu(menu, std::nullopt, std::nullopt, true);
  } else {
    // The state has already changed by now, so a missing menu service costs only the menu.
    engine::Log::Warning("GameService: no menu service to show the menu of the game state");
  }
}

}  // namespace RuzaduVaved::GameSystem
