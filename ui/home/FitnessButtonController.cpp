/*
 * Runs the button that starts a fitness level, free once a day and for a rewarded video after
 * that. Init decides whether the button is offered and which look it gets, then counts down to
 * local midnight, where it runs again. A tap goes through Click to LoadFitnessLevel, at once or
 * after a completed video. The state of the day is kept in the level service's IsFitnessAdShowed:
 * true gives the free look, and a tap sets it to false.
 */
#include "ui/home/FitnessButtonController.h"

#include <cstdio>

#include "core/levels/LevelBase.h"
#include "core/levels/LevelService.h"
#include "core/levels/LevelSet.h"
#include "core/registry/Zorvik.h"
#include "core/scenes/SceneService.h"
#include "engine/core/GameObject.h"
#include "engine/core/WallClock.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/facade/ZorvikFramework.h"

namespace RuzaduVaved {

using LevelSystem::GameType;

namespace {
constexpr float kWigglePause = 4.0f;
constexpr float kWiggleTime = 0.5f;
constexpr float kWiggle = 0.35f;

// Sunday is 0, as the phone's calendar counts.
int LocalDayOfWeek() {
  auto days = std::chrono::floor<std::chrono::days>(engine::WallClock::LocalNow());
  return static_cast<int>(std::chrono::weekday(days).c_encoding());
}
}  // namespace

// Carries over the editor references and leaves out the running tweens, the countdown and the tap
// guard.
FitnessButtonController::FitnessButtonController(const FitnessButtonController& other)
    : engine::Behaviour(other),
      button(other.button),
      disabledPanel(other.disabledPanel),
      activatedPanel(other.activatedPanel),
      countdownText(other.countdownText),
      icon(other.icon) {}

void FitnessButtonController::OnCloned(const engine::CloneMap& map) {
  button = map.Remap(button.get());
  disabledPanel = map.Remap(disabledPanel.get());
  activatedPanel = map.Remap(activatedPanel.get());
  countdownText = map.Remap(countdownText.get());
  icon = map.Remap(icon.get());
}

LevelSystem::LevelService* FitnessButtonController::LevelService() {
  if (!levelService) levelService = Zorvik::GetService<LevelSystem::LevelService>();
  return levelService.get();
}

// Days are written only from 24 hours up: 3725 s gives "01:02:05" and 90061 s gives "1.01:01:01".
// A negative time reads as zero.
std::string FitnessButtonController::CountdownText(std::chrono::seconds remaining) {
  long long total = remaining.count() < 0 ? 0 : remaining.count();
  long long days = total / 86400;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600 % 24, total / 60 % 60, total % 60);
  return days > 0 ? std::to_string(days) + "." + text : std::string(text);
}

// At 23:59:30 this gives 30 s. The time of day is cut to whole seconds, so the result runs from 1
// to 86400 and is never zero, which StartCountdown relies on for its loop count.
std::chrono::seconds FitnessButtonController::UntilMidnight() {
  auto now = engine::WallClock::LocalNow();
  auto timeOfDay = std::chrono::duration_cast<std::chrono::seconds>(now - std::chrono::floor<std::chrono::days>(now));
  return std::chrono::hours(24) - timeOfDay;
}

// Raises the free flag when the weekday has changed. The day is stored with it, so later calls on
// the same day return early and a used free go stays used.
void FitnessButtonController::DailyReset() {
  LevelSystem::LevelService* levels = LevelService();
  if (!levels) return;
  int today = LocalDayOfWeek();
  if (today == levels->LastDailyHoroscopeResetDay()) return;
  levels->LastDailyHoroscopeResetDay(today);
  levels->IsFitnessAdShowed(true);
}

bool FitnessButtonController::IsOffered() {
  LevelSystem::LevelService* levels = LevelService();
  if (!levels) return false;
  // Stays in force when there is no level set or the set has no fitness level.
  int first = kDefaultFitnessIndex;
  if (auto set = levels->CurrentLevelSet()) {
    const auto& all = set->Levels();
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (all[i] && all[i]->GameType() == GameType::Fitness) {
        first = static_cast<int>(i);
        break;
      }
    }
  }
  LevelSystem::LevelBase* current = levels->CurrentLevel();
  bool playingFitness = current && current->GameType() == GameType::Fitness;
  // With the first fitness level at index 7, the button is held back at level number 6 and offered
  // from 7 on.
  return levels->CurrentLevelNumber() >= first && !playingFitness;
}

void FitnessButtonController::Init() {
  // Lets OnEnable run Init again; an enable before the first Init does nothing.
  initialized = true;
  // Has to come before the flag is read below, or a new day would still get yesterday's look.
  DailyReset();
  if (!IsOffered()) {
    Disappear(0.0f, engine::Ease::InBack);
    if (button) button->SetInteractable(false);
    return;
  }
  Appear(0.5f, engine::Ease::OutBack);
  if (button) button->SetInteractable(true);
  LevelSystem::LevelService* levels = LevelService();
  if (levels && levels->IsFitnessAdShowed()) {
    ShowFreeLook();
  } else {
    ShowRewardedLook();
  }
  StartCountdown();
}

engine::Tween FitnessButtonController::Appear(float duration, engine::Ease ease) {
  return engine::Tweens::Scale(transform(), 1.0f, duration).SetEase(ease);
}

engine::Tween FitnessButtonController::Disappear(float duration, engine::Ease ease) {
  return engine::Tweens::Scale(transform(), 0.0f, duration).SetEase(ease);
}

void FitnessButtonController::ShowFreeLook() {
  if (activatedPanel) activatedPanel->SetActive(true);
  if (disabledPanel) disabledPanel->SetActive(false);
  if (button) {
    // Init can run many times, so the old listener goes first; otherwise one tap would call Click
    // more than once, perhaps with both values of `rewarded`.
    button->onClick().RemoveAllListeners();
    engine::Ref<FitnessButtonController> self(this);
    button->onClick().AddListener([self] {
      if (self) self->Click(false);
    });
  }
  iconBoingSeq.Kill();
  if (!icon) return;
  engine::Vector3 punch = engine::Vector3::one() * kWiggle;
  // One round is 4 s of rest and two punches of 0.5 s, 5 s in all, repeated without end.
  iconBoingSeq = engine::Tweens::Sequence();
  iconBoingSeq.SetLink(this)
      .AppendInterval(kWigglePause)
      .Append(engine::Tweens::PunchScale(icon.get(), punch, kWiggleTime, 5, 0.0f))
      .Append(engine::Tweens::PunchScale(icon.get(), punch, kWiggleTime, 5, 0.0f));
  iconBoingSeq.SetEase(engine::Ease::OutBack).SetLoops(-1);
}

void FitnessButtonController::ShowRewardedLook() {
  if (activatedPanel) activatedPanel->SetActive(false);
  if (disabledPanel) disabledPanel->SetActive(true);
  if (!button) return;
  button->onClick().RemoveAllListeners();
  engine::Ref<FitnessButtonController> self(this);
  button->onClick().AddListener([self] {
    if (self) self->Click(true);
  });
}

void FitnessButtonController::StartCountdown() {
  remaining = UntilMidnight();
  if (countdownText) countdownText->SetText(CountdownText(remaining));
  countdownTween.Kill();
  engine::Ref<FitnessButtonController> self(this);
  // A one-second call looped once for each second left: 30 s to midnight makes 30 loops. When the
  // last is done, Init picks the new day's look and starts the next countdown.
  countdownTween = engine::Tweens::DelayedCall(1.0f, [self] {
                     if (!self) return;
                     self->remaining -= std::chrono::seconds(1);
                     if (self->countdownText) self->countdownText->SetText(CountdownText(self->remaining));
                   })
                       .SetLink(this)
                       .SetLoops(static_cast<int>(remaining.count()))
                       .OnComplete([self] {
                         if (self) self->Init();
                       });
}

void FitnessButtonController::Click(bool rewarded) {
  if (isClickedFitnessButton) return;
  // The guard is set before the video is asked for, so that an answer that comes at once (no
  // video) clears it again and the button takes a new tap.
  isClickedFitnessButton = true;
  LevelSystem::LevelService* levels = LevelService();
  // Uses up the day's free go before anything loads, so the next Init on the same day shows the
  // rewarded look.
  if (levels) levels->IsFitnessAdShowed(false);
  if (!rewarded) {
    LoadFitnessLevel();
    return;
  }
  Framework::Analytics::ExtraParams extras;
  LevelSystem::LevelBase* current = levels ? levels->CurrentLevel() : nullptr;
  extras["rewarded_id"] = current ? current->ID() : std::string();
  extras["level_index"] = levels ? levels->CurrentLevelNumber() : 0;
  // The video may answer after this object is gone, so the callback holds a checked reference and
  // not `this`.
  engine::Ref<FitnessButtonController> self(this);
  Framework::ZorvikFramework::ShowRewardedVideo(
      std::string(kPlacement),
      [self](bool completed) {
        if (!self) return;
        if (completed) {
          self->LoadFitnessLevel();
        } else {
          self->isClickedFitnessButton = false;
        }
      },
      extras);
}

void FitnessButtonController::LoadFitnessLevel() {
  // Set before the scene load is asked for, so the choice is already in the level service when
  // loading begins.
  if (LevelSystem::LevelService* levels = LevelService()) levels->WillPlayFitnessLevel(true);
  if (auto* scenes = Zorvik::GetService<SceneSystem::SceneService>()) scenes->LoadGameScene(true);
}

void FitnessButtonController::OnEnable() {
  if (initialized) Init();
}

// Stops the countdown and the wiggle while the object is off; OnEnable goes through Init, which
// works out the time left afresh.
void FitnessButtonController::OnDisable() {
  countdownTween.Kill();
  iconBoingSeq.Kill(true);
}

}  // namespace RuzaduVaved
