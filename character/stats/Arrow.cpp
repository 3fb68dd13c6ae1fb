/*
 * Shows and hides an arrow image by tweening its scale between 0 and 1, with its object switched
 * off while hidden. Start, Appear and Disappear each kill the tweens already on that transform, so
 * only the newest one drives the scale.
 */
#include "character/stats/Arrow.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace RuzaduVaved {

void Arrow::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  skin = map.Remap(skin.get());
}

void Arrow::Start() {
  if (!skin) return;
  engine::Tweens::Kill(skin->transform());
  skin->transform()->SetLocalScale(engine::Vector3::zero());
  skin->gameObject()->SetActive(false);
}

engine::Tween Arrow::Appear(float duration, engine::Ease ease) {
  if (!skin) return {};
  skin->gameObject()->SetActive(true);
  engine::Tweens::Kill(skin->transform());
  return engine::Tweens::Scale(skin->transform(), 1.0f, duration).SetEase(ease);
}

engine::Tween Arrow::Disappear(float duration, engine::Ease ease) {
  if (!skin) return {};
  engine::Tweens::Kill(skin->transform());
  engine::Ref<engine::Image> image = skin;
  // The callback captures the image reference, not the arrow, and tests it again because the image
  // may be gone when the tween ends.
  return engine::Tweens::Scale(skin->transform(), 0.0f, duration).SetEase(ease).OnComplete([image] {
    if (image) image->gameObject()->SetActive(false);
  });
}

}  // namespace RuzaduVaved
