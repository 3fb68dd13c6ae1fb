/*
 * Counts a percent text and fills a row of stars up to a fitness value, with an arrow on show
 * while the count runs. Init has to run first: it makes the stars, takes the current fitness as
 * the start value and shows it with zero duration. SetPanelValues then starts the text count and
 * the arrow side by side and awaits the stars one by one. The text tween, not the stars, sends the
 * arrow away when it ends. oldPercentValue is where a count starts; the methods here set it in
 * Init and otherwise just read it.
 */
#include "character/stats/MuscleMassPanelController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "character/stats/Arrow.h"
#include "character/stats/CharacterStatsService.h"
#include "character/stats/Star.h"
#include "core/registry/Zorvik.h"
#include "engine/async/Run.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAwaiter.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace RuzaduVaved {

CharacterStatsService* MuscleMassPanelController::StatsService() {
  if (!statsService) statsService = Zorvik::GetService<CharacterStatsService>();
  return statsService.get();
}

void MuscleMassPanelController::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  starParent = map.Remap(starParent.get());
  arrow = map.Remap(arrow.get());
  percentText = map.Remap(percentText.get());
  skin = map.Remap(skin.get());
  // The copied list refers to the stars of the source panel; the copy gets its own when its Init
  // runs.
  AllStars.clear();
}

void MuscleMassPanelController::Init() {
  for (int i = 0; i < stairCount; ++i) {
    engine::GameObject* made = engine::Object::Instantiate(starTemplate, starParent.get());
    Star* star = made ? made->GetComponent<Star>() : nullptr;
    if (!star) {
      engine::Log::Error("Muscle-mass panel " + name() + ": its star template makes no star");
      // AllStars may therefore be shorter than stairCount, which is why SetPanelValues checks
      // indexes against the list's size.
      break;
    }
    AllStars.emplace_back(star);
  }
  CharacterStatsService* stats = StatsService();
  oldPercentValue = stats ? stats->CurrentFitnessValue() : 0;
  engine::Run(this, SetPanelValues(static_cast<float>(oldPercentValue), 0.0f));
}

engine::Tween MuscleMassPanelController::Appear(float duration, engine::Ease ease) {
  if (!skin) return {};
  skin->SetActive(true);
  // An earlier scale tween must go first, or two tweens would write the same scale.
  engine::Tweens::Kill(skin->transform());
  return engine::Tweens::Scale(skin->transform(), 1.0f, duration).SetEase(ease);
}

engine::Tween MuscleMassPanelController::Disappear(float duration, engine::Ease ease) {
  if (!skin) return {};
  engine::Tweens::Kill(skin->transform());
  // The callback holds its own reference to the skin, so it does not need this controller when the
  // tween ends.
  engine::Ref<engine::GameObject> panel = skin;
  return engine::Tweens::Scale(skin->transform(), 0.0f, duration).SetEase(ease).OnComplete([panel] {
    if (panel) panel->SetActive(false);
  });
}

void MuscleMassPanelController::WritePercent(float value) {
  // Halfway values round to the even number in the default rounding mode: 2.5 shows "2%", 3.5
  // shows "4%".
  if (percentText) percentText->SetText(std::to_string(static_cast<long long>(std::nearbyint(value))) + "%");
}

void MuscleMassPanelController::SetPercentText(int percent, float duration) {
  percentTween.Kill();
  WritePercent(static_cast<float>(oldPercentValue));
  engine::Ref<MuscleMassPanelController> self(this);
  percentTween = engine::Tweens::Virtual::Float(static_cast<float>(oldPercentValue), static_cast<float>(percent), duration,
                                                [self](float v) {
                                                  if (self) self->WritePercent(v);
                                                })
                     .SetEase(engine::Ease::Linear)
                     .SetLink(this)
                     .OnComplete([self] {
                       if (self && self->arrow) self->arrow->Disappear(kArrowDuration, engine::Ease::InBack);
                     });
}

engine::Task<> MuscleMassPanelController::SetPanelValues(float value, float totalDuration) {
  SetPercentText(static_cast<int>(value), totalDuration);
  // A zero duration passes too, so the call from Init also brings up the arrow.
  if (totalDuration >= 0.0f && arrow) arrow->Appear(kArrowDuration, engine::Ease::OutBack);
  if (stairCount <= 0) co_return;
  // With 5 stars a share is 20, so a value of 50 gives 2 full stars and a rest of 10, which fills
  // the third star to 10 / 20 = 0.5.
  float share = 100.0f / static_cast<float>(stairCount);
  int full = std::max(0, static_cast<int>(value / share));
  float rest = std::fmod(value, share);
  // With no full star the partial one takes the whole time, so that it still ends.
  float perStar = full >= 1 ? totalDuration / static_cast<float>(full) : totalDuration;
  // The stars are kept apart from the panel, which may go while they fill.
  std::vector<engine::Ref<Star>> stars = AllStars;
  for (int i = 0; i < static_cast<int>(stars.size()) && i != full; ++i) {
    engine::Ref<Star> star = stars[static_cast<std::size_t>(i)];
    if (!star) co_return;
    co_await star->SetFillValue(1.0f, perStar);
  }
  // At 100 or above with 5 stars, full is at least 5 and no star is left for a rest, so the index
  // stays inside the list.
  if (rest > 0.0f && full < static_cast<int>(stars.size())) {
    engine::Ref<Star> star = stars[static_cast<std::size_t>(full)];
    if (star) co_await star->SetFillValue(rest / share, perStar);
  }
}

}  // namespace RuzaduVaved
