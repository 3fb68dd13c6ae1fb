/*
 * Ties a UI component to its object's RectTransform. Awake caches the layout roles by casting once
 * and puts the component on the RectTransform's behaviours_ list; OnDestroy takes it off, so the
 * list holds no pointer to a destroyed component.
 */
#include "engine/ui/UIBehaviour.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/ILayoutGroup.h"
#include "engine/ui/ILayoutIgnorer.h"
#include "engine/ui/ILayoutSelfController.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* UIBehaviour::rectTransform() const {
  GameObject* go = gameObject();
  if (!go) return nullptr;
  // The remembered pointer counts only while it is still the object's transform; otherwise the
  // cast below looks again.
  if (run_->registeredWith_ && go->transform() == run_->registeredWith_) return run_->registeredWith_;
  if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) return rt;
  return go->AddComponent<RectTransform>();
}

Canvas* UIBehaviour::FindCanvas() const {
  for (Transform* t = transform(); t; t = t->parent()) {
    auto* rt = dynamic_cast<RectTransform*>(t);
    Canvas* c = rt ? rt->canvasComponent() : t->GetComponent<Canvas>();
    if (c && c->alive() && c->isActiveAndEnabled()) return c;
  }
  return nullptr;
}

void UIBehaviour::Awake() {
  run_->layoutElement_ = dynamic_cast<ILayoutElement*>(this);
  run_->layoutController_ = dynamic_cast<ILayoutController*>(this);
  run_->layoutIgnorer_ = dynamic_cast<ILayoutIgnorer*>(this);
  run_->layoutGroup_ = dynamic_cast<ILayoutGroup*>(this) != nullptr;
  run_->selfController_ = dynamic_cast<ILayoutSelfController*>(this) != nullptr;
  RectTransform* rt = rectTransform();
  // Waking again with the same RectTransform adds no second entry.
  if (rt && run_->registeredWith_ != rt) {
    run_->registeredWith_ = rt;
    rt->behaviours_.push_back(this);
  }
}

void UIBehaviour::OnDestroy() {
  if (run_->registeredWith_) {
    std::erase(run_->registeredWith_->behaviours_, this);
    // Clearing the pointer makes a repeated OnDestroy do nothing.
    run_->registeredWith_ = nullptr;
  }
}

}  // namespace engine
