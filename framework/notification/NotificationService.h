#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/di/ITickable.h"
#include "framework/notification/AndroidNotificationsPlatform.h"
#include "framework/notification/GameNotificationChannel.h"
#include "framework/notification/OperatingMode.h"
#include "framework/notification/PendingNotification.h"
#include "framework/settings/ZorvikFrameworkSettings.h"

namespace RuzaduVaved::Framework::Notification {

// Keeps the local notifications the game wants delivered later and hands them to the phone only
// when the application goes to the background (dropping those due within MinimumNotificationTime,
// numbering badges by delivery time); coming back to the foreground cancels everything scheduled
// and empties the queue. It registers the game's one channel and, from the configured session on,
// asks for permission. Until Initialize has ended, Tick and OnFocusChanged do nothing.
class NotificationService : public engine::ITickable {
 public:
  using Interfaces = std::tuple<engine::ITickable>;
  static constexpr std::chrono::seconds MinimumNotificationTime{2};

  NotificationService() = default;
  NotificationService(const NotificationService&) = delete;
  NotificationService& operator=(const NotificationService&) = delete;

  void Construct(Settings::ZorvikFrameworkSettings* settings) { this->settings = settings; }

  static GameNotificationChannel DefaultChannel();

  engine::Task<> Initialize();
  void Tick() override;
  void OnFocusChanged(bool hasFocus);

  std::shared_ptr<IGameNotification> CreateNotification();
  // The queue entry, or null when there is no notification or no platform.
  std::shared_ptr<PendingNotification> ScheduleNotification(std::shared_ptr<IGameNotification> notification);
  void CancelNotification(int notificationId);
  void CancelAllNotifications();
  void DismissNotification(int notificationId);
  void DismissAllNotifications();
  std::shared_ptr<IGameNotification> GetLastNotification();
  // Android needs no prompt: true at once.
  engine::Task<bool> RequestAuthorization();

  OperatingMode Mode() const { return mode; }
  bool AutoBadging() const { return true; }
  bool IsInitialized() const { return isInitialized; }

  std::shared_ptr<IGameNotificationsPlatform> Platform;
  std::vector<std::shared_ptr<PendingNotification>> PendingNotifications;
  engine::Event<std::shared_ptr<PendingNotification>> LocalNotificationDelivered;
  engine::Event<std::shared_ptr<PendingNotification>> LocalNotificationExpired;

 private:
  void OnNotificationReceived(const std::shared_ptr<IGameNotification>& delivered);
  void OnForegrounding();
  void OnBackgrounding();
  // A free id from the local time: the sign bit of its hash cleared, moved on past queued ids.
  int NewNotificationId() const;

  Settings::ZorvikFrameworkSettings* settings = nullptr;
  OperatingMode mode = OperatingMode::QueueClearAndReschedule;
  bool inForeground = true;
  bool isInitialized = false;
  engine::ScopedSubscription received;
};

}  // namespace RuzaduVaved::Framework::Notification
