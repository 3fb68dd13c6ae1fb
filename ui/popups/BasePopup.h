#pragma once

#include "engine/core/Ref.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/IPopup.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace RuzaduVaved::PopupSystem {

// A panel made from a template when it is needed, shown above the menus, closed by a tap on its
// background or by its own buttons, and destroyed 0.1 s after it has disappeared.
class BasePopup : public PanelSystem::BasePanel, public virtual PanelSystem::IPopup {
 public:
  static constexpr float kDestroyDelay = 0.1f;

  BasePopup() = default;
  BasePopup(const BasePopup& other) = default;
  void OnCloned(const engine::CloneMap& map) override;

  // Editor data; the background button is optional.
  engine::Ref<engine::Image> background;
  engine::Ref<engine::Button> backgroundButton;

  virtual void OnBackgroundTap();

 protected:
  void Initialize() override;
  void PostDisappear() override;
};

}  // namespace RuzaduVaved::PopupSystem
