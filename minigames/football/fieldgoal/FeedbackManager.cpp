/*
 * Shows and hides a caption using scale and alpha together. Show pops the scale up at full alpha;
 * Hide fades the alpha and then sets the scale to zero.
 */
#include "minigames/football/fieldgoal/FeedbackManager.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace RuzaduVaved::FootballKick {

void FeedbackManager::Init() {
  if (orderText) orderText->transform()->SetLocalScale(engine::Vector3::zero());
}

void FeedbackManager::Show(const std::string& text) {
  if (!orderText) return;
  // A fade still running from Hide would dim the new caption and then shrink it to nothing, so
  // tweens on both the text and its transform are ended.
  engine::Tweens::Kill(orderText.get());
  engine::Tweens::Kill(orderText->transform());
  orderText->SetText(text);
  orderText->SetAlpha(1.0f);
  engine::Tweens::Scale(orderText->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
}

void FeedbackManager::Hide() {
  if (!orderText) return;
  engine::Ref<engine::WorldText> text = orderText;
  engine::Tweens::To(
      orderText.get(), [text] { return text ? text->alpha() : 0.0f; },
      [text](float a) {
        if (text) text->SetAlpha(a);
      },
      0.0f, 0.5f)
      .SetEase(engine::Ease::InBack)
      .OnComplete([text] {
        if (text) text->transform()->SetLocalScale(engine::Vector3::zero());
      });
}

}  // namespace RuzaduVaved::FootballKick
