/*
 * Measures an object by the world boxes of its renderers and can scale it to fit a wanted box.
 * Both bounds queries share one walk over the renderers and differ only in whether disabled ones
 * count. Scaling rests on the visible box, so disabled renderers have no influence on the result.
 */
#include "core/utilities/SceneObjectExtensions.h"

#include <algorithm>
#include <limits>

#include "engine/render/Renderer.h"

namespace RuzaduVaved {

bool SceneObjectExtensions::IsTemplate(const engine::GameObject* go) { return go && go->scene().buildIndex() < 0; }

namespace {

engine::Bounds Enclose(const engine::GameObject* go, bool enabledOnly) {
  engine::Bounds box;
  if (!go) return box;
  // The first box replaces the default one instead of growing it, otherwise the origin would be
  // pulled into the result of an object far from it.
  bool first = true;
  for (const engine::Renderer* r : go->GetComponentsInChildren<engine::Renderer>()) {
    if (enabledOnly && !r->enabled()) continue;
    if (first) {
      box = r->bounds();
      first = false;
    } else {
      box.Encapsulate(r->bounds());
    }
  }
  return box;
}

}  // namespace

engine::Bounds SceneObjectExtensions::GetVisibleBounds(const engine::GameObject* go) { return Enclose(go, true); }

engine::Bounds SceneObjectExtensions::GetBounds(const engine::GameObject* go) { return Enclose(go, false); }

void SceneObjectExtensions::ScaleToBounds(engine::GameObject* go, const engine::Bounds& target) {
  if (!go) return;
  engine::Vector3 visible = GetVisibleBounds(go).size(), wanted = target.size();
  // A flat box (a sprite has no depth) has no ratio on that axis rather than an infinite one.
  float ratio = std::numeric_limits<float>::infinity();
  // A visible size of (2, 4, 0) and a target of (4, 4, 1) give ratios 2 and 1, with z skipped, so
  // the scale is multiplied by 1 and the proportions stay.
  for (int axis = 0; axis < 3; ++axis) {
    if (visible[axis] != 0.0f) ratio = std::min(ratio, wanted[axis] / visible[axis]);
  }
  if (ratio == std::numeric_limits<float>::infinity()) return;
  engine::Transform* t = go->transform();
  t->SetLocalScale(t->localScale() * ratio);
}

}  // namespace RuzaduVaved
