#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/LocalNotification.h"
#include "engine/platform/NotificationChannel.h"
#include "engine/platform/PlatformCallLog.h"

namespace engine {

// The system's local-notification service, as the phone runs it: registered channels, scheduled
// notifications that fire at their local time, the displayed ones in the tray, the app's badge, and
// the notification whose tap opened the app. What the phone would show is kept and every call is
// recorded. Due notifications are delivered at the end of every frame of a running engine (and by
// DeliverDue): each moves to the tray, and while the app is in the foreground (an engine runs and
// is not paused) `received` is raised with it. The state lasts for the process, as the system
// keeps it across runs of the app. Main thread only.
class NotificationCenter {
 public:
  static void RegisterChannel(const NotificationChannel& channel);
  static const std::vector<NotificationChannel>& channels();
  static const NotificationChannel* FindChannel(std::string_view id);

  // Takes the notification for its fire time; an id of 0 or below gets a fresh one, and one that
  // is already scheduled is replaced. Returns the id, or -1 (nothing kept) when the channel is not
  // registered.
  static int Schedule(LocalNotification notification);
  static void CancelScheduled(int id);
  static void CancelDisplayed(int id);
  static void CancelAllScheduled();
  static void CancelAllDisplayed();

  static const std::vector<LocalNotification>& scheduled();
  static const std::vector<LocalNotification>& displayed();
  // The number on the app icon: the badge number of the newest displayed notification on a
  // badge-showing channel that has one, else how many displayed notifications such channels hold.
  static int badgeCount();
  static const std::optional<LocalNotification>& lastOpened();

  // The player taps a displayed notification: it opens the app and, when auto-cancel, leaves the tray.
  static bool Tap(int id);

  // No prompt on this system: permission is granted at once (and recorded).
  static bool RequestPermission();

  static void DeliverDue();
  static Event<const LocalNotification&>& received();

  static const PlatformCallLog& Recorded();
  static void ResetForTests();
};

}  // namespace engine
