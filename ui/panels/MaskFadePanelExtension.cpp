/*
 * Builds the loading panel's two animations as timelines of overlapping tweens placed at absolute
 * times, instead of handing one tween to the base's Play. Each method first kills what runs under
 * the instance id, then raises its flag, and a callback at the end of the timeline lowers it. The
 * callback times are constants, so they have to agree with the tweens inserted before them.
 */
#include "ui/panels/MaskFadePanelExtension.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace RuzaduVaved::PanelSystem {

namespace {
// Gives null for an empty reference, so a missing image is not dereferenced while the scale tweens
// are built.
engine::Transform* TransformOf(const engine::Ref<engine::Image>& image) { return image ? image->transform() : nullptr; }
}  // namespace

void MaskFadePanelExtension::OnCloned(const engine::CloneMap& map) {
  BasePanelExtension::OnCloned(map);
  loadingImage = map.Remap(loadingImage.get());
  coloredLoadingImage = map.Remap(coloredLoadingImage.get());
  backgroundImage = map.Remap(backgroundImage.get());
}

// Sets scale and position only; the alphas are left alone until an animation fades them.
void MaskFadePanelExtension::ApplyStartingValue() {
  if (loadingImage) loadingImage->transform()->SetLocalScale(engine::Vector3::one());
  if (coloredLoadingImage) coloredLoadingImage->transform()->SetLocalScale(engine::Vector3::one());
  if (rect) rect->SetAnchoredPosition({0.0f, 0.0f});
}

void MaskFadePanelExtension::Appear(std::optional<float>, std::optional<float>) {
  KillTweens();
  isAppearing = true;
  engine::Sequence sequence = engine::Tweens::Sequence();
  sequence.SetId(InstanceID()).SetTarget(this);
  // After a finished disappearance the pictures stand at 1.3, and this brings them back to 1.
  sequence.Insert(
      0.0f,
      engine::Tweens::Scale(TransformOf(loadingImage), engine::Vector3::one(), 0.4f).SetEase(engine::Ease::OutSine));
  sequence.Insert(0.0f, engine::Tweens::Scale(TransformOf(coloredLoadingImage), engine::Vector3::one(), 0.4f)
                            .SetEase(engine::Ease::OutSine));
  sequence.Insert(0.0f, engine::Tweens::Fade(backgroundImage.get(), 1.0f, 0.2f));
  sequence.Insert(0.0f, engine::Tweens::Fade(loadingImage.get(), 1.0f, 0.2f));
  if (canvasGroup) sequence.Insert(0.0f, engine::Tweens::Fade(canvasGroup.get(), 1.0f, 0.2f));
  // The last tween to end, at 0.3 + 0.25 = 0.55 s, which is kAppearTime; if it is lengthened, the
  // constant has to move too or the flag clears early.
  sequence.Insert(0.3f, engine::Tweens::Fade(coloredLoadingImage.get(), 1.0f, 0.25f));
  sequence.InsertCallback(kAppearTime, [this] { isAppearing = false; });
}

void MaskFadePanelExtension::Disappear(std::optional<float>, std::optional<float>) {
  KillTweens();
  isDisappearing = true;
  engine::Sequence sequence = engine::Tweens::Sequence();
  sequence.SetId(InstanceID()).SetTarget(this);
  // The growth runs from 0.2 to 0.8 s, while both pictures have faded out by 0.7 s, so its last
  // part is not seen.
  sequence.Insert(0.2f, engine::Tweens::Scale(TransformOf(loadingImage), kDisappearScale, 0.6f)
                            .SetEase(engine::Ease::InSine));
  sequence.Insert(0.2f, engine::Tweens::Scale(TransformOf(coloredLoadingImage), kDisappearScale, 0.6f)
                            .SetEase(engine::Ease::InSine));
  sequence.Insert(0.3f, engine::Tweens::Fade(coloredLoadingImage.get(), 0.0f, 0.25f));
  sequence.Insert(0.3f, engine::Tweens::Fade(loadingImage.get(), 0.0f, 0.4f));
  // Starts when the plain picture's fade ends, 0.3 + 0.4 = 0.7 s, and finishes at 0.9 s, which is
  // kDisappearTime.
  sequence.Insert(0.7f, engine::Tweens::Fade(backgroundImage.get(), 0.0f, 0.2f));
  // The rest of the panel (its label) goes with the background.
  if (canvasGroup) sequence.Insert(0.7f, engine::Tweens::Fade(canvasGroup.get(), 0.0f, 0.2f));
  sequence.InsertCallback(kDisappearTime, [this] { isDisappearing = false; });
}

}  // namespace RuzaduVaved::PanelSystem
