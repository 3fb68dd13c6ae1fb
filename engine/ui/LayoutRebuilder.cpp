#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutQueue.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UiModule.h"

namespace engine {

bool LayoutRebuilder::HasLayoutGroup(const RectTransform* rt) {
  for (UIBehaviour* b : rt->behaviours()) {
    if (b->isLayoutGroup() && b->usable()) return true;
  }
  return false;
}

bool LayoutRebuilder::CalculatesLayout(const RectTransform* rt) {
  if (!rt || !rt->gameObject()->activeInHierarchy()) return false;
  for (UIBehaviour* b : rt->behaviours()) {
    if ((b->asLayoutElement() || b->isLayoutGroup()) && b->usable()) return true;
  }
  return false;
}

bool LayoutRebuilder::ControlsLayout(const RectTransform* rt) {
  if (!rt || !rt->gameObject()->activeInHierarchy()) return false;
  for (UIBehaviour* b : rt->behaviours()) {
    if (b->asLayoutController() && b->usable()) return true;
  }
  return false;
}

void LayoutRebuilder::CalculateElement(RectTransform* rect, int axis) {
  // By index: a calculation that adds a component cannot invalidate the walk.
  const auto& list = rect->behaviours();
  for (std::size_t i = 0; i < list.size(); ++i) {
    UIBehaviour* b = list[i];
    ILayoutElement* e = b->asLayoutElement();
    if (!e || !b->usable()) continue;
    if (axis == 0) {
      e->CalculateLayoutInputHorizontal();
    } else {
      e->CalculateLayoutInputVertical();
    }
  }
}

void LayoutRebuilder::ControlElement(RectTransform* rect, int axis) {
  // Self controllers size this rectangle before groups place its children in it. By index, up
  // to the controllers there were at first: one that adds a component cannot upset the walk.
  const auto& list = rect->behaviours();
  const std::size_t count = list.size();
  for (int self = 1; self >= 0; --self) {
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
      UIBehaviour* b = list[i];
      ILayoutController* c = b->asLayoutController();
      if (!c || !b->usable() || b->isLayoutSelfController() != (self == 1)) continue;
      if (axis == 0) {
        c->SetLayoutHorizontal();
      } else {
        c->SetLayoutVertical();
      }
    }
  }
}

namespace {

void PerformCalculation(RectTransform* rect, int axis, const RectTransform* root) {
  // Without elements or a group here, whatever lies below is a layout root of its own.
  if (!LayoutRebuilder::CalculatesLayout(rect)) return;
  for (Transform* child : rect->children()) PerformCalculation(dynamic_cast<RectTransform*>(child), axis, root);
  LayoutRebuilder::CalculateElement(rect, axis);
  // The group above read this element now (the root's own parent did not); remembering it all
  // would cost a whole rebuild half as much again.
  if (rect != root) LayoutQueue::Forget(rect, axis);
}

void PerformControl(RectTransform* rect, int axis) {
  if (!LayoutRebuilder::ControlsLayout(rect)) return;
  LayoutRebuilder::ControlElement(rect, axis);
  for (Transform* child : rect->children()) PerformControl(dynamic_cast<RectTransform*>(child), axis);
}

// Whether the controlling walk from `root` reaches `rect`.
bool ControlReaches(const RectTransform* root, const RectTransform* rect) {
  const RectTransform* t = rect;
  for (; t && t != root; t = t->parentRectTransform()) {
    if (!LayoutRebuilder::ControlsLayout(t)) return false;
  }
  return t == root && LayoutRebuilder::ControlsLayout(root);
}

}  // namespace

namespace {

void Mark(RectTransform* rect, bool placed) {
  if (!rect || !rect->alive() || !rect->gameObject()->activeInHierarchy()) return;
  UiModule* m = UiModule::Current();
  if (!m || m->rebuildingLayout()) return;
  RectTransform* parent = rect->parentRectTransform();
  bool inGroup = parent && LayoutRebuilder::HasLayoutGroup(parent);
  if (!inGroup && !LayoutRebuilder::ControlsLayout(rect)) return;
  m->QueueLayoutRebuild(rect, placed && inGroup);
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) { Mark(rect, false); }
void LayoutRebuilder::MarkPlacedForRebuild(RectTransform* rect) { Mark(rect, true); }

void LayoutRebuilder::Rebuild(RectTransform* root) {
  if (!root || !root->alive()) return;
  UiModule& m = UiModule::Get();
  bool was = m.rebuildingLayout();
  m.SetRebuildingLayout(true);
  // What the rebuild resizes, after what an update or rebuild around it recorded (which goes on
  // with it); kept between rebuilds, as a rebuild must allocate nothing.
  static std::vector<RectTransform*> kept;
  std::vector<RectTransform*>* outer = LayoutQueue::Record(nullptr);
  std::vector<RectTransform*>& resized = outer ? *outer : kept;
  if (!outer) kept.clear();
  const std::size_t from = resized.size();
  LayoutQueue::Record(&resized);
  for (int axis = 0; axis < 2; ++axis) {
    PerformCalculation(root, axis, root);
    PerformControl(root, axis);
  }
  LayoutQueue::Record(outer);
  m.SetRebuildingLayout(was);
  // A layout of its own that the rebuild resized past its walks lays out at the next update, as
  // its mark would have had it not waited for the rebuild to end.
  for (std::size_t i = from; i < resized.size(); ++i) {
    RectTransform* x = resized[i];
    if (x->alive() && ControlsLayout(x) && !ControlReaches(root, x)) m.QueueLayoutRebuild(x);
  }
  if (!outer) kept.clear();
  // A root inside a group: the group has not seen what the rebuild did to the root's sizes.
  if (RectTransform* parent = root->parentRectTransform(); parent && HasLayoutGroup(parent)) {
    m.QueueLayoutRebuild(root);
  }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) { Rebuild(rect); }

}  // namespace engine
