/*
 * Shows a text banner that scales up from nothing and shrinks away before it is destroyed. It
 * reuses the settings and text layout of the hand tutorial but calls BasePanel directly when
 * appearing and disappearing, which bypasses the canvas group fades and the hand gesture. An
 * anchor is turned into the single appear position, which PreAppear then reads like any other.
 */
#include "ui/tutorials/BaseTextTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace RuzaduVaved::TutorialSystem {

BaseTextTutorial::BaseTextTutorial(const BaseTextTutorial& other)
    : IPanel(other), BaseHandTutorial(other), IRepositionable(other), anchorRT(other.anchorRT) {}

void BaseTextTutorial::OnCloned(const engine::CloneMap& map) {
  BaseHandTutorial::OnCloned(map);
  anchorRT = map.Remap(anchorRT.get());
}

// Doesn't call the base version, so the loop settings and the position order keep their values.
void BaseTextTutorial::SetDefaults() {
  duration = 0.15f;
  scale = 1.0f;
  rotation = 0.0f;
  ease = engine::Ease::OutBack;
  textOffset = {0.0f, 0.0f};
  text.clear();
  appearPositions = {engine::Vector2(0.0f, 0.0f)};
}

// Needs a set anchorRT; both callers make sure of that first.
engine::Vector2 BaseTextTutorial::AnchorPosition() const {
  engine::Vector3 local = anchorRT->localPosition();
  return {local.x, local.y};
}

// Only records the position; the banner moves at the next PreAppear or Reposition. A null anchor
// leaves the old one in place.
void BaseTextTutorial::SetAnchor(engine::RectTransform* anchor) {
  if (!anchor) return;
  anchorRT = anchor;
  AppearPosition(AnchorPosition());
}

void BaseTextTutorial::Reposition() {
  if (!anchorRT) return;
  engine::Vector2 position = AnchorPosition();
  AppearPosition(position);
  rect->SetAnchoredPosition(position);
}

void BaseTextTutorial::PreAppear() {
  BasePanel::PreAppear();
  if (textArea) textArea->transform()->SetLocalEulerAngles({0.0f, 0.0f, rotation});
  rect->SetAnchoredPosition(AppearPosition());
  // A scale tween still running would overwrite the zero scale set next.
  engine::Tweens::Kill(rect.get());
  rect->SetLocalScale(engine::Vector3::zero());
  engine::Tweens::Scale(rect.get(), scale, duration).SetEase(ease);
  if (!textArea) return;
  if (IsBlank(text)) {
    engine::Log::Warning("Text is null!");
    textArea->gameObject()->SetActive(false);
  } else {
    SetText(Displayed(text), false);
  }
}

void BaseTextTutorial::PreDisappear() {
  BasePanel::PreDisappear();
  engine::Tweens::Kill(rect.get());
  engine::Tweens::Scale(rect.get(), 0.0f, duration).SetEase(engine::Ease::InBack).OnComplete([this] {
    SetDefaults();
    engine::Object::Destroy(gameObject());
  });
}

}  // namespace RuzaduVaved::TutorialSystem
