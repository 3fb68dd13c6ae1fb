#pragma once

#include "engine/di/InstallerComponent.h"
#include "framework/popup/ZorvikPopupHandler.h"

namespace RuzaduVaved::Framework::Popup::Installers {

// The framework popups' installer component: the handler's settings, the popup factory and one
// ZorvikPopupHandler.
class ZorvikPopupHandlerInstaller : public engine::InstallerComponent {
 public:
  void InstallBindings(engine::DiContainer& container) override;
  void OnCloned(const engine::CloneMap& map) override;

  ZorvikPopupHandler::Settings popupHandlerSettings;
};

}  // namespace RuzaduVaved::Framework::Popup::Installers
