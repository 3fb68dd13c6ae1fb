#include "engine/ui/UIBehaviour.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* UIBehaviour::rectTransform() const {
  GameObject* go = gameObject();
  if (!go) return nullptr;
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
  RectTransform* rt = rectTransform();
  if (rt && registeredWith_ != rt) {
    registeredWith_ = rt;
    rt->behaviours_.push_back(this);
  }
}

void UIBehaviour::OnDestroy() {
  if (registeredWith_) {
    std::erase(registeredWith_->behaviours_, this);
    registeredWith_ = nullptr;
  }
}

}  // namespace engine
