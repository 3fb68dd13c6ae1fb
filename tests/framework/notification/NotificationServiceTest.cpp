/*
 * Drives NotificationService against the engine's NotificationCenter with a wall clock that the
 * tests set and advance. The service is constructed with settings and then initialized; before
 * that it neither creates nor schedules anything. Timed notifications wait in PendingNotifications
 * while the game is in the foreground, go to the centre when focus is lost, and are cancelled when
 * it returns. Delivered and expired callbacks are collected in `events`, so tests can check their
 * order as well as their number.
 */
#include "framework/notification/NotificationService.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/platform/NotificationCenter.h"
#include "framework/common/ZorvikFrameworkData.h"
#include "framework/settings/ZorvikFrameworkSettingsRemoteConfigExtension.h"
#include "tests/support/GameTestContext.h"
#include "tests/support/TaskRunner.h"

namespace {

using namespace std::chrono_literals;
using engine::NotificationCenter;
using RuzaduVaved::Framework::Config::ZorvikConfigValue;
using RuzaduVaved::Framework::Data::ZorvikFrameworkData;
using RuzaduVaved::Framework::Notification::IGameNotification;
using RuzaduVaved::Framework::Notification::NotificationService;
using RuzaduVaved::Framework::Notification::PendingNotification;
using RuzaduVaved::Framework::Settings::ZorvikFrameworkSettings;
using Remote = RuzaduVaved::Framework::Settings::Extensions::ZorvikFrameworkSettingsRemoteConfigExtension;

class NotificationServiceTest : public ::testing::Test {
 protected:
  NotificationServiceTest() {
    // A fixed starting instant keeps delivery times and the generated ids independent of the real
    // clock.
    engine::WallClock::SetOverride(engine::WallClock::TimePoint{} + std::chrono::hours(480000));
    service.Construct(&settings);
    service.LocalNotificationDelivered.Subscribe([this](std::shared_ptr<PendingNotification> p) {
      events.push_back("delivered " + p->Notification->Title());
    });
    service.LocalNotificationExpired.Subscribe([this](std::shared_ptr<PendingNotification> p) {
      events.push_back("expired " + p->Notification->Title());
    });
  }
  // The override is static state and would otherwise carry over into later tests.
  ~NotificationServiceTest() override { engine::WallClock::SetOverride(std::nullopt); }

  void Init() { duz::test::RunToCompletion(ctx, service.Initialize()); }
  // An empty `in` leaves the delivery time unset, which the service treats as "deliver now". The
  // result is the queue's own entry, so a test can still change its notification afterwards.
  std::shared_ptr<PendingNotification> Queue(const std::string& title, std::optional<std::chrono::seconds> in) {
    auto n = service.CreateNotification();
    n->Title(title);
    // This group has to match the id of the channel that Initialize registers.
    n->Group("defaultId");
    if (in) n->DeliveryTime(engine::WallClock::LocalNow() + *in);
    return service.ScheduleNotification(n);
  }
  // The engine is switched before the service is told, so whatever the service does inside
  // OnFocusChanged already meets the new state. ToForeground keeps the same order.
  void ToBackground() {
    engine::Application::SimulatePause(true);
    service.OnFocusChanged(false);
  }
  void ToForeground() {
    engine::Application::SimulatePause(false);
    service.OnFocusChanged(true);
  }
  static std::vector<std::string> ScheduledWithBadges() {
    std::vector<std::string> out;
    // A notification without a badge is written as ":0", so "3h:0" means that no number was given.
    for (const auto& n : NotificationCenter::scheduled()) out.push_back(n.title + ":" + std::to_string(n.number.value_or(0)));
    return out;
  }

  duz::test::GameTestContext ctx;
  ZorvikFrameworkSettings settings;
  NotificationService service;
  std::vector<std::string> events;
};

TEST_F(NotificationServiceTest, InitializeRegistersTheChannelAndClearsWhatAnEarlierRunLeft) {
  engine::NotificationChannel old;
  old.id = "defaultId";
  // Channel and notification go straight to the centre, past the service, as if an earlier run of
  // the game had left them there.
  NotificationCenter::RegisterChannel(old);
  engine::LocalNotification left;
  left.channelId = "defaultId";
  left.fireTime = engine::WallClock::LocalNow() + 1h;
  NotificationCenter::Schedule(left);
  EXPECT_EQ(service.ScheduleNotification(nullptr), nullptr);
  EXPECT_EQ(service.CreateNotification(), nullptr) << "no platform before Initialize";

  Init();
  EXPECT_TRUE(service.IsInitialized());
  EXPECT_TRUE(NotificationCenter::scheduled().empty());
  const auto* channel = NotificationCenter::FindChannel("defaultId");
  ASSERT_NE(channel, nullptr);
  EXPECT_EQ(channel->name, "Default Game Channel");
  EXPECT_EQ(channel->description, "Generic notifications");
  EXPECT_EQ(channel->importance, 4);
  EXPECT_EQ(channel->lockScreenVisibility, 1);
  EXPECT_TRUE(channel->canShowBadge && channel->enableVibration && !channel->enableLights && !channel->canBypassDoNotDisturb);
}

TEST_F(NotificationServiceTest, PermissionFromTheConfiguredSession) {
  struct Row {
    const char* type;
    int session;
    bool asked;
  };
  // With otherwise default settings, the automatic type stays silent in session 1 and asks in
  // session 2, while Manual does not ask even in session 5.
  for (const Row& row : {Row{"AutoWithSession", 1, false}, Row{"AutoWithSession", 2, true}, Row{"Manual", 5, false}}) {
    // The recorded calls are static; without this reset the request from the second row would
    // still be found in the third.
    NotificationCenter::ResetForTests();
    ZorvikFrameworkSettings s;
    Remote::SetConfigValueZorvik(s, "AuthorizationType", ZorvikConfigValue(row.type));
    ZorvikFrameworkData::SessionCount(row.session);
    NotificationService fresh;
    fresh.Construct(&s);
    duz::test::RunToCompletion(ctx, fresh.Initialize());
    auto lines = NotificationCenter::Recorded().Lines();
    bool asked = std::find(lines.begin(), lines.end(), "RequestPermission(granted)") != lines.end();
    EXPECT_EQ(asked, row.asked) << row.type << " session " << row.session;
  }
}

TEST_F(NotificationServiceTest, GoingToTheBackgroundSchedulesByTimeWithBadgesAndDropsWhatIsTooSoon) {
  Init();
  // Queued out of order on purpose, so that the sorting by delivery time can be seen.
  Queue("3h", 3h);
  Queue("soon", 1s);
  Queue("1h", 1h);
  Queue("2h", 2h);
  Queue("10s", 10s);
  EXPECT_TRUE(NotificationCenter::scheduled().empty()) << "nothing goes to the phone in the foreground";
  ToBackground();
  // Sorted by time the queue is soon, 10s, 1h, 2h, 3h. The one due in 1 second is dropped, the
  // rest get badges 1 to 4, and the handover runs from the back, so 3h with badge 4 comes first.
  EXPECT_EQ(ScheduledWithBadges(), (std::vector<std::string>{"3h:4", "2h:3", "1h:2", "10s:1"})) << "handed over last first";
  ASSERT_EQ(service.PendingNotifications.size(), 4u);
  std::vector<std::string> queue;
  for (const auto& p : service.PendingNotifications) {
    queue.push_back(p->Notification->Title());
    EXPECT_FALSE(p->Notification->BadgeNumber()) << "badges are cleared on the queue";
    EXPECT_TRUE(p->Notification->Scheduled());
  }
  EXPECT_EQ(queue, (std::vector<std::string>{"10s", "1h", "2h", "3h"}));
}

TEST_F(NotificationServiceTest, AGivenBadgeStopsTheNumbering) {
  Init();
  Queue("3h", 3h);
  // One badge set by hand turns off both the numbering and the sorting. Otherwise the result would
  // be 1h with 1 and 3h with 2; here 3h stays in front and has no badge. The handover still runs
  // from the back, so 1h:9 is listed first.
  Queue("1h", 1h)->Notification->BadgeNumber(9);
  ToBackground();
  EXPECT_EQ(ScheduledWithBadges(), (std::vector<std::string>{"1h:9", "3h:0"}));
  EXPECT_EQ(service.PendingNotifications.front()->Notification->Title(), "3h") << "the order stays";
}

TEST_F(NotificationServiceTest, ComingBackCancelsEverythingScheduledAndEmptiesTheQueue) {
  Init();
  Queue("1h", 1h);
  Queue("1d", 24h);
  ToBackground();
  ASSERT_EQ(NotificationCenter::scheduled().size(), 2u);
  ToForeground();
  EXPECT_TRUE(NotificationCenter::scheduled().empty());
  EXPECT_TRUE(service.PendingNotifications.empty());
  // 25 hours is past both delivery times, so an empty display proves the cancelling and not merely
  // that nothing was due yet.
  engine::WallClock::Advance(25h);
  ctx.Frame();
  EXPECT_TRUE(NotificationCenter::displayed().empty());
}

TEST_F(NotificationServiceTest, ImmediateNotificationIsDeliveredInTheForegroundAndExpiredOnesAreDropped) {
  Init();
  auto now = Queue("now", std::nullopt);
  ASSERT_TRUE(now->Notification->Scheduled()) << "no delivery time: handed over at once";
  EXPECT_EQ(service.PendingNotifications.size(), 1u);
  Queue("later", 30s);
  // The frame lets the centre deliver "now", which then leaves the queue; the one entry left is
  // "later".
  ctx.Frame();
  EXPECT_EQ(events, std::vector<std::string>{"delivered now"});
  EXPECT_EQ(service.PendingNotifications.size(), 1u);

  // One second past the 30 that "later" had. It was never handed to the centre because the game
  // stayed in the foreground, so Tick reports it as expired instead of delivered.
  engine::WallClock::Advance(31s);
  service.Tick();
  EXPECT_EQ(events, (std::vector<std::string>{"delivered now", "expired later"}));
  EXPECT_TRUE(service.PendingNotifications.empty());

  // Scheduled past the service, so its id is in no queue entry. It is still displayed, which makes
  // two together with "now".
  engine::LocalNotification stranger;
  stranger.channelId = "defaultId";
  stranger.fireTime = engine::WallClock::LocalNow();
  NotificationCenter::Schedule(stranger);
  ctx.Frame();
  EXPECT_EQ(events.size(), 2u) << "a delivered id that is not queued raises nothing";
  EXPECT_EQ(NotificationCenter::displayed().size(), 2u);
}

TEST_F(NotificationServiceTest, NothingHappensBeforeInitializeEnds) {
  // The fixture's service is initialized only to supply a real notification. The null result below
  // is then due to `early` not being initialized, not to a null argument.
  Init();
  NotificationService early;
  early.Construct(&settings);
  early.OnFocusChanged(false);
  early.Tick();
  EXPECT_EQ(early.ScheduleNotification(service.CreateNotification()), nullptr);
}

TEST_F(NotificationServiceTest, GeneratedIdsAreNonNegativeAndFree) {
  Init();
  std::vector<int> ids;
  for (int i = 0; i < 40; ++i) {
    // The steps grow from 0 to 39 times 7919 microseconds, about 6.2 seconds in all, so the ids
    // come from many different instants while every notification stays far from its delivery time.
    engine::WallClock::Advance(std::chrono::microseconds(7919 * i));
    ids.push_back(*Queue("n", 1h)->Notification->Id());
  }
  for (int id : ids) EXPECT_GE(id, 0);
  auto first = *Queue("same", 1h)->Notification->Id();
  auto second = *Queue("same", 1h)->Notification->Id();
  EXPECT_NE(first, second) << "the same instant gives the next free id";
  // After the largest int the search goes on at 0, which keeps ids non-negative.
  EXPECT_EQ(second, first == 0x7fffffff ? 0 : first + 1);
  service.CancelNotification(first);
  // 40 from the loop plus two "same" entries, less the one cancelled.
  EXPECT_EQ(service.PendingNotifications.size(), 41u);
}

}  // namespace
