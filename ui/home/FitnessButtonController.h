#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "ui/menus/IFitnessButtonController.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace RuzaduVaved::LevelSystem {
class LevelService;
}

namespace RuzaduVaved {

// The home menu's daily fitness-level button, offered once the player has reached the level
// set's first fitness level: free once a day (a new day being a new day of the week), after
// that behind a rewarded video. It counts down to midnight and wiggles its icon while the free
// play is there.
class FitnessButtonController : public engine::Behaviour, public MenuSystem::IFitnessButtonController {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.FitnessButtonController";
  static constexpr std::string_view kPlacement = "fitness_level";
  // Where the button is offered from when the set has no fitness level.
  static constexpr int kDefaultFitnessIndex = 5;

  FitnessButtonController() = default;
  FitnessButtonController(const FitnessButtonController& other);
  void OnCloned(const engine::CloneMap& map) override;

  // Editor data.
  engine::Ref<engine::Button> button;
  engine::Ref<engine::GameObject> disabledPanel;
  engine::Ref<engine::GameObject> activatedPanel;
  engine::Ref<engine::Text> countdownText;
  engine::Ref<engine::Transform> icon;

  engine::Button* Button() const { return button.get(); }
  bool IsClicked() const { return isClickedFitnessButton; }

  // Sets the button up for the current day and level (the home menu calls it when it starts).
  void Init() override;
  engine::Tween Appear(float duration, engine::Ease ease);
  engine::Tween Disappear(float duration, engine::Ease ease);

  // Whether the button is offered for the current level.
  bool IsOffered();
  // "hh:mm:ss", or "d.hh:mm:ss" from a whole day on.
  static std::string CountdownText(std::chrono::seconds remaining);
  // Seconds from now to the next local midnight (a whole day at midnight).
  static std::chrono::seconds UntilMidnight();

 protected:
  // Back on (after the upgrade view), it counts on from the time it is.
  void OnEnable() override;
  void OnDisable() override;

 private:
  LevelSystem::LevelService* LevelService();
  void DailyReset();
  void ShowFreeLook();
  void ShowRewardedLook();
  void StartCountdown();
  void Click(bool rewarded);
  void LoadFitnessLevel();

  bool isClickedFitnessButton = false;
  bool initialized = false;
  engine::Ref<LevelSystem::LevelService> levelService;
  engine::Tween countdownTween;
  engine::Sequence iconBoingSeq;
  std::chrono::seconds remaining{0};
};

}  // namespace RuzaduVaved
