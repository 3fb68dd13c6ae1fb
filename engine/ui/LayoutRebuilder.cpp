#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/ILayoutGroup.h"
#include "engine/ui/ILayoutSelfController.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UiModule.h"

namespace engine {

namespace {

bool HasLayoutGroup(const RectTransform* rt) {
  for (UIBehaviour* b : rt->behaviours()) {
    if (b->isLayoutGroup() && b->usable()) return true;
  }
  return false;
}

bool HasController(const RectTransform* rt) {
  for (UIBehaviour* b : rt->behaviours()) {
    if (b->asLayoutController() && b->usable()) return true;
  }
  return false;
}

template <class Fn>
void PerformCalculation(RectTransform* rect, Fn&& action) {
  if (!rect || !rect->gameObject()->activeInHierarchy()) return;
  bool any = false;
  for (UIBehaviour* b : rect->behaviours()) {
    if ((b->asLayoutElement() || b->isLayoutGroup()) && b->usable()) any = true;
  }
  // Without elements or a group here, whatever lies below is a layout root of its own.
  if (!any) return;
  for (Transform* child : rect->children()) PerformCalculation(dynamic_cast<RectTransform*>(child), action);
  // By index: a calculation that adds a component cannot invalidate the walk.
  const auto& list = rect->behaviours();
  for (std::size_t i = 0; i < list.size(); ++i) {
    UIBehaviour* b = list[i];
    if (ILayoutElement* e = b->asLayoutElement(); e && b->usable()) action(*e);
  }
}

template <class Fn>
void PerformControl(RectTransform* rect, Fn&& action) {
  if (!rect || !rect->gameObject()->activeInHierarchy()) return;
  if (!HasController(rect)) return;
  // Self controllers size this rectangle before groups place its children in it. By index, up
  // to the controllers there were at first: one that adds a component cannot upset the walk.
  const auto& list = rect->behaviours();
  const std::size_t count = list.size();
  for (int self = 1; self >= 0; --self) {
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
      UIBehaviour* b = list[i];
      if (b->asLayoutController() && b->usable() && b->isLayoutSelfController() == (self == 1)) {
        action(*b->asLayoutController());
      }
    }
  }
  for (Transform* child : rect->children()) PerformControl(dynamic_cast<RectTransform*>(child), action);
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
  if (!rect || !rect->alive() || !rect->gameObject()->activeInHierarchy()) return;
  UiModule* m = UiModule::Current();
  if (!m || m->rebuildingLayout()) return;
  RectTransform* root = rect;
  for (RectTransform* p = rect->parentRectTransform(); p && HasLayoutGroup(p); p = p->parentRectTransform()) root = p;
  if (root == rect && !HasController(rect)) return;
  m->QueueLayoutRebuild(root);
}

void LayoutRebuilder::Rebuild(RectTransform* root) {
  if (!root || !root->alive()) return;
  UiModule& m = UiModule::Get();
  bool was = m.rebuildingLayout();
  m.SetRebuildingLayout(true);
  PerformCalculation(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
  PerformControl(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
  PerformCalculation(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
  PerformControl(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
  m.SetRebuildingLayout(was);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) { Rebuild(rect); }

}  // namespace engine
