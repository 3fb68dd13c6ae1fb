#pragma once

#include <memory>

#include "framework/notification/IGameNotification.h"

namespace RuzaduVaved::Framework::Notification {

// A notification the service holds until the application goes to the background.
class PendingNotification {
 public:
  explicit PendingNotification(std::shared_ptr<IGameNotification> notification) : Notification(std::move(notification)) {}

  std::shared_ptr<IGameNotification> Notification;
  bool Reschedule = false;
};

}  // namespace RuzaduVaved::Framework::Notification
