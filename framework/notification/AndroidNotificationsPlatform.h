/*
 * Links the phone's notification centre with the service: requests go down through the overrides,
 * and deliveries come up through one event. DefaultChannelId has to be set before scheduling,
 * because a notification without a channel of its own takes that id.
 */
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "framework/notification/GameNotificationChannel.h"
#include "framework/notification/IGameNotificationsPlatform.h"

namespace RuzaduVaved::Framework::Notification {

// The notification platform over the phone's local-notification service with channels
// (engine::NotificationCenter).
class AndroidNotificationsPlatform final : public IGameNotificationsPlatform {
 public:
  AndroidNotificationsPlatform();

  engine::Event<std::shared_ptr<IGameNotification>>& NotificationReceived() override { return received; }

  std::shared_ptr<IGameNotification> CreateNotification() override;
  void ScheduleNotification(IGameNotification& notification) override;
  void CancelNotification(int id) override;
  void DismissNotification(int id) override;
  void CancelAllScheduledNotifications() override;
  void DismissAllDisplayedNotifications() override;
  std::shared_ptr<IGameNotification> GetLastNotification() override;
  // The phone needs to hear nothing when the application changes state.
  void OnForeground() override {}
  void OnBackground() override {}

  // Empty until the owner sets it; NotificationService::Initialize stores the id of its first
  // channel here.
  std::string DefaultChannelId;
  void RegisterChannel(const GameNotificationChannel& channel);

 private:
  engine::Event<std::shared_ptr<IGameNotification>> received;
  // Declared after received and therefore destroyed before it, as its handler raises that event.
  engine::ScopedSubscription fromSystem;
};

}  // namespace RuzaduVaved::Framework::Notification
