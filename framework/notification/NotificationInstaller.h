#pragma once

#include "engine/di/Installer.h"

namespace RuzaduVaved::Framework::Notification {

// Binds one NotificationService, ticked by the container.
class NotificationInstaller : public engine::Installer {
 public:
  void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace RuzaduVaved::Framework::Notification
