#pragma once

#include "engine/di/Installer.h"

namespace RuzaduVaved::Framework::Popup::Installers {

// Declares the popup close signal (unless declared) and binds the popup factory.
class ZorvikPopupInstaller : public engine::Installer {
 public:
  void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace RuzaduVaved::Framework::Popup::Installers
