/*
 * Moves transforms by world position and walks their hierarchy for names, layers and canvases. The
 * single-axis setters read the current position, replace the named axes and write the whole vector
 * back, so successive calls build on each other. The hierarchy helpers that check for null treat
 * it as nothing to do or an empty result, but the position setters expect a valid transform.
 */
#include "core/utilities/TransformExtensions.h"

#include "core/utilities/SceneObjectExtensions.h"
#include "core/utilities/Vector3Extensions.h"
#include "engine/ui/Canvas.h"

namespace RuzaduVaved {

using engine::Transform;
using engine::Vector3;

void TransformExtensions::SetX(Transform* t, float x) {
  Vector3 p = t->position();
  t->SetPosition({x, p.y, p.z});
}

void TransformExtensions::SetY(Transform* t, float y) {
  Vector3 p = t->position();
  t->SetPosition({p.x, y, p.z});
}

void TransformExtensions::SetZ(Transform* t, float z) {
  Vector3 p = t->position();
  t->SetPosition({p.x, p.y, z});
}

void TransformExtensions::SetXY(Transform* t, float x, float y) { t->SetPosition({x, y, t->position().z}); }

void TransformExtensions::SetXZ(Transform* t, float x, float z) { t->SetPosition({x, t->position().y, z}); }

void TransformExtensions::AddToPosition(Transform* t, Vector3 v) { t->SetPosition(t->position() + v); }

void TransformExtensions::ResetTransformation(Transform* t) {
  // Position is reset in world space but rotation and scale in local space, so a rotated or scaled
  // parent still shows in the result.
  t->SetPosition(Vector3::zero());
  t->SetLocalRotation(engine::Quaternion::identity());
  t->SetLocalScale(Vector3::one());
}

void TransformExtensions::CenterOnChildren(Transform* parent) {
  // Leaving early without children also keeps the mean below from dividing by zero.
  if (!parent || parent->childCount() == 0) return;
  // The list is held in a local copy, since detaching and reattaching changes the parent's own
  // children while the loops run.
  std::vector<Transform*> children = parent->children();
  Vector3 sum;
  for (Transform* child : children) sum += child->position();
  Vector3 centre = sum / static_cast<float>(children.size());
  // The children must be detached before the parent moves, or they would be carried along with it.
  // Children at x = 2 and x = 6 put the parent at 4 and stay where they are; attaching them again
  // in list order restores their order.
  for (Transform* child : children) child->SetParent(nullptr, true);
  parent->SetPosition(centre);
  for (Transform* child : children) child->SetParent(parent, true);
}

std::string TransformExtensions::GetLongName(const Transform* t) {
  std::vector<const Transform*> path;
  // The walk goes upward from the object, so the path is collected first and then read backwards
  // to put the root in front.
  for (; t; t = t->parent()) path.push_back(t);
  std::string name;
  for (auto it = path.rbegin(); it != path.rend(); ++it) name += "/" + (*it)->gameObject()->name();
  return name;
}

std::vector<Transform*> TransformExtensions::GetChildren(const Transform* t) {
  return t ? t->children() : std::vector<Transform*>{};
}

void TransformExtensions::SetLayer(Transform* root, int layer) {
  if (!root) return;
  // An explicit stack replaces recursion, so a deep hierarchy cannot exhaust the call stack; the
  // visiting order does not matter because each object gets the same layer.
  std::vector<Transform*> stack{root};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    t->gameObject()->SetLayer(layer);
    for (Transform* child : t->children()) stack.push_back(child);
  }
}

bool TransformExtensions::IsTemplate(const Transform* t) { return t && SceneObjectExtensions::IsTemplate(t->gameObject()); }

bool TransformExtensions::IsVisibleToCamera(const Transform* t, const engine::Camera* camera) {
  return t && Vector3Extensions::IsVisibleToCamera(t->position(), camera);
}

Vector3 TransformExtensions::GetRootCanvasPosition(const Transform* t) {
  // A null t leaves the canvas null as well, so the one check below covers both cases before t is
  // used.
  const engine::Canvas* canvas = t ? t->GetComponentInParent<engine::Canvas>() : nullptr;
  if (!canvas) return Vector3::zero();
  // The nearest canvas may be nested in another, so the conversion goes through its root canvas.
  return canvas->rootCanvas()->transform()->InverseTransformPoint(t->position());
}

}  // namespace RuzaduVaved
