/*
 * Clamps a position to a box axis by axis, in world or local space, and writes it back only when
 * the clamp changed it. ApplyAll runs the constraints one after another, so a later one works on
 * the position an earlier one left.
 */
#include "engine/gestures/AxisConstraint.h"

#include "engine/core/GameObject.h"

namespace engine {

void AxisConstraint::OnCloned(const CloneMap& map) { relativeTo = map.Remap(relativeTo.get()); }

void AxisConstraint::Apply() {
  Transform* t = transform();
  const bool world = space == Space::World;
  Vector3 origin;
  if (Transform* r = relativeTo.get()) origin = world ? r->position() : r->localPosition();
  Vector3 p = world ? t->position() : t->localPosition();
  const Vector3 before = p;
  const bool axes[3] = {constrainX, constrainY, constrainZ};
  for (int i = 0; i < 3; ++i) {
    if (!axes[i]) continue;
    // Limits are offsets from the origin: min -2 and max 3 around an origin of 10 allow 8 to 13,
    // so 15 becomes 13.
    const float lo = min[i] + origin[i];
    const float hi = max[i] + origin[i];
    // Ordering the two limits lets min and max be given either way round.
    p[i] = Mathf::Clamp(p[i], Mathf::Min(lo, hi), Mathf::Max(lo, hi));
  }
  if (p.x == before.x && p.y == before.y && p.z == before.z) return;  // untouched: no change mark
  if (world) {
    t->SetPosition(p);
  } else {
    t->SetLocalPosition(p);
  }
}

void AxisConstraint::ApplyAll(GameObject* object) {
  if (!object) return;
  for (AxisConstraint* c : object->GetComponents<AxisConstraint>()) {
    if (c->isActiveAndEnabled()) c->Apply();
  }
}

}  // namespace engine
