/*
 * Runs the shared life of a hand tutorial: it fades the panel in, starts the gesture of the
 * derived class, lays out the text bubble, and on disappearing fades out and destroys the object.
 * PlayHandAnimation is called only once the fade-in completes, and derived classes build it from
 * StartHandSequence and the Append helpers. The gesture's sequence carries the id from
 * HandTweenId, which is how PreDisappear and OnDestroy stop it. Settings changed before Initialize
 * are lost, because Initialize writes the defaults.
 */
#include "ui/tutorials/BaseHandTutorial.h"

#include <algorithm>
#include <cctype>

#include "core/utilities/ColorExtensions.h"
#include "engine/async/Run.h"
#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace RuzaduVaved::TutorialSystem {

namespace {
constexpr float kFadeTime = 0.15f;
constexpr float kShadowTime = 0.25f;
constexpr float kHandAlpha = 1.0f;
constexpr float kShadowAlpha = 0.25f;
// The shadow rests 10 units down and left of its anchor and halves that offset during a press, so
// the hand seems to come closer to the surface.
constexpr engine::Vector2 kShadowRest{-10.0f, -10.0f};
constexpr engine::Vector2 kShadowPressed{-5.0f, -5.0f};
}  // namespace

// IPanel is a virtual base, so each most derived class has to initialize it itself. Only the part
// references are copied here; the settings, the position index and the text task start from their
// in-class initializers.
BaseHandTutorial::BaseHandTutorial(const BaseHandTutorial& other)
    : IPanel(other),
      BasePanel(other),
      IHandTutorial(other),
      handImage(other.handImage),
      shadowImage(other.shadowImage),
      handContainer(other.handContainer),
      textArea(other.textArea),
      textMesh(other.textMesh) {}

// After copying, the references still name the template's parts; remapping swaps them for the
// clone's own, so a new reference member needs a line here too.
void BaseHandTutorial::OnCloned(const engine::CloneMap& map) {
  BasePanel::OnCloned(map);
  handImage = map.Remap(handImage.get());
  shadowImage = map.Remap(shadowImage.get());
  handContainer = map.Remap(handContainer.get());
  textArea = map.Remap(textArea.get());
  textMesh = map.Remap(textMesh.get());
}

void BaseHandTutorial::Initialize() {
  BasePanel::Initialize();
  // The fades need a group to fade.
  if (!canvasGroup) canvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
  // The call is virtual, so the defaults of the derived kind are the ones applied.
  SetDefaults();
}

void BaseHandTutorial::OnDestroy() {
  // The sequence's completion callbacks capture this, so the sequence has to stop before the
  // object goes.
  engine::Tweens::Kill(HandTweenId());
  BasePanel::OnDestroy();
}

engine::TweenId BaseHandTutorial::HandTweenId() const {
  return handContainer ? engine::TweenId(handContainer->GetInstanceID()) : engine::TweenId();
}

// An empty text counts as blank, since all_of holds for an empty range. The unsigned char
// parameter keeps isspace defined for bytes above 127.
bool BaseHandTutorial::IsBlank(std::string_view value) {
  return std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

engine::Vector2 BaseHandTutorial::AppearPosition() {
  if (appearPositions.empty()) return {0.0f, 0.0f};
  int count = static_cast<int>(appearPositions.size());
  if (appearInOrder) {
    // With three positions and index 0, successive reads give 1, 2, then 0. The modulo also brings
    // back an index left over from a longer list: index 4 with two positions gives 5 % 2 = 1.
    currentPositionIndex = ((currentPositionIndex + 1) % count + count) % count;
    return appearPositions[currentPositionIndex];
  }
  return appearPositions[engine::Random::Range(0, count)];
}

void BaseHandTutorial::SetDefaults() {
  duration = 1.0f;
  scale = 1.0f;
  rotation = 0.0f;
  delayBetweenLoops = 0.5f;
  repeatType = TutorialSystem::RepeatType::PingPong;
  ease = engine::Ease::InOutSine;
  textOffset = {0.0f, -150.0f};
  text.clear();
  appearPositions = {engine::Vector2(0.0f, 0.0f)};
  appearInOrder = true;
  FitPicture();
}

// Dividing the sprite's pivot by the picture's size gives a pivot in fractions of the rectangle:
// (30, 90) in a 100 by 120 picture becomes (0.3, 0.75). The size check prevents a division by
// zero, and both images share the pivot so that they turn alike.
void BaseHandTutorial::FitPicture() {
  if (!handImage || !shadowImage) return;
  handImage->SetNativeSize();
  shadowImage->SetNativeSize();
  const auto& sprite = handImage->sprite();
  if (!sprite) return;
  engine::Vector2 size = handImage->rectTransform()->sizeDelta();
  if (size.x <= 0.0f || size.y <= 0.0f) return;
  engine::Vector2 pivot = sprite->pivot() / size;
  handImage->rectTransform()->SetPivot(pivot);
  shadowImage->rectTransform()->SetPivot(pivot);
}

void BaseHandTutorial::SetHandAlphas(float hand, float shadow) {
  if (handImage) handImage->SetColor(ColorExtensions::ChangeAlpha(handImage->color(), hand));
  if (shadowImage) shadowImage->SetColor(ColorExtensions::ChangeAlpha(shadowImage->color(), shadow));
}

void BaseHandTutorial::SetHandRotation() {
  if (!handImage) return;
  handImage->transform()->SetLocalEulerAngles({0.0f, 0.0f, rotation});
  if (shadowImage) shadowImage->transform()->SetLocalRotation(handImage->transform()->localRotation());
}

engine::RectTransform* BaseHandTutorial::ShadowRect() const {
  return shadowImage ? shadowImage->rectTransform() : nullptr;
}

void BaseHandTutorial::PreAppear() {
  BasePanel::PreAppear();
  if (handContainer) handContainer->SetLocalScale(engine::Vector3::one() * scale);
  SetHandRotation();
  // The position has to be set before the gesture starts, because a slide takes the panel's
  // current position as its start.
  rect->SetAnchoredPosition(AppearPosition());

  engine::Tweens::Kill(canvasGroup.get());
  engine::Tweens::Fade(canvasGroup.get(), 1.0f, kFadeTime).OnComplete([this] { PlayHandAnimation(true); });

  if (textArea) {
    if (IsBlank(text)) {
      textArea->gameObject()->SetActive(false);
    } else {
      SetText(text, false);
    }
  }
}

void BaseHandTutorial::PreDisappear() {
  BasePanel::PreDisappear();
  // The gesture is stopped first so that it can't replay itself while the panel fades; the object
  // is destroyed only when that fade completes.
  engine::Tweens::Kill(HandTweenId());
  engine::Tweens::Kill(canvasGroup.get());
  engine::Tweens::Fade(canvasGroup.get(), 0.0f, kFadeTime).OnComplete([this] {
    SetDefaults();
    FitPicture();
    engine::Object::Destroy(gameObject());
  });
}

void BaseHandTutorial::SetText(std::string value, bool withAnimation) {
  if (textArea) textArea->gameObject()->SetActive(!IsBlank(value));
  // An earlier update may still be waiting for its next frame; stopping it keeps the old text's
  // layout from being applied over the new one.
  textUpdate.Stop();
  textUpdate = engine::Run(this, CRUpdateText(std::move(value), withAnimation));
}

engine::Task<> BaseHandTutorial::CRUpdateText(std::string value, bool withAnimation) {
  // The text is stored before the checks, so Text() reports it even when the template has no
  // bubble.
  text = value;
  if (!textArea || !textMesh) co_return;
  textMesh->SetText(value);
  textArea->rectTransform()->SetAnchoredPosition(textOffset);
  co_await engine::NextFrame();
  // The parts may have gone during the wait, so they are checked again.
  if (!textArea || !textMesh) co_return;
  // The label may have changed after this frame's layout pass.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(textMesh->rectTransform());
  // The bubble is the label's size plus 35 percent: a 200 by 40 label gives 270 by 54.
  textArea->rectTransform()->SetSizeDelta(textMesh->rectTransform()->rect().size() * 1.35f);
  if (auto* fitter = GetComponent<engine::ContentSizeFitter>()) {
    fitter->SetLayoutVertical();
    fitter->SetLayoutHorizontal();
  }
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect.get());
  if (withAnimation) {
    engine::Transform* bubble = textArea->transform();
    engine::Tweens::PunchScale(bubble, bubble->localScale() * 0.1f, 0.1f, 10, 1.0f);
  }
}

// Restoring the container's scale matters when the previous round ended pressed, at 0.8 of it.
// Without a container the sequence is tied to this component instead. Restart fades the hand in
// because its previous round ended with AppendFadeOut.
engine::Sequence BaseHandTutorial::StartHandSequence(bool killContainerTweens) {
  if (killContainerTweens) engine::Tweens::Kill(HandTweenId());
  if (handContainer) handContainer->SetLocalScale(engine::Vector3::one() * scale);
  engine::Sequence sequence = engine::Tweens::Sequence();
  sequence.SetId(HandTweenId()).SetTarget(handContainer ? static_cast<engine::Object*>(handContainer.get()) : this);
  if (repeatType == TutorialSystem::RepeatType::PingPong) {
    SetHandAlphas(kHandAlpha, kShadowAlpha);
  } else {
    sequence.Append(engine::Tweens::Fade(handImage.get(), kHandAlpha, kFadeTime));
    sequence.Join(engine::Tweens::Fade(shadowImage.get(), kShadowAlpha, kFadeTime));
  }
  return sequence;
}

void BaseHandTutorial::JoinShadowMove(engine::Sequence& sequence, engine::Vector2 to) {
  sequence.Join(engine::Tweens::AnchorPos(ShadowRect(), to, kShadowTime));
}

// Shrinks the container to 80 percent of its scale, so a scale of 1.5 goes to 1.2, while the
// shadow moves in over its own fixed time.
void BaseHandTutorial::AppendPress(engine::Sequence& sequence, float time, bool eased) {
  engine::Tween press = engine::Tweens::Scale(handContainer.get(), scale * 0.8f, time);
  if (eased) press.SetEase(ease);
  sequence.Append(press);
  JoinShadowMove(sequence, kShadowPressed);
}

void BaseHandTutorial::AppendRelease(engine::Sequence& sequence, float time) {
  sequence.Append(engine::Tweens::Scale(handContainer.get(), scale, time).SetEase(ease));
  JoinShadowMove(sequence, kShadowRest);
}

void BaseHandTutorial::AppendFadeOut(engine::Sequence& sequence, float delay) {
  if (delay > 0.0f) sequence.AppendInterval(delay);
  sequence.Append(engine::Tweens::Fade(handImage.get(), 0.0f, kFadeTime));
  sequence.Join(engine::Tweens::Fade(shadowImage.get(), 0.0f, kFadeTime));
}

}  // namespace RuzaduVaved::TutorialSystem
