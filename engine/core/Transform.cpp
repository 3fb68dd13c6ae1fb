/*
 * Stores local poses and parent links and works out world poses on demand. Local setters write
 * their value and call MarkDirty, which flags the subtree; the next read through
 * localToWorldMatrix rebuilds what is stale, parents first. World setters convert through the
 * parent and then use the local ones. A clean transform therefore has clean ancestors, which lets
 * MarkDirty stop early. SetParent also keeps root lists, scene handles and active state in step
 * with the hierarchy.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneData.h"

namespace engine {

// Parent, children and cached matrices are not copied: the copy starts unattached and dirty, so
// its world pose is worked out on first read.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

// The engine frees a whole tree at once, so a transform never unlinks itself here.
Transform::~Transform() = default;

void Transform::MarkDirty() {
  // Set before the early return, so a watcher that cleared it sees a new change even while the
  // transform is still dirty.
  hasChanged_ = true;
  if (dirty_) return;
  dirty_ = true;
  OnTransformChanged();
  for (Transform* c : children_) c->MarkDirty();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
  if (dirty_) {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
      localToWorld_ = parent_->localToWorldMatrix() * local;
      worldRotation_ = (parent_->rotation() * localRotation_).normalized();
    } else {
      localToWorld_ = local;
      worldRotation_ = localRotation_;
    }
    dirty_ = false;
    inverseValid_ = false;
  }
  return localToWorld_;
}

const Matrix4x4& Transform::worldToLocalMatrix() const {
  // Must run before the flag is tested, since it clears inverseValid_ when it rebuilds the matrix.
  const Matrix4x4& toWorld = localToWorldMatrix();
  if (!inverseValid_) {
    worldToLocal_ = toWorld.inverse();
    inverseValid_ = true;
  }
  return worldToLocal_;
}

void Transform::SetLocalPosition(Vector3 v) {
  localPosition_ = v;
  dirty_ = false;  // force the walk so watchers hear it
  MarkDirty();
}

void Transform::SetLocalRotation(Quaternion q) {
  localRotation_ = q.normalized();
  dirty_ = false;
  MarkDirty();
}

void Transform::SetLocalScale(Vector3 v) {
  localScale_ = v;
  dirty_ = false;
  MarkDirty();
}

Vector3 Transform::position() const { return localToWorldMatrix().GetPosition(); }

void Transform::SetPosition(Vector3 v) {
  // The parent's scale counts too: under an unrotated parent at x = 10 with scale 2, world x = 14
  // is stored as 2.
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(v) : v);
}

Quaternion Transform::rotation() const {
  localToWorldMatrix();
  return worldRotation_;
}

void Transform::SetRotation(Quaternion q) {
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  SetRotation(q);
  SetPosition(p);
}

// Multiplies axis by axis and ignores rotation, so under a rotated parent with uneven scale the
// result is an approximation.
Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
  return s;
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }

Vector3 Transform::InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().MultiplyVector(v); }

void Transform::Translate(Vector3 translation, Space relativeTo) {
  if (relativeTo == Space::World) {
    SetPosition(position() + translation);
  } else {
    // TransformDirection applies rotation but not scale, so a step of 3 moves 3 world units
    // whatever the scale.
    SetPosition(position() + TransformDirection(translation));
  }
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
  Quaternion q = Quaternion::Euler(eulers);
  if (relativeTo == Space::Self) {
    SetLocalRotation(localRotation_ * q);
  } else {
    // The leading rotation() cancels its inverse, leaving q * rotation(), a turn about the world
    // axes.
    SetRotation(rotation() * (Quaternion::Inverse(rotation()) * q * rotation()));
  }
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
  if (relativeTo == Space::Self) {
    SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
  } else {
    SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
  }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
  Quaternion q = Quaternion::AngleAxis(angle, axis);
  // Position and rotation both turn by q. An offset of (2, 0, 0) turned 180 degrees about y lands
  // at (-2, 0, 0).
  Vector3 offset = position() - point;
  SetPosition(point + q * offset);
  SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
  Vector3 dir = worldPosition - position();
  // Closer than about 0.000001 units there is no usable direction, so the rotation stays.
  if (dir.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
  if (target) LookAt(target->position(), worldUp);
}

// ---------------------------------------------------------------- hierarchy

void Transform::DetachFromParent() {
  if (!parent_) return;
  std::erase(parent_->children_, this);
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && (parent == this || parent->IsChildOf(this))) return;  // would make a cycle
  GameObject* go = gameObject();
  Engine& e = Engine::current();
  Vector3 worldPos;
  Quaternion worldRot;
  Vector3 worldScale;
  // Read before the links change, because all three depend on parent_.
  if (worldPositionStays) {
    worldPos = position();
    worldRot = rotation();
    worldScale = lossyScale();
  }
  if (parent_) {
    DetachFromParent();
  } else if (SceneData* s = e.FindScene(go->sceneHandle_)) {
    std::erase(s->roots, go);
  }
  int sceneHandle = go->sceneHandle_;
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(this);
    sceneHandle = parent->gameObject()->sceneHandle_;
  } else {
    // A new root stays in the scene it was in; if that is gone, it goes where new objects go.
    SceneData* s = e.FindScene(sceneHandle);
    if (!s) s = e.scenes_.TargetForNewObjects();
    if (s) {
      s->roots.push_back(go);
      sceneHandle = s->handle;
    }
  }
  if (sceneHandle != go->sceneHandle_) e.MoveToScene(go, sceneHandle);
  dirty_ = false;
  MarkDirty();
  if (worldPositionStays) {
    if (parent_) {
      localRotation_ = (Quaternion::Inverse(parent_->rotation()) * worldRot).normalized();
      localPosition_ = parent_->InverseTransformPoint(worldPos);
      Vector3 ps = parent_->lossyScale();
      // Divides out the parent's scale: world 2 under a parent of 4 gives 0.5. A zero parent axis
      // gives 0 instead of dividing by zero.
      localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                     ps.z != 0 ? worldScale.z / ps.z : 0};
    } else {
      localRotation_ = worldRot;
      localPosition_ = worldPos;
      localScale_ = worldScale;
    }
    dirty_ = false;
    MarkDirty();
  }
  OnParentChanged();
  if (go->alive()) {
    // A root counts as having an active parent. The engine is called only if the state changes, as
    // when an active object moves under an inactive one.
    bool parentActive = parent_ ? parent_->gameObject()->activeInHierarchy() : true;
    if ((parentActive && go->activeSelf()) != go->activeInHierarchy()) e.OnActiveInHierarchyChanged(go, parentActive);
  }
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
  return children_[index];
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
  }
  if (SceneData* s = Engine::current().FindScene(gameObject()->sceneHandle_)) {
    auto it = std::find(s->roots.begin(), s->roots.end(), gameObject());
    return it == s->roots.end() ? 0 : static_cast<int>(it - s->roots.begin());
  }
  return 0;
}

template <class T>
static void MoveInList(std::vector<T*>& list, T* item, int index) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return;
  list.erase(it);
  // The index counts positions after the removal: moving A to 2 in A, B, C gives B, C, A. Larger
  // values mean the end, which SetAsLastSibling relies on.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, item);
}

void Transform::SetSiblingIndex(int index) {
  if (parent_) {
    MoveInList(parent_->children_, this, index);
  } else if (SceneData* s = Engine::current().FindScene(gameObject()->sceneHandle_)) {
    MoveInList(s->roots, gameObject(), index);
  }
  // Sibling order doesn't affect the pose, so nothing is marked dirty and children aren't told.
  OnTransformChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  // Takes the first living match at each level and doesn't go back: if the first "a" has no "b",
  // "a/b" gives null even when a second "a" has one. An empty path gives null.
  while (!path.empty() && at) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_) {
      if (c->gameObject()->alive() && c->gameObject()->name() == part) {
        next = c;
        break;
      }
    }
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return at == this ? nullptr : const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform* parent) const {
  // Starts at this transform, so it counts as a child of itself.
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == parent) return true;
  }
  return false;
}

void Transform::DetachChildren() {
  // Copied because SetParent erases each child from children_ during the loop.
  std::vector<Transform*> kids = children_;
  for (Transform* c : kids) c->SetParent(nullptr, true);
}

}  // namespace engine
