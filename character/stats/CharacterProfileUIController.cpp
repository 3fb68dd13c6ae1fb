/*
 * Dresses one stat bar and animates its fill. Init empties the bar, applies the entry's look,
 * writes the texts and ends with Fill, which gets the ratio from the data part and starts the
 * tween.
 */
#include "character/stats/CharacterProfileUIController.h"

#include <algorithm>

#include "character/stats/CharacterProfileDataController.h"
#include "core/utilities/FloatExtensions.h"
#include "core/utilities/IntegerExtensions.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace RuzaduVaved {

void CharacterProfileUIController::Init(int position) {
  index = position;
  if (fillImage) fillImage->SetFillAmount(0.0f);
  SetStatsType(position);
  if (const auto* data = GetCurrentData(index)) {
    if (fillImage) fillImage->SetColor(data->color);
    if (icon) icon->SetSprite(data->icon);
    if (barName) barName->SetText(data->name);
  }
  // Called for its side effect: it loads the two fields that the text below prints.
  GetRelatedData(statsType);
  if (targetText) {
    targetText->SetText(IntegerExtensions::AbbrivateNum(relatedData) + " / " +
                        FloatExtensions::AbbrivateNum(relatedTargetAmount));
  }
  Fill();
}

engine::Tween CharacterProfileUIController::Fill() {
  if (!dataController) {
    engine::Log::Error("Stat bar " + name() + " has no data part");
    return {};
  }
  // The data part may come later in the bar than this view: it must know its stat first.
  if (!dataController->IsInitialized()) dataController->Init(index);
  float end = std::clamp(dataController->CalculateCurrentFillAmount(), 0.0f, 1.0f);
  if (!fillImage) return {};
  // Fill can run again while the bar is still growing, so the old tween is stopped before the fill
  // returns to 0.
  fillTween.Kill();
  fillImage->SetFillAmount(0.0f);
  // The tween is speed based, so this is fill per second, not a duration: at 0.5 a bar reaches
  // 0.75 in 1.5 seconds. Zero or a negative speed falls back to 1.
  float speed = scriptable ? scriptable->fillSpeed : 1.0f;
  fillTween = engine::Tweens::FillAmount(fillImage.get(), end, speed > 0.0f ? speed : 1.0f)
                  .SetSpeedBased()
                  .SetEase(scriptable ? scriptable->fillEase : engine::Ease::OutQuad)
                  .SetDelay(kFillDelay);
  return fillTween;
}

}  // namespace RuzaduVaved
