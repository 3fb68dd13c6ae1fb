/*
 * Adapts the framework's notification interface to engine::NotificationCenter. Outgoing
 * notifications are turned into system records and get the system's id back; incoming records are
 * wrapped in new AndroidGameNotification objects and raised through the received event.
 */
#include "framework/notification/AndroidNotificationsPlatform.h"

#include "engine/core/Log.h"
#include "engine/platform/NotificationCenter.h"
#include "framework/notification/AndroidGameNotification.h"

namespace RuzaduVaved::Framework::Notification {

// The handler captures this, so the subscription is kept in a member and the object must stay at
// its address while subscribed.
AndroidNotificationsPlatform::AndroidNotificationsPlatform() {
  fromSystem = engine::NotificationCenter::received().Subscribe([this](const engine::LocalNotification& delivered) {
    received.Raise(std::make_shared<AndroidGameNotification>(delivered));
  });
}

std::shared_ptr<IGameNotification> AndroidNotificationsPlatform::CreateNotification() {
  return std::make_shared<AndroidGameNotification>();
}

void AndroidNotificationsPlatform::ScheduleNotification(IGameNotification& notification) {
  // ForSystem and MarkScheduled exist only on the concrete class, so another implementation of the
  // interface is logged and left unscheduled.
  auto* android = dynamic_cast<AndroidGameNotification*>(&notification);
  if (!android) {
    engine::Log::Error("AndroidNotificationsPlatform: only notifications it created can be scheduled");
    return;
  }
  int id = engine::NotificationCenter::Schedule(android->ForSystem(DefaultChannelId, engine::WallClock::LocalNow()));
  // A negative id counts as failure: the notification stays unscheduled, and NotificationService
  // tries it again at the next backgrounding if it is still pending.
  if (id >= 0) android->MarkScheduled(id);
}

// Cancelling concerns notifications still waiting to be shown, dismissing those already on
// display.
void AndroidNotificationsPlatform::CancelNotification(int id) { engine::NotificationCenter::CancelScheduled(id); }
void AndroidNotificationsPlatform::DismissNotification(int id) { engine::NotificationCenter::CancelDisplayed(id); }
void AndroidNotificationsPlatform::CancelAllScheduledNotifications() { engine::NotificationCenter::CancelAllScheduled(); }
void AndroidNotificationsPlatform::DismissAllDisplayedNotifications() {
  engine::NotificationCenter::CancelAllDisplayed();
}

std::shared_ptr<IGameNotification> AndroidNotificationsPlatform::GetLastNotification() {
  // Each call wraps the record anew, so two results for the same notification are different
  // objects.
  const auto& opened = engine::NotificationCenter::lastOpened();
  return opened ? std::make_shared<AndroidGameNotification>(*opened) : nullptr;
}

void AndroidNotificationsPlatform::RegisterChannel(const GameNotificationChannel& channel) {
  engine::NotificationChannel system;
  system.id = channel.Id;
  system.name = channel.Name;
  system.description = channel.Description;
  // The enum's number is passed on unchanged, here and for the privacy mode, so renumbering either
  // enum changes what the system receives.
  system.importance = static_cast<int>(channel.Style);
  system.canShowBadge = channel.ShowsBadge;
  system.enableLights = channel.ShowLights;
  system.enableVibration = channel.Vibrates;
  // HighPriority only controls passing through do-not-disturb; the importance comes from Style
  // alone.
  system.canBypassDoNotDisturb = channel.HighPriority;
  system.lockScreenVisibility = static_cast<int>(channel.Privacy);
  if (channel.VibrationPattern) system.vibrationPattern.assign(channel.VibrationPattern->begin(), channel.VibrationPattern->end());
  engine::NotificationCenter::RegisterChannel(system);
}

}  // namespace RuzaduVaved::Framework::Notification
