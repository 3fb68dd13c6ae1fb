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

bool Usable(const UIBehaviour* b) { return b->alive() && b->isActiveAndEnabled(); }

bool HasLayoutGroup(const RectTransform* rt) {
  for (UIBehaviour* b : rt->behaviours()) {
    if (Usable(b) && dynamic_cast<ILayoutGroup*>(b)) return true;
  }
  return false;
}

bool HasController(const RectTransform* rt) {
  for (UIBehaviour* b : rt->behaviours()) {
    if (Usable(b) && dynamic_cast<ILayoutController*>(b)) return true;
  }
  return false;
}

template <class Fn>
void PerformCalculation(RectTransform* rect, Fn&& action) {
  if (!rect || !rect->gameObject()->activeInHierarchy()) return;
  std::vector<ILayoutElement*> elements;
  bool group = false;
  for (UIBehaviour* b : rect->behaviours()) {
    if (!Usable(b)) continue;
    if (auto* e = dynamic_cast<ILayoutElement*>(b)) elements.push_back(e);
    if (dynamic_cast<ILayoutGroup*>(b)) group = true;
  }
  // Without elements or a group here, whatever lies below is a layout root of its own.
  if (elements.empty() && !group) return;
  for (Transform* child : rect->children()) PerformCalculation(dynamic_cast<RectTransform*>(child), action);
  for (ILayoutElement* e : elements) action(*e);
}

template <class Fn>
void PerformControl(RectTransform* rect, Fn&& action) {
  if (!rect || !rect->gameObject()->activeInHierarchy()) return;
  std::vector<UIBehaviour*> controllers;
  for (UIBehaviour* b : rect->behaviours()) {
    if (Usable(b) && dynamic_cast<ILayoutController*>(b)) controllers.push_back(b);
  }
  if (controllers.empty()) return;
  // Self controllers size this rectangle before groups place its children in it.
  for (UIBehaviour* b : controllers) {
    if (auto* c = dynamic_cast<ILayoutSelfController*>(b)) action(*c);
  }
  for (UIBehaviour* b : controllers) {
    if (dynamic_cast<ILayoutSelfController*>(b)) continue;
    action(*dynamic_cast<ILayoutController*>(b));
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
