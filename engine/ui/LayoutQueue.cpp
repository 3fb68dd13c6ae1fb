/*
 * Lays out again only the elements that queued changes reach. Add collects them in pending_, and
 * Update takes them through four passes in a fixed order: calculate, then set, horizontally, and
 * the same vertically. Calculating runs from the deepest element up and leaves in done_ what the
 * setting pass then walks from the top down. Rectangles resized there can join the same pass and,
 * horizontally, next_, which feeds the vertical calculation. The passes share one heap, so each
 * must drain it before the next fills it.
 */
#include "engine/ui/LayoutQueue.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

std::vector<RectTransform*>* LayoutQueue::recording_ = nullptr;
// Shared by all queues, because the marks compared with it live on the elements.
std::uint32_t LayoutQueue::epoch_ = 0;

namespace {

bool Active(const RectTransform* rt) { return rt->gameObject()->activeInHierarchy(); }

int Depth(const Transform* t) {
  int d = 0;
  for (; t; t = t->parent()) ++d;
  return d;
}

// The heap functions keep the greatest entry in front, so comparing depths with less brings out
// the deepest first, and the reverse below the shallowest.
bool Deeper(const auto& a, const auto& b) { return a.depth < b.depth; }
bool Shallower(const auto& a, const auto& b) { return a.depth > b.depth; }

}  // namespace

void LayoutQueue::Add(RectTransform* rect, bool placed) {
  // Set before the early return, so an element already queued by a plain change still counts as
  // placed.
  if (placed) rect->layoutMemo_.placed = true;
  if (rect->layoutMemo_.queued) return;
  rect->layoutMemo_.queued = true;
  pending_.emplace_back(rect);
}

bool LayoutQueue::ReadsChildTransforms(const RectTransform* rect, int axis) {
  if (!rect) return false;
  for (UIBehaviour* b : rect->behaviours()) {
    if (!b->isLayoutGroup() || !b->usable()) continue;
    auto* group = dynamic_cast<LayoutGroup*>(b);
    if (group && group->ReadsChildTransforms(axis)) return true;
  }
  return false;
}

void LayoutQueue::Forget(RectTransform* rect, int axis) { rect->layoutMemo_.known[axis] = false; }

bool LayoutQueue::Remember(RectTransform* rect, int axis, bool transform) {
  float v[6];
  LayoutUtility::GetSizes(rect, axis, v[0], v[1], v[2]);
  v[3] = transform ? rect->sizeDelta()[axis] : 0.0f;
  v[4] = transform ? rect->localScale()[axis] : 0.0f;
  v[5] = LayoutUtility::IgnoresLayout(rect) ? 1.0f : 0.0f;
  RectTransform::LayoutMemo& memo = rect->layoutMemo_;
  bool changed = !memo.known[axis];
  for (int i = 0; i < 6; ++i) {
    // No early exit, as all six values must be stored for the next comparison. A preferred size
    // going from 40 to 50 counts as a change.
    if (memo.values[axis][i] != v[i]) changed = true;
    memo.values[axis][i] = v[i];
  }
  memo.known[axis] = true;
  return changed;
}

void LayoutQueue::Push(Entry entry, Mark mark, bool deepestFirst) {
  RectTransform::LayoutMemo& memo = entry.rect->layoutMemo_;
  if (memo.marks[mark] == epoch_) {
    // The heap entry stays as it is and the element's record gathers the bits: 14 joined by 7
    // gives 15, which Pop reads from there.
    memo.reach[mark] |= entry.reach;
    return;
  }
  memo.marks[mark] = epoch_;
  memo.reach[mark] = entry.reach;
  heap_.push_back(entry);
  if (deepestFirst) {
    std::push_heap(heap_.begin(), heap_.end(), Deeper<Entry, Entry>);
  } else {
    std::push_heap(heap_.begin(), heap_.end(), Shallower<Entry, Entry>);
  }
}

LayoutQueue::Entry LayoutQueue::Pop(Mark mark, bool deepestFirst) {
  if (deepestFirst) {
    std::pop_heap(heap_.begin(), heap_.end(), Deeper<Entry, Entry>);
  } else {
    std::pop_heap(heap_.begin(), heap_.end(), Shallower<Entry, Entry>);
  }
  Entry e = heap_.back();
  heap_.pop_back();
  e.reach = e.rect->layoutMemo_.reach[mark];
  return e;
}

void LayoutQueue::Update() {
  if (pending_.empty()) return;
  // A new epoch makes the marks of the last update stale without visiting the elements. Zero, the
  // value before the first update, is skipped on wrapping.
  if (++epoch_ == 0) epoch_ = 1;
  // Elements added from here on go to pending_ and wait for the next call, while working_ stays
  // fixed under the loop.
  working_.swap(pending_);
  heap_.clear();
  for (const auto& ref : working_) {
    RectTransform* rt = ref.get();
    if (!rt) continue;
    rt->layoutMemo_.queued = false;
    bool placed = rt->layoutMemo_.placed;
    rt->layoutMemo_.placed = false;
    // Deactivated since it changed: the group over it, if active, has lost a child.
    RectTransform* at = rt;
    while (at && !Active(at)) at = at->parentRectTransform();
    if (!at || (at != rt && !LayoutRebuilder::HasLayoutGroup(at))) continue;
    std::uint8_t reach = kChanged | kUp | kControl | (LayoutRebuilder::CalculatesLayout(at) ? kCalculate : 0);
    if (placed && at == rt) reach |= kPlaced;
    Push({at, Depth(at), reach}, kCalcH, true);
  }
  working_.clear();
  // Vertically, what changed and what the horizontal pass resized calculate again (a group above
  // them only when their sizes changed).
  next_ = heap_;

  Calculate(0);
  // A group can be in done_ more than once; Push merges its entries.
  for (const Entry& e : done_) Push(e, kSetH, false);
  Control(0);
  for (const Entry& e : next_) Push(e, kCalcV, true);
  Calculate(1);
  for (const Entry& e : done_) Push(e, kSetV, false);
  Control(1);
  next_.clear();
  done_.clear();
}

void LayoutQueue::Calculate(int axis) {
  Mark mark = axis == 0 ? kCalcH : kCalcV;
  done_.clear();
  while (!heap_.empty()) {
    Entry e = Pop(mark, true);
    done_.push_back(e);
    if (!e.rect->alive()) continue;
    if (e.reach & kPlaced) {
      // Whatever its group reads of it, the group gives it its place and size again.
      RectTransform* parent = e.rect->parentRectTransform();
      if (parent && Active(parent) && LayoutRebuilder::HasLayoutGroup(parent)) {
        // Goes straight to done_, so this alone makes the parent set its layout without
        // calculating. Control passes kCalculate on to the children it resizes, which then
        // calculate vertically.
        done_.push_back({parent, e.depth - 1, kCalculate | kControl});
      }
    }
    if ((e.reach & kCalculate) && LayoutRebuilder::CalculatesLayout(e.rect)) {
      LayoutRebuilder::CalculateElement(e.rect, axis);
      // A changed group read all its children just now.
      if ((e.reach & kChanged) && LayoutRebuilder::HasLayoutGroup(e.rect)) {
        bool transforms = ReadsChildTransforms(e.rect, axis);
        for (Transform* child : e.rect->children()) {
          auto* rc = dynamic_cast<RectTransform*>(child);
          // The result is dropped: the group has just calculated with these values, so only a
          // later difference should make it calculate again.
          if (rc && Active(rc)) Remember(rc, axis, transforms);
        }
      }
    }
    if (!(e.reach & kUp)) continue;
    RectTransform* parent = e.rect->parentRectTransform();
    bool changed = Remember(e.rect, axis, ReadsChildTransforms(parent, axis));
    if (changed && parent && Active(parent) && LayoutRebuilder::HasLayoutGroup(parent)) {
      // The parent is shallower than everything popped so far, so it cannot have been taken yet
      // and calculates once, after its queued children.
      Push({parent, e.depth - 1, kCalculate | kUp | kControl}, mark, true);
    }
  }
}

void LayoutQueue::Control(int axis) {
  Mark mark = axis == 0 ? kSetH : kSetV;
  std::vector<RectTransform*>* was = Record(&resized_);
  while (!heap_.empty()) {
    Entry e = Pop(mark, false);
    if (!e.rect->alive() || !(e.reach & kControl) || !LayoutRebuilder::ControlsLayout(e.rect)) continue;
    resized_.clear();
    LayoutRebuilder::ControlElement(e.rect, axis);
    for (RectTransform* x : resized_) {
      if (x == e.rect) {
        // Its own fitter changed its width: its height may follow.
        if (axis == 0 && (e.reach & kCalculate)) next_.push_back(e);
        continue;
      }
      // Only what the walks down from this element would reach.
      bool control = true;
      bool calculate = (e.reach & kCalculate) != 0;
      int depth = e.depth;
      RectTransform* t = x;
      // Climbs from x to this element, and one rectangle on the way that takes no part, x
      // included, stops that walk. A grandchild of an element at depth 3 gets depth 5.
      for (; t && t != e.rect; t = t->parentRectTransform()) {
        ++depth;
        control = control && LayoutRebuilder::ControlsLayout(t);
        calculate = calculate && LayoutRebuilder::CalculatesLayout(t);
      }
      if (!t) continue;
      // A layout of its own, out of this element's walks, resized: it lays out at the next pass,
      // as if its mark had not waited for this layout to end.
      if (!control && LayoutRebuilder::ControlsLayout(x)) Add(x);
      std::uint8_t reach = (calculate ? kCalculate | kUp : 0) | (control ? kControl : 0);
      if (control) Push({x, depth, reach}, mark, false);
      if (axis == 0 && calculate) next_.push_back({x, depth, reach});
    }
  }
  resized_.clear();
  Record(was);
}

}  // namespace engine
