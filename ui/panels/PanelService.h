#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/registry/BaseService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/IPanel.h"

namespace engine {
class Canvas;
}

namespace RuzaduVaved::PanelSystem {

// The registry of every live panel, and a factory of panels from templates. It lives on the
// game scene's canvas. Templates are panel objects kept inactive (under an inactive holder, so
// that a copy is active and initialises as it is made).
class PanelService : public BaseService<PanelService> {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.PanelSystem.PanelService";

  PanelService() = default;
  PanelService(const PanelService& other) : BaseService(other), panelTemplates(other.panelTemplates) {}

  int ExecutionOrder() const override { return -99; }
  void Initialize() override;

  // Editor data.
  std::vector<engine::Ref<BasePanel>> panelTemplates;

  // The canvas on the service's own object.
  engine::Canvas* Canvas();
  const std::vector<engine::Ref<BasePanel>>& PanelTemplates() const { return panelTemplates; }
  // Every registered panel, in registration order (an entry reads empty from the panel's
  // destruction until it unregisters at the end of that frame).
  const std::vector<engine::Ref<IPanel>>& Panels() const { return panels; }

  void Add(IPanel* panel);
  void Remove(IPanel* panel);

  // The most recently registered live panel that is a T, or null.
  template <class T>
  T* Get() const {
    for (auto it = panels.rbegin(); it != panels.rend(); ++it) {
      if (T* found = dynamic_cast<T*>(it->get())) return found;
    }
    return nullptr;
  }
  template <class T>
  void Show(std::optional<float> delay = std::nullopt, std::optional<float> duration = std::nullopt) const {
    if (T* panel = Get<T>()) panel->Appear(delay, duration);
  }
  template <class T>
  void Hide(std::optional<float> delay = std::nullopt, std::optional<float> duration = std::nullopt) const {
    if (T* panel = Get<T>()) panel->Disappear(delay, duration);
  }
  template <class T>
  bool IsVisible() const {
    T* panel = Get<T>();
    return panel && panel->IsVisible();
  }
  bool IsAnyVisible() const;

  // A new panel, initialised and registered but not shown, copied from `panelTemplate` (else
  // the first template that is a T) under `canvas` (else the service's canvas) and drawn above
  // its siblings; null when there is no such template.
  template <class T>
  T* Create(engine::Canvas* canvas, BasePanel* panelTemplate) {
    if (!panelTemplate) panelTemplate = FirstTemplate<T>();
    if (!canvas) canvas = Canvas();
    if (!panelTemplate) return nullptr;
    IPanel* made = Copy(canvas, panelTemplate);
    return dynamic_cast<T*>(made);
  }
  template <class T>
  T* Create(engine::Canvas* canvas) {
    return Create<T>(canvas, nullptr);
  }
  template <class T>
  T* Create(BasePanel* panelTemplate) {
    return Create<T>(nullptr, panelTemplate);
  }
  template <class T>
  T* Create() {
    return Create<T>(nullptr, nullptr);
  }

 private:
  template <class T>
  BasePanel* FirstTemplate() const {
    for (const auto& t : panelTemplates) {
      if (dynamic_cast<T*>(t.get())) return t.get();
    }
    return nullptr;
  }
  IPanel* Copy(engine::Canvas* canvas, BasePanel* panelTemplate);

  std::vector<engine::Ref<IPanel>> panels;
  engine::Ref<engine::Canvas> canvas;
};

}  // namespace RuzaduVaved::PanelSystem
