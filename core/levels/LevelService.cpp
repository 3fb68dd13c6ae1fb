/*
 * Turns the saved progress into one chosen level and reports that level's outcome to the game
 * service. Initialize copies the level setup, gives the copy the framework's setup JSON, caches
 * the set that results and picks a level from it, or from the fitness levels when the saved switch
 * asks for one. A level handler registers later, and its completion event leads through
 * OnLevelCompleted to a win or a failure. The numbers and switches live in the save service under
 * prefixed keys.
 */
#include "core/levels/LevelService.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/application/DataService.h"
#include "core/game/GameService.h"
#include "core/registry/Zorvik.h"
#include "core/save/SaveService.h"
#include "framework/facade/ZorvikFramework.h"
#include "core/scenes/SceneService.h"
#include "engine/async/StartSequence.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/settings/ZorvikFrameworkSettings.h"

namespace RuzaduVaved::LevelSystem {

using SaveSystem::SaveService;

namespace {
// Fixes one slot at a time from the end: the element drawn for round j moves to index j - 1 and
// later rounds leave it there. Lists of zero or one element draw no random number.
void Shuffle(std::vector<std::shared_ptr<LevelBase>>& half) {
  for (int j = static_cast<int>(half.size()); j >= 2; --j) {
    int i = engine::Random::Range(0, j);
    std::swap(half[i], half[j - 1]);
  }
}
}  // namespace

void LevelService::Initialize() {
  BaseService::Initialize();
  // The JSON is written into this copy, so the shared setup asset keeps its own. The copy must
  // exist before the set is fetched, and the set before a level is chosen.
  _levelSetupInstance = levelSetup ? std::make_shared<LevelSetup>(*levelSetup) : nullptr;
  _currentLevelSet = GetCurrentLevelSet();
  SetCurrentLevel();
  auto* scenes = Zorvik::GetService<SceneSystem::SceneService>();
  if (scenes && scenes->ShouldLoadMetaScene) {
    auto* data = Zorvik::GetService<DataSystem::DataService>();
    // A returning user goes to the meta scene instead; currentLevel is already chosen by then but
    // is not loaded here.
    if (data && !data->IsNewUser()) {
      scenes->LoadMetaScene(false);
      return;
    }
  }
  if (currentLevel) currentLevel->LoadLevel();
}

void LevelService::DeInitialize() {
  engine::StopAllSequences(this);
  BaseService::DeInitialize();
}

int LevelService::CurrentLevelNumber() const {
  return std::max(0, SaveService::Get<std::int32_t>(Key(".CurrentLevelNumber"), 0));
}

void LevelService::CurrentLevelNumber(int value) { SaveService::Set<std::int32_t>(Key(".CurrentLevelNumber"), value); }

int LevelService::FitnessLevelCount() const {
  return fitnessLevels ? static_cast<int>(fitnessLevels->Levels().size()) : 0;
}

int LevelService::CurrentFitnessLevelNumber() const {
  int stored = SaveService::Get<std::int32_t>(Key(".CurrentFitnessLevelNumber"), 0);
  // Checked again on reading because the fitness list may have become shorter since the save: a
  // stored 5 with 3 levels reads as 0.
  return stored >= 0 && stored < FitnessLevelCount() ? stored : 0;
}

void LevelService::CurrentFitnessLevelNumber(int value) {
  SaveService::Set<std::int32_t>(Key(".CurrentFitnessLevelNumber"), value >= 0 && value < FitnessLevelCount() ? value : 0);
}

bool LevelService::WillPlayFitnessLevel() const { return SaveService::Get(Key(".WillPlayFitnessLevel"), false); }
void LevelService::WillPlayFitnessLevel(bool value) { SaveService::Set(Key(".WillPlayFitnessLevel"), value); }

int LevelService::LastDailyHoroscopeResetDay() const {
  return SaveService::Get<std::int32_t>(Key(".LastDailyHoroscopeResetDay"), -1);
}
void LevelService::LastDailyHoroscopeResetDay(int value) {
  SaveService::Set<std::int32_t>(Key(".LastDailyHoroscopeResetDay"), value);
}

bool LevelService::IsFitnessAdShowed() const { return SaveService::Get(Key(".IsFitnessAdShowed"), false); }
void LevelService::IsFitnessAdShowed(bool value) { SaveService::Set(Key(".IsFitnessAdShowed"), value); }

std::shared_ptr<LevelSystem::LevelSet> LevelService::LevelSet() {
  return _levelSetupInstance ? _levelSetupInstance->Set() : nullptr;
}

std::shared_ptr<LevelSystem::LevelSet> LevelService::CurrentLevelSet() {
  // A null result is not kept, so each call tries again until a usable set turns up.
  if (!_currentLevelSet) _currentLevelSet = GetCurrentLevelSet();
  return _currentLevelSet;
}

std::shared_ptr<LevelSystem::LevelSet> LevelService::GetCurrentLevelSet() {
  if (!_levelSetupInstance) {
    engine::Log::Warning("Level setup instance is null!");
    return nullptr;
  }
  auto* frameworkSettings = Framework::ZorvikFramework::Settings();
  // The JSON has to be in place before Set(), which generates its set once and then reuses it.
  // Without settings or an active setup the JSON is empty, nothing is generated, and Set() turns
  // to the fallback set or the pool.
  _levelSetupInstance->SetLevelSetupJson(frameworkSettings ? frameworkSettings->ActiveGameSetup().value_or("") : "");
  std::shared_ptr<LevelSystem::LevelSet> set = _levelSetupInstance->Set();
  if (!set) {
    engine::Log::Warning("Level set is null!");
    return nullptr;
  }
  if (set->Levels().empty()) {
    engine::Log::Warning("Level set is empty!");
    return nullptr;
  }
  engine::Log::Info("Current level set id: " + set->ID());
  return set;
}

void LevelService::SetCurrentLevel() {
  std::shared_ptr<LevelSystem::LevelSet> set = CurrentLevelSet();
  if (!set) {
    engine::Log::Warning("Level set is null!");
    return;
  }
  if (set->Levels().empty()) {
    engine::Log::Warning("There are no levels!");
    return;
  }
  if (WillPlayFitnessLevel()) {
    // Cleared before the fitness levels are checked, so one request affects one choice even when
    // there is no fitness level to play. The early returns above leave the request saved.
    WillPlayFitnessLevel(false);
    if (FitnessLevelCount() > 0) {
      currentLevel = fitnessLevels->Levels()[CurrentFitnessLevelNumber()];
      FitnessButtonClickedControl = true;
      return;
    }
    engine::Log::Warning("There are no fitness levels! Playing the next level instead.");
  }
  currentLevel = ChooseLevel(set->Levels(), CurrentLevelNumber());
}

// Numbers below the set's size index it directly. With 10 levels, 4 of them repeatable, number 17
// gives m = 7, pass 1, seed 17 * 1 + 23454 = 23471 and slot 7 % 4 = 3 of that pass. The same
// number and list give the same level again, so the shuffled order need not be saved.
std::shared_ptr<LevelBase> LevelService::ChooseLevel(const std::vector<std::shared_ptr<LevelBase>>& levels, int n) {
  if (levels.empty()) return nullptr;
  n = std::max(0, n);
  const int count = static_cast<int>(levels.size());
  std::vector<std::shared_ptr<LevelBase>> repeatable;
  for (const auto& level : levels) {
    if (level && level->CanRepeat()) repeatable.push_back(level);
  }
  const int k = static_cast<int>(repeatable.size());
  // With no repeatable level the whole set starts over in order, for example number 12 of 10
  // levels plays index 2.
  if (k == 0 || n < count) return levels[n % count];

  const int m = n - count;
  const auto pass = static_cast<std::uint32_t>(m / k);
  const std::uint32_t seed = 17u * pass + 23454u;

  engine::RandomState saved = engine::Random::state();
  engine::Random::InitState(seed);
  // Each half is shuffled on its own and the first half is played first, so a level from the end
  // of one pass cannot open the next when there are two or more distinct repeatable levels. An odd
  // count puts the extra level in the second half.
  std::vector<std::shared_ptr<LevelBase>> first(repeatable.begin(), repeatable.begin() + k / 2);
  std::vector<std::shared_ptr<LevelBase>> second(repeatable.begin() + k / 2, repeatable.end());
  // Both shuffles draw from the same seeded sequence, so swapping these calls would change the
  // order players get.
  Shuffle(first);
  Shuffle(second);
  engine::Random::SetState(saved);

  first.insert(first.end(), second.begin(), second.end());
  return first[m % k];
}

void LevelService::LoadLevel(LevelBase* level) {
  if (level) level->LoadLevel();
}

void LevelService::UnloadLevel(LevelBase* level) {
  if (level) level->UnloadLevel();
}

void LevelService::SkipLevel() {
  if (auto* game = Zorvik::GetService<GameSystem::GameService>()) game->SkipGame();
}

void LevelService::RegisterLevelHandler(Handler* handler) {
  currentLevelHandler = handler;
  // A null handler just clears the current one, with no subscriptions and no event.
  if (!handler) return;
  handler->Initialize(currentLevel.get());
  if (LevelBase* level = handler->Level()) level->LevelHandler(handler);
  // Subscribed before OnInitializationComplete is raised, so a listener that starts or completes
  // the level at once is still heard here.
  handler->OnLevelStart().Subscribe(this, &LevelService::OnLevelStarted);
  handler->OnMiniGameStart().Subscribe(this, &LevelService::OnMiniGameStarted);
  handler->OnMiniGameComplete().Subscribe(this, &LevelService::OnMiniGameCompleted);
  handler->OnLevelComplete().Subscribe(this, &LevelService::OnLevelCompleted);
  OnInitializationComplete.Raise();
  if (auto* scenes = Zorvik::GetService<SceneSystem::SceneService>()) scenes->IsSceneActivated = true;
}

void LevelService::OnLevelStarted(int, Handler*) {}
void LevelService::OnMiniGameStarted(int, MiniGame*) {}
void LevelService::OnMiniGameCompleted(int, MiniGame*, bool) {}

void LevelService::OnLevelCompleted(int, Handler*, bool isFail) {
  // Dropping the subscription before the outcome is applied keeps a later completion event of this
  // handler from counting a second win or failure.
  if (Handler* handler = currentLevelHandler.get()) {
    handler->OnLevelStart().Unsubscribe(this, &LevelService::OnLevelStarted);
    handler->OnLevelComplete().Unsubscribe(this, &LevelService::OnLevelCompleted);
  }
  auto* frameworkSettings = Framework::ZorvikFramework::Settings();
  // Read before the win or failure is applied, so nothing that step changes can alter the ad
  // decision for this level.
  bool showAd = frameworkSettings && frameworkSettings->HasAdOnLevelComplete();
  LevelCompleteOperations(isFail);
  if (showAd) {
    // The rating prompt is marked ready when no ad was shown, and not ready when one was.
    Framework::ZorvikFramework::ShowInterstitial(
        "levelcompleted", [](bool shown) { Framework::ZorvikFramework::ReadyToShowRating(!shown); }, {}, true);
  }
}

void LevelService::LevelCompleteOperations(bool isFail) {
  auto* game = Zorvik::GetService<GameSystem::GameService>();
  if (!game) return;
  if (isFail) {
    game->FailGame();
  } else {
    game->WinGame();
  }
}

std::string LevelService::CurrentLevelId() const { return currentLevel ? currentLevel->ID() : std::string(); }

// May fetch the set if none is cached yet, which is why it is not const.
std::string LevelService::CurrentLevelSetId() {
  std::shared_ptr<LevelSystem::LevelSet> set = CurrentLevelSet();
  return set ? set->ID() : std::string();
}

}  // namespace RuzaduVaved::LevelSystem
