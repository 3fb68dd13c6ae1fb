#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/levels/IVIPLevelPopupService.h"
#include "core/registry/BaseService.h"
#include "engine/core/Ref.h"
#include "ui/panels/IPopup.h"
#include "ui/panels/PanelService.h"
#include "ui/popups/BasePopup.h"

namespace engine {
class Canvas;
}

namespace RuzaduVaved::PopupSystem {

// Creates and finds the popups. It lives on the popup canvas, above the menus; every Show makes a
// new popup from its template. The templates are popup objects kept under an inactive holder.
class PopupService : public BaseService<PopupService>, public LevelSystem::IVIPLevelPopupService {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.PopupSystem.PopupService";

  PopupService() = default;
  PopupService(const PopupService& other) : BaseService(other), popupTemplates(other.popupTemplates) {}

  int ExecutionOrder() const override { return -99; }
  void Initialize() override;

  // Editor data.
  std::vector<engine::Ref<BasePopup>> popupTemplates;

  engine::Canvas* Canvas();
  const std::vector<engine::Ref<BasePopup>>& PopupTemplates() const { return popupTemplates; }
  // The registered panels that are popups, in registration order (a new list).
  std::vector<PanelSystem::IPopup*> Popups() const;

  // A new popup, not yet shown, copied from `popupTemplate` (else the first template that is a
  // T) under `canvas` (else the service's canvas) and drawn above its siblings; null (with an
  // error line) when there is no template.
  template <class T>
  T* Create(engine::Canvas* canvas = nullptr, BasePopup* popupTemplate = nullptr) {
    if (!popupTemplate) popupTemplate = FirstTemplate<T>();
    if (!canvas) canvas = Canvas();
    if (!popupTemplate) {
      MissingTemplate();
      return nullptr;
    }
    PanelSystem::PanelService* panels = Zorvik::GetService<PanelSystem::PanelService>();
    if (!panels) return nullptr;
    return panels->Create<T>(canvas, popupTemplate);
  }
  // Creates a T and makes it appear; two calls show two popups.
  template <class T>
  T* Show(std::optional<float> delay = std::nullopt, std::optional<float> duration = std::nullopt) {
    T* popup = Create<T>();
    if (popup) popup->Appear(delay, duration);
    return popup;
  }
  // The most recently registered T, or null.
  template <class T>
  T* Get() const {
    std::vector<PanelSystem::IPopup*> all = Popups();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
      if (T* found = dynamic_cast<T*>(*it)) return found;
    }
    return nullptr;
  }
  template <class T>
  void Hide(std::optional<float> delay = std::nullopt, std::optional<float> duration = std::nullopt) const {
    if (T* popup = Get<T>()) popup->Disappear(delay, duration);
  }
  template <class T>
  bool IsVisible() const {
    T* popup = Get<T>();
    return popup && popup->IsVisible();
  }
  bool IsAnyVisible() const;
  // Every popup disappears, visible or not.
  void HideAll(std::optional<float> delay = std::nullopt, std::optional<float> duration = std::nullopt) const;

  // For the level handler of a VIP level.
  bool ShowVIPLevelPopup(LevelSystem::LevelBase* level) override;

 private:
  template <class T>
  BasePopup* FirstTemplate() const {
    for (const auto& t : popupTemplates) {
      if (dynamic_cast<T*>(t.get())) return t.get();
    }
    return nullptr;
  }
  static void MissingTemplate();

  engine::Ref<engine::Canvas> canvas;
};

}  // namespace RuzaduVaved::PopupSystem
