/*
 * Shows the result of a won level, with its money, confetti, stat rows and a rendered character,
 * and leads on to the next game scene. PreAppear saves the stats before ShowStats reads their
 * values, so those two steps must keep their order. Continue pays the money and starts the scene
 * change through OnPlayButtonClick, which may first wait behind a no-internet popup. Separate
 * flags guard saving, paying and leaving, since each can be asked for more than once.
 */
#include "ui/menus/GameWonMenu.h"

#include <cmath>
#include <string>

#include "character/stats/CharacterStatsController.h"
#include "character/stats/CharacterStatsService.h"
#include "character/stats/StatsTypeNames.h"
#include "character/stats/StatsVisualData.h"
#include "core/currency/CurrencyService.h"
#include "core/utilities/IntegerExtensions.h"
#include "engine/core/Log.h"
#include "core/levels/LevelService.h"
#include "core/registry/Zorvik.h"
#include "core/scenes/SceneService.h"
#include "engine/async/Run.h"
#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/platform/HapticPatterns.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "framework/facade/ZorvikFramework.h"
#include "framework/settings/ZorvikFrameworkSettings.h"
#include "ui/popups/NoInternetPopup.h"
#include "ui/popups/PopupService.h"

namespace RuzaduVaved::MenuSystem {

CurrencySystem::CurrencyService* GameWonMenu::Currencies() {
  if (!currencyService) currencyService = Zorvik::GetService<CurrencySystem::CurrencyService>();
  return currencyService.get();
}

CharacterStatsService* GameWonMenu::Stats() {
  if (!characterStatsService) characterStatsService = Zorvik::GetService<CharacterStatsService>();
  return characterStatsService.get();
}

void GameWonMenu::PreAppear() {
  BaseMenu::PreAppear();
  CharacterStatsService* stats = Stats();
  // The gains go into the saved stats once, however often the menu shows.
  if (stats && !statsApplied) {
    statsApplied = true;
    stats->SetStats();
  }

  CurrencySystem::CurrencyService* currencies = Currencies();
  // Whole number for the counter only; Continue pays the amount as the service gives it.
  int amount = currencies ? static_cast<int>(currencies->CurrencyAmountPerLevel()) : 0;
  // A count still running from an earlier showing would write to the same text.
  moneyCount.Kill();
  if (moneyText) moneyCount = engine::Tweens::Counter(moneyText.get(), 0, amount, kMoneyCountDuration, true);

  for (auto& confetti : conffeties) {
    if (confetti) confetti->Play();
  }

  ShowStats();

  if (renderCharacter) {
    // The copy from an earlier showing goes first, so there is one at a time. It stands 1000 units
    // away along z.
    if (renderCopy) engine::Object::Destroy(renderCopy.get());
    renderCopy = engine::Object::Instantiate(renderCharacter, engine::Vector3(0.0f, 0.0f, 1000.0f),
                                             engine::Quaternion::identity());
  }

  engine::Run(this, RefreshLayout());
}

void GameWonMenu::ShowStats() {
  // Collected anew on each call, and before the rows are hidden below. Rows are matched to stats
  // by position, so their order in the hierarchy decides which stat each one shows.
  characterStatsControllers.clear();
  for (auto* row : GetComponentsInChildren<CharacterStatsController>()) characterStatsControllers.emplace_back(row);
  auto* levels = Zorvik::GetService<LevelSystem::LevelService>();
  LevelSystem::LevelBase* level = levels ? levels->CurrentLevel() : nullptr;
  statsTypes.clear();
  if (level) {
    for (const auto& entry : level->StatsList()) statsTypes.push_back(entry.statsType);
  }
  // All rows are hidden first, so with 4 rows and 2 stats the last 2 stay hidden.
  for (auto& row : characterStatsControllers) {
    if (row) row->gameObject()->SetActive(false);
  }
  CharacterStatsService* stats = Stats();
  for (std::size_t i = 0; i < statsTypes.size(); ++i) {
    std::string name(LevelSystem::StatsTypeNames::Name(statsTypes[i]));
    if (i >= characterStatsControllers.size() || !characterStatsControllers[i]) {
      engine::Log::Error("GameWonMenu: no stat row is left for " + name);
      // A stat that can't be shown is logged and passed over; the others keep their own rows,
      // because the index moves on regardless.
      continue;
    }
    const StatsVisualData::StatSettings* settings = visualData ? visualData->Find(statsTypes[i]) : nullptr;
    if (!settings) {
      engine::Log::Error("GameWonMenu: the visual data has no settings for " + name);
      continue;
    }
    CharacterStatsController* row = characterStatsControllers[i].get();
    row->gameObject()->SetActive(true);
    row->SetStatsType(statsTypes[i]);
    int value = stats ? stats->GetStatValue(statsTypes[i]) : 0;
    const auto& common = visualData->commonSettings;
    // The types were copied from this list in order, so the same index fits both, and a type in
    // the list means the level is not null. The sign of the percentage picks the look, not the
    // value; exactly 0 takes the negative one.
    if (level->StatsList()[i].percentage > 0.0f) {
      row->SetData(settings->positiveIcon, common.positiveIconBG);
      row->SetText(true, settings->statText, IntegerExtensions::AbbrivateNum(value));
      row->SetTextColor(common.positiveColor);
    } else {
      row->SetData(settings->negativeIcon, common.negativeIconBG);
      // The negative look already tells the direction, so -20 is passed on as 20.
      row->SetText(false, settings->statText, IntegerExtensions::AbbrivateNum(std::abs(value)));
      row->SetTextColor(common.negativeColor);
    }
  }
}

// Spread over frames so that the texts and rows set in PreAppear have settled before the layout is
// rebuilt; the canvases are updated one frame after that.
engine::Task<> GameWonMenu::RefreshLayout() {
  co_await engine::Frames(2);
  if (layoutRect) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(layoutRect.get());
  co_await engine::NextFrame();
  engine::Canvas::ForceUpdateCanvases();
}

void GameWonMenu::Continue() {
  // A flag of its own is needed because isClicked is cleared again after the popup. This one stays
  // set, so the money is added once.
  if (isContinued) return;
  isContinued = true;
  OnPlayButtonClick();
  engine::HapticPatterns::PlayPreset(engine::HapticPatterns::PresetType::MediumImpact);
  CurrencySystem::CurrencyService* currencies = Currencies();
  if (!currencies) return;
  if (auto money = currencies->GetCurrency(kMoneyKey)) money->AddCurrency(currencies->CurrencyAmountPerLevel(), false);
}

void GameWonMenu::OnPlayButtonClick() {
  if (isClicked) return;
  isClicked = true;
  auto* settings = Framework::ZorvikFramework::Settings();
  auto* levels = Zorvik::GetService<LevelSystem::LevelService>();
  // Waiting needs every condition: the settings forbid offline play, there is no connection, and
  // the level number has reached the limit. With a limit of 3, numbers 0 to 2 go on offline and 3
  // is the first to wait.
  bool waitForInternet = settings && !settings->CanPlayWithNoInternet() &&
                         !Framework::ZorvikFramework::HasInternetReachability() && levels &&
                         levels->CurrentLevelNumber() >= settings->LevelsBeforeNoInternetPopup();
  if (waitForInternet) {
    auto* popups = Zorvik::GetService<PopupSystem::PopupService>();
    if (auto* popup = popups ? popups->Create<PopupSystem::NoInternetPopup>() : nullptr) {
      engine::Ref<GameWonMenu> self(this);
      popup->OnPostDisappear().Subscribe([self] {
        if (!self) return;
        // Opened again so that the call below gets past its guard. It repeats the whole check, so
        // a player who is still offline gets a new popup.
        self->isClicked = false;
        self->OnPlayButtonClick();
      });
      popup->Appear();
      return;
    }
    // Without the popup there is nothing to wait with.
  }
  if (auto* scenes = Zorvik::GetService<SceneSystem::SceneService>()) scenes->LoadGameScene(true);
}

}  // namespace RuzaduVaved::MenuSystem
