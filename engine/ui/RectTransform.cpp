/*
 * Keeps an element's rectangle and anchor reference point derived from its parent's rectangle,
 * worked out on first need by EnsureValid, which validates the parents first. Once valid, the
 * anchored position is the local position minus the reference point, so code that moves that point
 * must read the anchored position before and restore it after with PlaceAt. Modify does this for
 * property changes and ParentRectChanged for the children of a resized element; both call
 * DimensionsChanged, which carries the change down the tree. Reparenting goes through
 * OnParentChanged, which compares against the last synced local position.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutQueue.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UiModule.h"

namespace engine {

// The copy takes only the settings and the source's anchored position; the derived rectangle,
// component slots and layout marks start afresh.
RectTransform::RectTransform(const RectTransform& other)
    : Transform(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      sizeDelta_(other.sizeDelta_),
      pendingAnchored_(other.anchoredPosition()),
      hasPending_(true) {}

RectTransform* RectTransform::parentRectTransform() const { return dynamic_cast<RectTransform*>(parent()); }

Rect RectTransform::ParentRect() const {
  if (auto* p = parentRectTransform()) {
    p->EnsureValid();
    return p->rect_;
  }
  return Rect();
}

void RectTransform::Recompute(const Rect& pr) const {
  Vector2 psize = pr.size();
  Vector2 pmin = pr.position();
  Vector2 size = psize * (anchorMax_ - anchorMin_) + sizeDelta_;
  // On x, a parent starting at -100 and 200 wide, anchors 0 and 1, pivot 0.5 and size delta -20
  // give width 180, reference point 0 and a rectangle from -90 to 90.
  anchorRef_ = pmin + psize * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
  rect_ = Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

void RectTransform::EnsureValid() const {
  if (valid_) return;
  Recompute(ParentRect());
  valid_ = true;
  knownParent_ = parent();
  auto* self = const_cast<RectTransform*>(this);
  // A copied element can be placed only now, as its reference point depends on the parent.
  if (hasPending_) {
    self->hasPending_ = false;
    self->PlaceAt(pendingAnchored_);
  }
  Vector3 lp = localPosition();
  syncedLocal_ = {lp.x, lp.y};
  // Children placed while this was a plain transform measured from a zero rectangle.
  for (Transform* c : children()) {
    if (auto* rc = dynamic_cast<RectTransform*>(c)) rc->valid_ = false;
  }
}

// Measures the children against the rectangle as it still is. A child without a pending position
// that was first validated after the change would read its anchored position from the new
// reference point, and so would not be moved.
void RectTransform::PrepareChildren() const {
  for (Transform* c : children()) {
    if (auto* rc = dynamic_cast<RectTransform*>(c)) rc->EnsureValid();
  }
}

void RectTransform::PlaceAt(Vector2 anchored) {
  Vector2 target = anchorRef_ + anchored;
  Vector3 lp = localPosition();
  if (lp.x != target.x || lp.y != target.y) SetLocalPosition({target.x, target.y, lp.z});
  syncedLocal_ = target;
}

template <class Fn>
void RectTransform::Modify(Fn&& change) {
  EnsureValid();
  PrepareChildren();
  // Read before the change, because Recompute moves the reference point it is measured from.
  Vector2 anchored = anchoredPosition();
  Rect old = rect_;
  change();
  Recompute(ParentRect());
  PlaceAt(anchored);
  if (rect_ != old) DimensionsChanged();
  PlacedByHand();
}

void RectTransform::PlacedByHand() {
  // Only a group above or this element's own layout components read its rectangle.
  if (behaviours_.empty()) {
    RectTransform* p = parentRectTransform();
    if (!p || p->behaviours_.empty()) return;
  }
  LayoutRebuilder::MarkPlacedForRebuild(this);
}

void RectTransform::ParentRectChanged() {
  EnsureValid();
  PrepareChildren();
  Vector2 anchored = anchoredPosition();
  Rect old = rect_;
  Recompute(ParentRect());
  PlaceAt(anchored);
  // With both anchors at one point the size does not depend on the parent, so the rectangle stays
  // equal: the element is moved but its children are not visited.
  if (rect_ != old) DimensionsChanged();
}

void RectTransform::DimensionsChanged() {
  LayoutQueue::NoteResized(this);
  if (!behaviours_.empty()) {
    // A copy, as a handler may add or remove components; on the stack for the usual few.
    constexpr std::size_t kFew = 8;
    UIBehaviour* few[kFew];
    std::vector<UIBehaviour*> many;
    std::size_t n = behaviours_.size();
    UIBehaviour* const* list = few;
    if (n <= kFew) {
      std::copy(behaviours_.begin(), behaviours_.end(), few);
    } else {
      many = behaviours_;
      list = many.data();
    }
    for (std::size_t i = 0; i < n; ++i) {
      // An earlier handler may have ended this one, and the copy would still list it.
      if (list[i]->alive()) list[i]->OnRectTransformDimensionsChange();
    }
  }
  for (Transform* c : children()) {
    if (auto* rc = dynamic_cast<RectTransform*>(c)) rc->ParentRectChanged();
  }
}

void RectTransform::OnTransformChanged() {
  // Under a new parent the old value must stay, as OnParentChanged compares against it to tell how
  // the move was made.
  if (valid_ && parent() == knownParent_) {
    Vector3 lp = localPosition();
    syncedLocal_ = {lp.x, lp.y};
  }
  // A sibling move calls this on the moved transform only; an index that no longer matches
  // means the drawing order changed.
  if (const Transform* p = parent()) {
    const auto& kids = p->children();
    if (siblingHint_ < 0 || siblingHint_ >= static_cast<int>(kids.size()) || kids[siblingHint_] != this) {
      int index = GetSiblingIndex();
      // A hint of -1 means not yet looked up, so the first look records the index without a
      // notice.
      if (siblingHint_ >= 0) UiModule::NotifyStructureChanged();
      siblingHint_ = index;
    }
  }
}

void RectTransform::OnParentChanged() {
  siblingHint_ = -1;
  UiModule::NotifyStructureChanged();
  // knownParent_ still names the old parent here, so both the old and the new one hear of the
  // change.
  for (const Transform* p : {knownParent_, static_cast<const Transform*>(parent())}) {
    auto* prt = dynamic_cast<const RectTransform*>(p);
    if (!prt) continue;
    auto list = prt->behaviours_;
    for (UIBehaviour* b : list) {
      if (b->alive()) b->OnTransformChildrenChanged();
    }
  }
  if (!valid_) {
    EnsureValid();
  } else {
    Vector3 lp = localPosition();
    // The local position kept means the parent changed without keeping the world position:
    // then the element keeps its anchored position in the new parent.
    bool keptLocal = lp.x == syncedLocal_.x && lp.y == syncedLocal_.y;
    Vector2 anchored = keptLocal ? syncedLocal_ - anchorRef_ : Vector2(lp.x, lp.y) - anchorRef_;
    PrepareChildren();
    Rect old = rect_;
    knownParent_ = parent();
    Recompute(ParentRect());
    // With a synced local x of 30, an old reference at 0 and a new one at -100, a kept local
    // position becomes -70, while a kept world position leaves the new local one as it is.
    if (keptLocal) {
      PlaceAt(anchored);
    } else {
      syncedLocal_ = {lp.x, lp.y};
    }
    if (rect_ != old) DimensionsChanged();
  }
  NotifyHierarchyChanged();
}

void RectTransform::NotifyHierarchyChanged() {
  {
    auto list = behaviours_;
    for (UIBehaviour* b : list) {
      if (b->alive()) b->OnTransformParentChanged();
    }
  }
  // Every element below hears that its canvases may have changed.
  std::vector<const Transform*> stack{this};
  while (!stack.empty()) {
    const Transform* t = stack.back();
    stack.pop_back();
    if (auto* rt = dynamic_cast<const RectTransform*>(t)) {
      auto list = rt->behaviours_;
      for (UIBehaviour* b : list) {
        if (b->alive()) b->OnCanvasHierarchyChanged();
      }
    }
    for (Transform* c : t->children()) stack.push_back(c);
  }
}

// ---------------------------------------------------------------- properties

Vector2 RectTransform::anchoredPosition() const {
  // A pending copy answers without needing its parent, so a copy of a copy gets the right position
  // too.
  if (!valid_ && hasPending_) return pendingAnchored_;
  EnsureValid();
  Vector3 lp = localPosition();
  return Vector2(lp.x, lp.y) - anchorRef_;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
  // Settles a pending position first, which would otherwise replace this value later.
  EnsureValid();
  PlaceAt(value);
}

Vector3 RectTransform::anchoredPosition3D() const {
  Vector2 a = anchoredPosition();
  return {a.x, a.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
  EnsureValid();
  Vector2 target = anchorRef_ + Vector2(value.x, value.y);
  SetLocalPosition({target.x, target.y, value.z});
  syncedLocal_ = target;
}

void RectTransform::SetAnchorMin(Vector2 value) {
  if (value == anchorMin_ && valid_) return;
  Modify([&] { anchorMin_ = value; });
}

void RectTransform::SetAnchorMax(Vector2 value) {
  if (value == anchorMax_ && valid_) return;
  Modify([&] { anchorMax_ = value; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  if (valid_ && min.x == anchorMin_.x && min.y == anchorMin_.y && max.x == anchorMax_.x && max.y == anchorMax_.y) return;
  // One change for both anchors, so that handlers and children hear of it once.
  Modify([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}

void RectTransform::SetPivot(Vector2 value) {
  if (value == pivot_ && valid_) return;
  Modify([&] { pivot_ = value; });
}

void RectTransform::SetSizeDelta(Vector2 value) {
  if (value.x == sizeDelta_.x && value.y == sizeDelta_.y && valid_) return;
  Modify([&] { sizeDelta_ = value; });
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 value) {
  Vector2 offset = value - offsetMin();
  // With anchored x 10, size delta 100 and pivot 0.5, moving the minimum from -40 to -20 gives
  // anchored 20 and size delta 80, so the maximum stays at 60.
  Vector2 anchored = anchoredPosition() + Vector2::Scale(offset, Vector2::one() - pivot_);
  Modify([&] { sizeDelta_ -= offset; });
  // Modify puts the old anchored position back, so the new one is set after it.
  PlaceAt(anchored);
}

void RectTransform::SetOffsetMax(Vector2 value) {
  Vector2 offset = value - offsetMax();
  Vector2 anchored = anchoredPosition() + Vector2::Scale(offset, pivot_);
  Modify([&] { sizeDelta_ += offset; });
  PlaceAt(anchored);
}

Rect RectTransform::rect() const {
  EnsureValid();
  return rect_;
}

void RectTransform::GetLocalCorners(Vector3 (&corners)[4]) const {
  Rect r = rect();
  corners[0] = {r.xMin(), r.yMin(), 0};
  corners[1] = {r.xMin(), r.yMax(), 0};
  corners[2] = {r.xMax(), r.yMax(), 0};
  corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
  GetLocalCorners(corners);
  // Taken after the corners, as reading the rectangle may first place a pending copy and so move
  // the element.
  const Matrix4x4& m = localToWorldMatrix();
  for (auto& c : corners) c = m.MultiplyPoint3x4(c);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  EnsureValid();
  Rect pr = ParentRect();
  Vector2 delta = sizeDelta_;
  // In a parent 200 wide with anchors 0.25 and 0.75, a size of 150 needs a delta of 50.
  delta[i] = size - pr.size()[i] * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool end = edge == Edge::Top || edge == Edge::Right;
  float anchor = end ? 1.0f : 0.0f;
  Vector2 anchored = anchoredPosition();
  // For the right edge, inset 10, size 50 and pivot 0.5 give -35, which puts the element's right
  // side at -10 from the parent's.
  anchored[axis] = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
  Modify([&] {
    anchorMin_[axis] = anchor;
    anchorMax_[axis] = anchor;
    sizeDelta_[axis] = size;
  });
  PlaceAt(anchored);
}

void RectTransform::FillParent() {
  Modify([&] {
    anchorMin_ = Vector2::zero();
    anchorMax_ = Vector2::one();
    sizeDelta_ = Vector2::zero();
  });
  PlaceAt(Vector2::zero());
}

}  // namespace engine
