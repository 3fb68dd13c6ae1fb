/*
 * Shares a single NotificationService within the container, so its consumers work on the same
 * pending list.
 */
#include "framework/notification/NotificationInstaller.h"

#include "engine/di/DiContainer.h"
#include "framework/notification/NotificationService.h"

namespace RuzaduVaved::Framework::Notification {

void NotificationInstaller::InstallBindings(engine::DiContainer& container) {
  container.BindInterfacesAndSelfTo<NotificationService>().AsSingle();
}

}  // namespace RuzaduVaved::Framework::Notification
