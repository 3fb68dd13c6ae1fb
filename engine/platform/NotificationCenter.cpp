/*
 * Simulates the system's notification tray in one process-wide state. Schedule puts a notification
 * on the scheduled list and makes sure the running engine has a hook; at the end of a frame
 * DeliverDue moves what is due to the displayed list and raises the event if the app is in the
 * foreground. Tap and the cancel methods then work on these lists. A channel must be registered
 * before anything can be scheduled on it.
 */
#include "engine/platform/NotificationCenter.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

namespace {
struct CenterState {
  std::vector<NotificationChannel> channels;
  std::vector<LocalNotification> scheduled;
  std::vector<LocalNotification> displayed;
  std::optional<LocalNotification> lastOpened;
  int nextId = 1;
  Event<const LocalNotification&> received;
  PlatformCallLog log;
};
CenterState& State() {
  static CenterState state;
  return state;
}

// Delivers due notifications at the end of every frame of the engine it belongs to.
struct DeliveryHook : EngineModule {
  // The hook is added in the module's constructor, so its registration goes with the creation of
  // the module rather than with each call of Schedule.
  explicit DeliveryHook(Engine& engine) {
    engine.AddHook(Phase::FrameEnd, [] { NotificationCenter::DeliverDue(); });
  }
};

void EnsureDeliveryHook() {
  if (Engine* engine = Engine::currentOrNull()) engine->Module<DeliveryHook>();
}

bool AppInForeground() {
  Engine* engine = Engine::currentOrNull();
  return engine && !engine->paused();
}

template <class Pred>
void EraseIf(std::vector<LocalNotification>& list, Pred pred) {
  list.erase(std::remove_if(list.begin(), list.end(), pred), list.end());
}

// Walks on from the counter past ids that are scheduled or displayed: with nextId 1 and ids 1 and
// 2 in use it returns 3 and leaves 4. After 0x7fffffff it wraps to 1, because Schedule takes ids
// of 0 or less as a request for a fresh one.
int FreshId() {
  auto& s = State();
  auto taken = [](int id) {
    auto same = [id](const LocalNotification& n) { return n.id == id; };
    return std::any_of(State().scheduled.begin(), State().scheduled.end(), same) ||
           std::any_of(State().displayed.begin(), State().displayed.end(), same);
  };
  while (taken(s.nextId)) s.nextId = s.nextId == 0x7fffffff ? 1 : s.nextId + 1;
  int id = s.nextId;
  s.nextId = s.nextId == 0x7fffffff ? 1 : s.nextId + 1;
  return id;
}
}  // namespace

void NotificationCenter::RegisterChannel(const NotificationChannel& channel) {
  auto& s = State();
  auto it = std::find_if(s.channels.begin(), s.channels.end(),
                         [&channel](const NotificationChannel& c) { return c.id == channel.id; });
  if (it != s.channels.end()) {
    *it = channel;
  } else {
    s.channels.push_back(channel);
  }
  s.log.Add("RegisterChannel", {channel.id, channel.name});
}

const std::vector<NotificationChannel>& NotificationCenter::channels() { return State().channels; }

// The pointer leads into the channel list, so do not keep it across RegisterChannel or
// ResetForTests, which may move or remove the element.
const NotificationChannel* NotificationCenter::FindChannel(std::string_view id) {
  for (const auto& c : State().channels) {
    if (c.id == id) return &c;
  }
  return nullptr;
}

int NotificationCenter::Schedule(LocalNotification notification) {
  auto& s = State();
  if (!FindChannel(notification.channelId)) {
    s.log.Add("Schedule", {notification.channelId, "unknown channel"});
    return -1;
  }
  if (notification.id <= 0) notification.id = FreshId();
  int id = notification.id;
  // Scheduling an id again replaces the waiting notification; one already displayed under that id
  // stays.
  EraseIf(s.scheduled, [id](const LocalNotification& n) { return n.id == id; });
  s.log.Add("Schedule", {std::to_string(id), notification.title,
                         notification.number ? std::to_string(*notification.number) : ""});
  s.scheduled.push_back(std::move(notification));
  // With no engine running no hook is added, and the notification waits until DeliverDue is
  // called.
  EnsureDeliveryHook();
  return id;
}

void NotificationCenter::CancelScheduled(int id) {
  EraseIf(State().scheduled, [id](const LocalNotification& n) { return n.id == id; });
  State().log.Add("CancelScheduled", {std::to_string(id)});
}

void NotificationCenter::CancelDisplayed(int id) {
  EraseIf(State().displayed, [id](const LocalNotification& n) { return n.id == id; });
  State().log.Add("CancelDisplayed", {std::to_string(id)});
}

void NotificationCenter::CancelAllScheduled() {
  State().scheduled.clear();
  State().log.Add("CancelAllScheduled");
}

void NotificationCenter::CancelAllDisplayed() {
  State().displayed.clear();
  State().log.Add("CancelAllDisplayed");
}

const std::vector<LocalNotification>& NotificationCenter::scheduled() { return State().scheduled; }
const std::vector<LocalNotification>& NotificationCenter::displayed() { return State().displayed; }

// Goes from the newest displayed notification to the oldest, skipping channels without a badge.
// The first number found is the result as it stands: one with number 5 followed by two without a
// number gives 5. With no numbers, three notifications give 3.
int NotificationCenter::badgeCount() {
  int count = 0;
  const auto& shown = State().displayed;
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
    const NotificationChannel* channel = FindChannel(it->channelId);
    if (!channel || !channel->canShowBadge) continue;
    if (it->number) return *it->number;
    ++count;
  }
  return count;
}

const std::optional<LocalNotification>& NotificationCenter::lastOpened() { return State().lastOpened; }

bool NotificationCenter::Tap(int id) {
  auto& s = State();
  auto it = std::find_if(s.displayed.begin(), s.displayed.end(), [id](const LocalNotification& n) { return n.id == id; });
  if (it == s.displayed.end()) return false;
  // Copied before the erase below, which invalidates `it`.
  s.lastOpened = *it;
  if (it->autoCancel) s.displayed.erase(it);
  s.log.Add("Tap", {std::to_string(id)});
  return true;
}

bool NotificationCenter::RequestPermission() {
  State().log.Add("RequestPermission", {"granted"});
  return true;
}

void NotificationCenter::DeliverDue() {
  auto& s = State();
  if (s.scheduled.empty()) return;
  auto now = WallClock::LocalNow();
  // Due notifications leave the scheduled list before any handler runs, so a handler may schedule
  // or cancel without upsetting the loop. What it schedules waits for a later call, even if
  // already due.
  std::vector<LocalNotification> due;
  for (auto it = s.scheduled.begin(); it != s.scheduled.end();) {
    if (it->fireTime <= now) {
      due.push_back(std::move(*it));
      it = s.scheduled.erase(it);
    } else {
      ++it;
    }
  }
  // Shown in order of fire time; the stable sort keeps equal times in the order they were
  // scheduled.
  std::stable_sort(due.begin(), due.end(),
                   [](const LocalNotification& a, const LocalNotification& b) { return a.fireTime < b.fireTime; });
  for (auto& n : due) {
    s.log.Add("Display", {std::to_string(n.id), n.title});
    s.displayed.push_back(n);
    // The handler gets the element of the local list, so cancelling the displayed copy does not
    // invalidate its argument. In the background, or without an engine, the notification is
    // displayed but no event is raised.
    if (AppInForeground()) s.received.Raise(n);
  }
}

Event<const LocalNotification&>& NotificationCenter::received() { return State().received; }
const PlatformCallLog& NotificationCenter::Recorded() { return State().log; }

// A delivery hook already added to an engine stays; with an empty scheduled list it returns at
// once.
void NotificationCenter::ResetForTests() {
  auto& s = State();
  s.received.Clear();
  s.channels.clear();
  s.scheduled.clear();
  s.displayed.clear();
  s.lastOpened.reset();
  s.nextId = 1;
  s.log.Clear();
}

}  // namespace engine
