/*
 * Keeps the list of registered panels free of null and duplicate additions, and makes new panels
 * by cloning a template under a canvas.
 */
#include "ui/panels/PanelService.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace RuzaduVaved::PanelSystem {

void PanelService::Initialize() {
  BaseService::Initialize();
  canvas = GetComponent<engine::Canvas>();
}

// Looks the canvas up on demand too, so a call made before Initialize can still find it.
engine::Canvas* PanelService::Canvas() {
  if (!canvas) canvas = GetComponent<engine::Canvas>();
  return canvas.get();
}

void PanelService::Add(IPanel* panel) {
  if (!panel) return;
  auto same = [panel](const engine::Ref<IPanel>& p) { return p.raw() == panel; };
  if (std::none_of(panels.begin(), panels.end(), same)) panels.emplace_back(panel);
}

void PanelService::Remove(IPanel* panel) {
  // Matches on the raw pointer because a destroyed panel's entry reads empty yet still has to be
  // found and erased. A panel that is not listed changes nothing.
  auto same = [panel](const engine::Ref<IPanel>& p) { return p.raw() == panel; };
  panels.erase(std::remove_if(panels.begin(), panels.end(), same), panels.end());
}

bool PanelService::IsAnyVisible() const {
  // Tests the reference first, as the entry of a destroyed panel reads empty.
  return std::any_of(panels.begin(), panels.end(), [](const engine::Ref<IPanel>& p) { return p && p->IsVisible(); });
}

IPanel* PanelService::Copy(engine::Canvas* under, BasePanel* panelTemplate) {
  engine::Transform* parent = under ? under->transform() : nullptr;
  engine::GameObject* copy = engine::Object::Instantiate(panelTemplate->gameObject(), parent, false);
  if (!copy) return nullptr;
  auto* panel = copy->GetComponent<IPanel>();
  if (!panel) return nullptr;
  if (engine::RectTransform* rt = panel->RectTransform()) rt->SetAsLastSibling();
  return panel;
}

}  // namespace RuzaduVaved::PanelSystem
