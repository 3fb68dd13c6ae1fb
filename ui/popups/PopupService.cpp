/*
 * Works on the popups through the panels registered with the PanelService and keeps no list of its
 * own, so visibility checks and hiding cover whatever is registered at that moment. The VIP popup
 * gets its level before it appears.
 */
#include "ui/popups/PopupService.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "ui/popups/VIPLevelPopup.h"

namespace RuzaduVaved::PopupSystem {

void PopupService::Initialize() {
  BaseService::Initialize();
  canvas = GetComponent<engine::Canvas>();
}

engine::Canvas* PopupService::Canvas() {
  // Looked up again while the reference is empty, so a call ahead of Initialize still finds the
  // canvas.
  if (!canvas) canvas = GetComponent<engine::Canvas>();
  return canvas.get();
}

std::vector<PanelSystem::IPopup*> PopupService::Popups() const {
  std::vector<PanelSystem::IPopup*> popups;
  if (!Zorvik::HasService<PanelSystem::PanelService>()) return popups;
  for (const auto& panel : Zorvik::GetService<PanelSystem::PanelService>()->Panels()) {
    if (auto* popup = dynamic_cast<PanelSystem::IPopup*>(panel.get())) popups.push_back(popup);
  }
  return popups;
}

bool PopupService::IsAnyVisible() const {
  for (PanelSystem::IPopup* popup : Popups()) {
    if (popup->IsVisible()) return true;
  }
  return false;
}

void PopupService::HideAll(std::optional<float> delay, std::optional<float> duration) const {
  // Popups() hands back a separate list, so panels registered or removed during Disappear don't
  // disturb this iteration.
  for (PanelSystem::IPopup* popup : Popups()) popup->Disappear(delay, duration);
}

bool PopupService::ShowVIPLevelPopup(LevelSystem::LevelBase* level) {
  VIPLevelPopup* popup = Create<VIPLevelPopup>();
  if (!popup) return false;
  popup->Init(level);
  popup->Appear();
  return true;
}

void PopupService::MissingTemplate() {
  engine::Log::Error("There is no template for this popup. Add it to the popup templates of the PopupService.");
}

}  // namespace RuzaduVaved::PopupSystem
