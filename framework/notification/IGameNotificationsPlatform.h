#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "framework/notification/IGameNotification.h"

namespace RuzaduVaved::Framework::Notification {

// What the notification service needs of the phone's local notifications.
class IGameNotificationsPlatform {
 public:
  virtual ~IGameNotificationsPlatform() = default;

  // A notification was delivered while the application runs.
  virtual engine::Event<std::shared_ptr<IGameNotification>>& NotificationReceived() = 0;

  virtual std::shared_ptr<IGameNotification> CreateNotification() = 0;
  // Hands it to the phone and marks it scheduled.
  virtual void ScheduleNotification(IGameNotification& notification) = 0;
  virtual void CancelNotification(int id) = 0;
  virtual void DismissNotification(int id) = 0;
  virtual void CancelAllScheduledNotifications() = 0;
  virtual void DismissAllDisplayedNotifications() = 0;
  // The notification that opened the application, or null.
  virtual std::shared_ptr<IGameNotification> GetLastNotification() = 0;
  virtual void OnForeground() = 0;
  virtual void OnBackground() = 0;
};

}  // namespace RuzaduVaved::Framework::Notification
