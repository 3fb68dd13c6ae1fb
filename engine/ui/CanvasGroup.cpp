/*
 * Keeps the alpha and input settings of a UI branch and answers what a transform inherits from
 * them. The inherited queries walk from a transform up through its parents, reading groups through
 * the pointer that Awake stores on the RectTransform. Changes that affect input, enabling or
 * parenting go the other way: NotifyBranch tells the behaviours below.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// A disabled group counts as no group at all, so the upward walks pass over it, including its
// ignore-parents setting.
CanvasGroup* GroupOn(const Transform* t) {
  auto* rt = dynamic_cast<const RectTransform*>(t);
  CanvasGroup* g = rt ? rt->canvasGroup() : nullptr;
  return (g && g->alive() && g->isActiveAndEnabled()) ? g : nullptr;
}
}  // namespace

// Sends no notice to the branch, unlike the other setters; InheritedAlpha reads the value whenever
// it is asked.
void CanvasGroup::SetAlpha(float value) { alpha_ = Mathf::Clamp01(value); }

void CanvasGroup::SetInteractable(bool value) {
  if (interactable_ == value) return;
  interactable_ = value;
  NotifyBranch();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
  if (blocksRaycasts_ == value) return;
  blocksRaycasts_ = value;
  NotifyBranch();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
  if (ignoreParentGroups_ == value) return;
  ignoreParentGroups_ = value;
  NotifyBranch();
}

float CanvasGroup::InheritedAlpha(const Transform* t) {
  float a = 1.0f;
  for (; t; t = t->parent()) {
    if (CanvasGroup* g = GroupOn(t)) {
      a *= g->alpha_;
      // Tested after multiplying, so the group's own alpha still counts: 0.5 under a parent's 0.8
      // gives 0.4, but 0.5 if the inner group ignores its parents.
      if (g->ignoreParentGroups_) break;
    }
  }
  return a;
}

template <class Fn>
bool CanvasGroup::AllGroups(const Transform* t, Fn&& test) {
  for (; t; t = t->parent()) {
    if (CanvasGroup* g = GroupOn(t)) {
      if (!test(*g)) return false;
      if (g->ignoreParentGroups_) break;
    }
  }
  return true;
}

bool CanvasGroup::InheritedInteractable(const Transform* t) {
  return AllGroups(t, [](const CanvasGroup& g) { return g.interactable_; });
}

bool CanvasGroup::InheritedBlocksRaycasts(const Transform* t) {
  return AllGroups(t, [](const CanvasGroup& g) { return g.blocksRaycasts_; });
}

void CanvasGroup::Awake() {
  UIBehaviour::Awake();
  if (RectTransform* rt = rectTransform()) rt->group_ = this;
}

void CanvasGroup::OnDestroy() {
  // Clears the pointer only if it is still this group's, so a group that took the slot later stays
  // registered.
  if (auto* rt = dynamic_cast<RectTransform*>(transform()); rt && rt->group_ == this) rt->group_ = nullptr;
  UIBehaviour::OnDestroy();
}

void CanvasGroup::OnEnable() { NotifyBranch(); }
void CanvasGroup::OnDisable() { NotifyBranch(); }
void CanvasGroup::OnTransformParentChanged() { NotifyBranch(); }

void CanvasGroup::NotifyBranch() {
  if (!gameObject() || !gameObject()->activeInHierarchy()) return;
  std::vector<const Transform*> stack{transform()};
  while (!stack.empty()) {
    const Transform* t = stack.back();
    stack.pop_back();
    // Skipping an inactive object skips its children too, as they are pushed only further down.
    if (!t->gameObject()->activeInHierarchy()) continue;
    if (auto* rt = dynamic_cast<const RectTransform*>(t)) {
      auto list = rt->behaviours();
      for (UIBehaviour* b : list) {
        if (b->alive()) b->OnCanvasGroupChanged();
      }
    }
    for (Transform* c : t->children()) stack.push_back(c);
  }
}

}  // namespace engine
