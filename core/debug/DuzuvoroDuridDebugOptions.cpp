/*
 * Offers developer options as named actions and values grouped by category. The constructor ties
 * each name to callbacks, which forward to the game's services, the engine's time scale, the save
 * store or the framework's own options. Callbacks that use Registered look their service up at
 * each use and keep no pointer, so the container can be built before the services exist. Until
 * then those actions and setters do nothing, and the getters give a default such as 0 or Ready.
 */
#include "core/debug/DuzuvoroDuridDebugOptions.h"

#include <algorithm>

#include "core/currency/CurrencyService.h"
#include "core/currency/ZorvikCurrency.h"
#include "core/game/GameService.h"
#include "core/levels/LevelBase.h"
#include "core/levels/LevelService.h"
#include "core/quality/OptimizationService.h"
#include "core/registry/Zorvik.h"
#include "core/save/SaveKeys.h"
#include "core/save/SaveService.h"
#include "core/scenes/SceneService.h"
#include "core/score/ScoreService.h"
#include "engine/core/Time.h"
#include "framework/debug/GameDebugOptions.h"

namespace RuzaduVaved {

namespace {
using CurrencySystem::CurrencyService;
using GameSystem::GameService;
using GameSystem::GameState;
using LevelSystem::LevelService;
using SceneSystem::SceneService;
using Services::ScoreService;

// The registered service, or null: nothing is searched for.
template <class T>
T* Registered() {
  return Zorvik::HasService<T>() ? Zorvik::GetService<T>() : nullptr;
}
}  // namespace

// Built on the first call, once even if threads race for it. The static pointer keeps the object
// alive until the program ends, which matters because the option callbacks capture a raw `this`.
const std::shared_ptr<DuzuvoroDuridDebugOptions>& DuzuvoroDuridDebugOptions::Instance() {
  static std::shared_ptr<DuzuvoroDuridDebugOptions> instance(new DuzuvoroDuridDebugOptions());
  return instance;
}

DuzuvoroDuridDebugOptions::DuzuvoroDuridDebugOptions() : OptionContainer("DuzuvoroDuridDebugOptions") {
  AddAction("LoadGameScene", [this] { LoadGameScene(); }).SetCategory("Game");
  AddAction("LoadMetaScene", [this] { LoadMetaScene(); }).SetCategory("Game");
  AddAction("StartGame", [this] { StartGame(); }).SetCategory("Game");
  AddAction("WinGame", [this] { WinGame(); }).SetCategory("Game");
  AddAction("FailGame", [this] { FailGame(); }).SetCategory("Game");
  AddAction("SkipGame", [this] { SkipGame(); }).SetCategory("Game");
  // The labels are listed by hand, so a state added to GameState needs its own entry here to be
  // offered by name.
  AddEnum<GameState>(
      "GameState",
      {{"Ready", GameState::Ready},
       {"Playing", GameState::Playing},
       {"Paused", GameState::Paused},
       {"Won", GameState::Won},
       {"Failed", GameState::Failed},
       {"Skipped", GameState::Skipped}},
      [this] { return CurrentGameState(); }, [this](GameState v) { CurrentGameState(v); })
      .SetCategory("Game");
  // The value arrives as 64 bits and is clamped before the cast to int. Cast first, 5000000000
  // would turn into 705032704 on a 32-bit int and the later clamp would see the wrong number.
  AddInt(
      "Level", [this] { return static_cast<long long>(Level()); },
      [this](long long v) { Level(static_cast<int>(std::clamp<long long>(v, 0, kMaxLevel))); })
      .SetCategory("Game");
  // Has no setter, so it is only displayed; setting Level announces its change.
  AddText("LevelId", [this] { return LevelId(); }).SetCategory("Game");
  // The range of 0 to 10 belongs to this option alone. The TimeScale setter passes on what it is
  // given, so code calling it directly must keep to a sensible range itself.
  AddFloat(
      "TimeScale", [this] { return static_cast<double>(TimeScale()); },
      [this](double v) { TimeScale(static_cast<float>(v)); })
      .SetCategory("Game")
      .SetRange(0.0, 10.0)
      .SetStep(0.1);
  AddBool(
      "ForcePoolSet", [this] { return ForcePoolSet(); }, [this](bool v) { ForcePoolSet(v); })
      .SetCategory("Game");
  // Shows and edits one currency, the first in the service's list, which is the first definition
  // in the settings.
  AddFloat(
      "Currency", [this] { return Currency(); }, [this](double v) { Currency(v); })
      .SetCategory("Currency");
  AddFloat(
      "CurrentScore", [this] { return CurrentScore(); }, [this](double v) { CurrentScore(v); })
      .SetCategory("Score");
  AddFloat(
      "BestScore", [this] { return BestScore(); }, [this](double v) { BestScore(v); })
      .SetCategory("Score");
  AddAction("ClearPreferences", [this] { ClearPreferences(); }).SetCategory("Save");
  AddAction("DeleteSave", [this] { DeleteSave(); }).SetCategory("Save");
  AddAction("DecreaseQualityLevel", [this] { DecreaseQualityLevel(); }).SetCategory("Quality");
  AddAction("IncreaseQualityLevel", [this] { IncreaseQualityLevel(); }).SetCategory("Quality");
  AddAction("EnableMSAA", [this] { EnableMSAA(); }).SetCategory("Quality");
  AddAction("DisableMSAA", [this] { DisableMSAA(); }).SetCategory("Quality");
}

void DuzuvoroDuridDebugOptions::LoadGameScene() {
  if (auto* scenes = Registered<SceneService>()) {
    // Written before the load begins, so anything that reads the flag during the load finds it
    // false.
    scenes->ShouldLoadMetaScene = false;
    scenes->LoadGameScene(false);
  }
}

void DuzuvoroDuridDebugOptions::LoadMetaScene() {
  if (auto* scenes = Registered<SceneService>()) scenes->LoadMetaScene(true);
}

// This and the next three actions do not look at the current game state first; they hand the
// request to the game service as it is.
void DuzuvoroDuridDebugOptions::StartGame() {
  if (auto* game = Registered<GameService>()) game->StartGame();
}

void DuzuvoroDuridDebugOptions::WinGame() {
  if (auto* game = Registered<GameService>()) game->WinGame();
}

void DuzuvoroDuridDebugOptions::FailGame() {
  if (auto* game = Registered<GameService>()) game->FailGame();
}

void DuzuvoroDuridDebugOptions::SkipGame() {
  if (auto* game = Registered<GameService>()) game->SkipGame();
}

// Ready is also the answer without a game service, so reading it does not prove that a game is
// waiting to start.
GameState DuzuvoroDuridDebugOptions::CurrentGameState() const {
  auto* game = Registered<GameService>();
  return game ? game->CurrentGameState() : GameState::Ready;
}

// Assigns the state through the service's setter, a separate route from StartGame, WinGame,
// FailGame and SkipGame.
void DuzuvoroDuridDebugOptions::CurrentGameState(GameState value) {
  if (auto* game = Registered<GameService>()) game->CurrentGameState(value);
}

int DuzuvoroDuridDebugOptions::Level() const {
  auto* levels = Registered<LevelService>();
  return levels ? levels->CurrentLevelNumber() : 0;
}

void DuzuvoroDuridDebugOptions::Level(int value) {
  auto* levels = Registered<LevelService>();
  if (!levels) return;
  // Clamped here as well because this setter can be called without the option's callback; -3
  // becomes 0. The number is set before SetCurrentLevel is called, and the notices come last so
  // that a listener reading back finds the finished change. Their strings must match the option
  // names given in the constructor.
  levels->CurrentLevelNumber(std::clamp(value, 0, kMaxLevel));
  levels->SetCurrentLevel();
  OnPropertyChanged("Level");
  OnPropertyChanged("LevelId");
}

std::string DuzuvoroDuridDebugOptions::LevelId() const {
  auto* levels = Zorvik::GetService<LevelService>();
  LevelSystem::LevelBase* level = levels ? levels->CurrentLevel() : nullptr;
  return level ? level->ID() : std::string();
}

float DuzuvoroDuridDebugOptions::TimeScale() const { return engine::Time::timeScale(); }

void DuzuvoroDuridDebugOptions::TimeScale(float value) { engine::Time::SetTimeScale(value); }

// Kept in the save store and not in a field, so the choice is read afresh each time and is false
// until it is first set.
bool DuzuvoroDuridDebugOptions::ForcePoolSet() const {
  return SaveSystem::SaveService::Get(SaveSystem::SaveKeys::ForcePoolSet, false);
}

void DuzuvoroDuridDebugOptions::ForcePoolSet(bool value) {
  SaveSystem::SaveService::Set(SaveSystem::SaveKeys::ForcePoolSet, value);
}

// A result of 0 can mean an empty balance, no currency in the list or no service.
double DuzuvoroDuridDebugOptions::Currency() const {
  auto* currencies = Registered<CurrencyService>();
  auto currency = currencies ? currencies->GetCurrency(0) : nullptr;
  return currency ? currency->Currency() : 0.0;
}

void DuzuvoroDuridDebugOptions::Currency(double value) {
  auto* currencies = Registered<CurrencyService>();
  // Sets the amount and does not add to it: entering 200 with 50 held reports a change of +150,
  // and a negative entry stores 0. This is the form without pieces, and with false a visible
  // counter counts to the new amount.
  if (auto currency = currencies ? currencies->GetCurrency(0) : nullptr) currency->SetCurrency(value, false);
}

double DuzuvoroDuridDebugOptions::CurrentScore() const {
  auto* scores = Registered<ScoreService>();
  return scores ? scores->CurrentScore() : 0.0;
}

void DuzuvoroDuridDebugOptions::CurrentScore(double value) {
  if (auto* scores = Registered<ScoreService>()) scores->CurrentScore(value);
}

double DuzuvoroDuridDebugOptions::BestScore() const {
  auto* scores = Registered<ScoreService>();
  return scores ? scores->BestScore() : 0.0;
}

// Nothing here compares the value with the current score, so a best score below it is passed on
// too.
void DuzuvoroDuridDebugOptions::BestScore(double value) {
  if (auto* scores = Registered<ScoreService>()) scores->BestScore(value);
}

// Hands over to the framework's option, so clearing from either place runs the same code.
void DuzuvoroDuridDebugOptions::ClearPreferences() { Framework::Debug::GameDebugOptions::Instance()->ClearPreferences(); }

// Raises no currency event itself, so a counter on screen is not told of the deletion from here.
void DuzuvoroDuridDebugOptions::DeleteSave() { SaveSystem::SaveService::DeleteSave(true); }

// No limit is checked here or in the increase below; the optimization service receives each
// request.
void DuzuvoroDuridDebugOptions::DecreaseQualityLevel() {
  if (auto* quality = Registered<OptimizationService>()) quality->DecreaseQualityLevel();
}

void DuzuvoroDuridDebugOptions::IncreaseQualityLevel() {
  if (auto* quality = Registered<OptimizationService>()) quality->IncreaseQualityLevel();
}

// MSAA is offered as two actions and not as a switch, so no current setting is read or shown here.
void DuzuvoroDuridDebugOptions::EnableMSAA() {
  if (auto* quality = Registered<OptimizationService>()) quality->EnableMSAA();
}

void DuzuvoroDuridDebugOptions::DisableMSAA() {
  if (auto* quality = Registered<OptimizationService>()) quality->DisableMSAA();
}

}  // namespace RuzaduVaved
