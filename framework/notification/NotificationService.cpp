/*
 * Keeps a list of pending notifications and decides when each goes to the phone. In queue mode a
 * dated notification waits in the list while the application is in front: Tick reports it as
 * expired once its time has passed, and OnBackgrounding hands what remains to the platform.
 * Without queue mode, or without a date, it goes to the platform immediately. Initialize must
 * create the platform first; until then requests return null or do nothing.
 */
#include "framework/notification/NotificationService.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/core/WallClock.h"
#include "engine/platform/NotificationCenter.h"
#include "framework/common/ZorvikFrameworkData.h"

namespace RuzaduVaved::Framework::Notification {

namespace {
// The local time as "yyMMddHHmmssffffff".
std::string TimeStamp(engine::WallClock::TimePoint local) {
  // For 5 March 2024, 07:08:09 and 123 microseconds the text is "240305070809000123": 18
  // characters, which fit the buffer with room to spare.
  auto days = std::chrono::floor<std::chrono::days>(local);
  std::chrono::year_month_day date{days};
  std::chrono::hh_mm_ss time{std::chrono::floor<std::chrono::microseconds>(local - days)};
  char text[32];
  std::snprintf(text, sizeof text, "%02d%02u%02u%02d%02d%02d%06lld", static_cast<int>(date.year()) % 100,
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()), static_cast<long long>(time.subseconds().count()));
  return text;
}

// The 32-bit FNV-1a hash. The multiplication is meant to wrap, which unsigned arithmetic defines.
std::uint32_t Fnv1a(const std::string& text) {
  std::uint32_t hash = 2166136261u;
  // Reading the bytes as unsigned keeps values above 127 from being sign-extended into the upper
  // bits of the hash.
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 16777619u;
  }
  return hash;
}
}  // namespace

GameNotificationChannel NotificationService::DefaultChannel() {
  GameNotificationChannel channel;
  channel.Id = "defaultId";
  channel.Name = "Default Game Channel";
  channel.Description = "Generic notifications";
  channel.Style = NotificationStyle::Popup;
  channel.ShowsBadge = true;
  channel.ShowLights = false;
  channel.Vibrates = true;
  channel.HighPriority = false;
  channel.Privacy = PrivacyMode::Public;
  return channel;
}

// Platform is set early, so notifications can be created and scheduled while the permission
// request is awaited. Tick and OnFocusChanged stay idle until isInitialized is set at the end.
engine::Task<> NotificationService::Initialize() {
  std::vector<GameNotificationChannel> channels{DefaultChannel()};
  auto android = std::make_shared<AndroidNotificationsPlatform>();
  Platform = android;
  for (std::size_t i = 0; i < channels.size(); ++i) {
    // The first channel in the list becomes the default, so the order of the list matters.
    if (i == 0) android->DefaultChannelId = channels[i].Id;
    android->RegisterChannel(channels[i]);
  }
  PendingNotifications.clear();
  received = Platform->NotificationReceived().Subscribe(
      [this](std::shared_ptr<IGameNotification> delivered) { OnNotificationReceived(delivered); });
  // A start counts as coming to the foreground: with ClearOnForegrounding set, notifications still
  // scheduled from an earlier run are cancelled.
  OnForegrounding();
  // With a threshold of 3, sessions 1 and 2 do not ask, and session 3 and later ones do. The
  // answer is not used, so a refusal does not stop initialization.
  if (settings->AuthorizationType() == Settings::AuthorizationTypeEnum::AutoWithSession &&
      Data::ZorvikFrameworkData::SessionCount() >= settings->SessionCountToAuthorize()) {
    co_await RequestAuthorization();
  }
  isInitialized = true;
}

engine::Task<bool> NotificationService::RequestAuthorization() {
  co_return engine::NotificationCenter::RequestPermission();
}

void NotificationService::Tick() {
  if (!isInitialized || PendingNotifications.empty() || !HasFlag(mode, OperatingMode::Queue)) return;
  auto now = engine::WallClock::LocalNow();
  // Walking backwards keeps the indexes still to be visited valid after an erase. If a handler
  // clears a list of three at index 2, indexes 1 and 0 fail the size check and are skipped.
  for (std::size_t i = PendingNotifications.size(); i-- > 0;) {
    if (i >= PendingNotifications.size()) continue;  // a handler took some away
    auto entry = PendingNotifications[i];
    auto time = entry->Notification->DeliveryTime();
    // A time exactly equal to now is not yet expired and waits for a later tick.
    if (!time || *time >= now) continue;
    // Removed before the event is raised, so handlers see the list without it; the local shared
    // pointer keeps the entry alive.
    PendingNotifications.erase(PendingNotifications.begin() + static_cast<std::ptrdiff_t>(i));
    LocalNotificationExpired.Raise(entry);
  }
}

void NotificationService::OnFocusChanged(bool hasFocus) {
  if (!Platform || !isInitialized) return;
  inForeground = hasFocus;
  if (hasFocus) {
    OnForegrounding();
  } else {
    OnBackgrounding();
  }
}

void NotificationService::OnBackgrounding() {
  Platform->OnBackground();
  if (!HasFlag(mode, OperatingMode::Queue)) return;
  auto now = engine::WallClock::LocalNow();
  // Picks unscheduled entries due in less than MinimumNotificationTime. Overdue ones give a
  // negative difference and are dropped too, while undated ones are kept.
  auto tooSoon = [now](const std::shared_ptr<PendingNotification>& p) {
    auto time = p->Notification->DeliveryTime();
    return !p->Notification->Scheduled() && time && *time - now < MinimumNotificationTime;
  };
  PendingNotifications.erase(std::remove_if(PendingNotifications.begin(), PendingNotifications.end(), tooSoon),
                             PendingNotifications.end());

  // A single badge set by a caller turns automatic numbering off for the whole list.
  bool anyBadge = std::any_of(PendingNotifications.begin(), PendingNotifications.end(),
                              [](const auto& p) { return p->Notification->BadgeNumber().has_value(); });
  bool badged = false;
  if (!anyBadge && AutoBadging()) {
    // Dated entries come first, earliest first, and undated ones last. Unscheduled entries at
    // 10:05, undated and 10:01 become 10:01 with badge 1, 10:05 with badge 2, and the undated one
    // without a badge.
    std::stable_sort(PendingNotifications.begin(), PendingNotifications.end(), [](const auto& a, const auto& b) {
      auto ta = a->Notification->DeliveryTime();
      auto tb = b->Notification->DeliveryTime();
      if (!ta || !tb) return ta.has_value() && !tb.has_value();
      return *ta < *tb;
    });
    int badge = 1;
    for (const auto& p : PendingNotifications) {
      if (p->Notification->DeliveryTime() && !p->Notification->Scheduled()) p->Notification->BadgeNumber(badge++);
    }
    badged = true;
  }
  // Runs after the numbering because the platform copies the badge into the system's record at
  // this point.
  for (std::size_t i = PendingNotifications.size(); i-- > 0;) {
    auto& n = *PendingNotifications[i]->Notification;
    if (!n.Scheduled()) Platform->ScheduleNotification(n);
  }
  // The system has its copies by now. Badges left on the objects would look like a caller's own at
  // the next backgrounding and stop the numbering.
  if (badged) {
    for (const auto& p : PendingNotifications) {
      if (p->Notification->DeliveryTime()) p->Notification->BadgeNumber(std::nullopt);
    }
  }
}

// Forgets the pending entries in every mode, but the phone's schedule is cancelled only with
// ClearOnForegrounding. A notification that stays scheduled can still arrive, and then matches no
// entry.
void NotificationService::OnForegrounding() {
  PendingNotifications.clear();
  Platform->OnForeground();
  if (HasFlag(mode, OperatingMode::ClearOnForegrounding)) Platform->CancelAllScheduledNotifications();
}

void NotificationService::OnNotificationReceived(const std::shared_ptr<IGameNotification>& delivered) {
  if (!inForeground) return;
  auto it = std::find_if(PendingNotifications.begin(), PendingNotifications.end(),
                         [&delivered](const auto& p) { return p->Notification->Id() == delivered->Id(); });
  if (it == PendingNotifications.end()) return;
  // The copy outlives changes a handler makes to the list, which could invalidate the iterator;
  // hence the second search, by pointer, before erasing.
  auto entry = *it;
  LocalNotificationDelivered.Raise(entry);
  auto again = std::find(PendingNotifications.begin(), PendingNotifications.end(), entry);
  if (again != PendingNotifications.end()) PendingNotifications.erase(again);
}

std::shared_ptr<IGameNotification> NotificationService::CreateNotification() {
  return Platform ? Platform->CreateNotification() : nullptr;
}

// Returns the list entry, or null without a notification or platform. An entry is added even when
// the platform did not accept the notification.
std::shared_ptr<PendingNotification> NotificationService::ScheduleNotification(
    std::shared_ptr<IGameNotification> notification) {
  if (!notification || !Platform) return nullptr;
  if (!HasFlag(mode, OperatingMode::Queue) || !notification->DeliveryTime()) {
    Platform->ScheduleNotification(*notification);
  } else if (!notification->Id()) {
    // A queued notification needs an id before the system gives one, so that it can be cancelled;
    // an id set by the caller is kept.
    notification->Id(NewNotificationId());
  }
  auto entry = std::make_shared<PendingNotification>(std::move(notification));
  PendingNotifications.push_back(entry);
  return entry;
}

int NotificationService::NewNotificationId() const {
  // The mask clears the top bit, so the id is never negative.
  int id = static_cast<int>(Fnv1a(TimeStamp(engine::WallClock::LocalNow())) & 0x7fffffffu);
  // Compares with the pending list only, not with what the phone holds. If 41 and 42 are taken, 41
  // moves on to 43; the largest int wraps to 0 instead of overflowing.
  auto taken = [this](int candidate) {
    return std::any_of(PendingNotifications.begin(), PendingNotifications.end(),
                       [candidate](const auto& p) { return p->Notification->Id() == candidate; });
  };
  while (taken(id)) id = id == 0x7fffffff ? 0 : id + 1;
  return id;
}

// Cancels on both sides, since the notification may be scheduled on the phone, waiting in the
// list, or both. Only the first entry with the id is removed.
void NotificationService::CancelNotification(int notificationId) {
  if (!Platform) return;
  Platform->CancelNotification(notificationId);
  auto it = std::find_if(PendingNotifications.begin(), PendingNotifications.end(),
                         [notificationId](const auto& p) { return p->Notification->Id() == notificationId; });
  if (it != PendingNotifications.end()) PendingNotifications.erase(it);
}

void NotificationService::CancelAllNotifications() {
  if (!Platform) return;
  Platform->CancelAllScheduledNotifications();
  PendingNotifications.clear();
}

// Affects only what the phone displays; the pending list keeps its entries.
void NotificationService::DismissNotification(int notificationId) {
  if (Platform) Platform->DismissNotification(notificationId);
}

void NotificationService::DismissAllNotifications() {
  if (Platform) Platform->DismissAllDisplayedNotifications();
}

std::shared_ptr<IGameNotification> NotificationService::GetLastNotification() {
  return Platform ? Platform->GetLastNotification() : nullptr;
}

}  // namespace RuzaduVaved::Framework::Notification
