#pragma once

#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "core/levels/StatsType.h"
#include "ui/menus/BaseMenu.h"

namespace engine {
class GameObject;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace engine

namespace RuzaduVaved {
class CharacterStatsController;
class CharacterStatsService;
class StatsVisualData;
}  // namespace RuzaduVaved

namespace RuzaduVaved::CurrencySystem {
class CurrencyService;
}

namespace RuzaduVaved::MenuSystem {

// The menu of a won level: the level's stat gains, its money counted up, confetti, and continue,
// which pays the money and loads the next level (after the network is back when the settings
// ask for it).
class GameWonMenu : public BaseMenu {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.MenuSystem.GameWonMenu";
  static constexpr const char* kMoneyKey = "Money";
  static constexpr float kMoneyCountDuration = 0.7f;

  // Editor data.
  engine::Ref<engine::RectTransform> layoutRect;
  engine::Prefab renderCharacter;
  engine::Ref<StatsVisualData> visualData;
  std::vector<engine::Ref<engine::ParticleSystem>> conffeties;
  engine::Ref<engine::Text> moneyText;
  float completeWaitTime = 2.0f;

  // Template binding: pays the level's money once and goes on.
  void Continue();

 protected:
  void PreAppear() override;

 private:
  void OnPlayButtonClick();
  void ShowStats();
  CharacterStatsService* Stats();
  engine::Task<> RefreshLayout();
  CurrencySystem::CurrencyService* Currencies();

  engine::Ref<CurrencySystem::CurrencyService> currencyService;
  engine::Ref<CharacterStatsService> characterStatsService;
  std::vector<LevelSystem::StatsType> statsTypes;
  std::vector<engine::Ref<CharacterStatsController>> characterStatsControllers;
  bool statsApplied = false;
  engine::Ref<engine::GameObject> renderCopy;
  engine::Tween moneyCount;
  bool isClicked = false;
  bool isContinued = false;
};

}  // namespace RuzaduVaved::MenuSystem
