/*
 * Checks local notifications from scheduling through display to tap and dismissal. The wall clock
 * is overridden, so tests move time with Advance, but a due notification shows only when a frame
 * ends or DeliverDue is called. Display and the received event are separate: the event feeds the
 * fixture's list while the application is in the foreground, whereas a paused application gets
 * just the displayed entry.
 */
#include "engine/platform/NotificationCenter.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "tests/support/GameTestContext.h"

namespace {

using engine::LocalNotification;
using engine::NotificationCenter;

class NotificationCenterTest : public ::testing::Test {
 protected:
  // The context is a member, so the engine is up before this body registers channels and
  // subscribes. The channels must exist before Schedule, which refuses an unknown one.
  NotificationCenterTest() {
    engine::WallClock::SetOverride(engine::WallClock::TimePoint{} + std::chrono::hours(500000));
    engine::NotificationChannel channel;
    channel.id = "c";
    NotificationCenter::RegisterChannel(channel);
    engine::NotificationChannel silent;
    silent.id = "silent";
    silent.canShowBadge = false;
    NotificationCenter::RegisterChannel(silent);
    NotificationCenter::received().Subscribe([this](const LocalNotification& n) { received.push_back(n.id); });
  }
  // The override is process-wide and would otherwise carry over into later tests.
  ~NotificationCenterTest() override { engine::WallClock::SetOverride(std::nullopt); }

  // The fire time counts from the overridden clock's present, so a second call after Advance
  // starts from the new time.
  int Schedule(int seconds, std::optional<int> number = std::nullopt, std::string channel = "c") {
    LocalNotification n;
    n.channelId = std::move(channel);
    n.title = "t" + std::to_string(seconds);
    n.number = number;
    n.fireTime = engine::WallClock::LocalNow() + std::chrono::seconds(seconds);
    return NotificationCenter::Schedule(n);
  }

  duz::test::GameTestContext ctx;
  std::vector<int> received;
};

TEST_F(NotificationCenterTest, FiresAtItsTimeAtTheEndOfAFrame) {
  int early = Schedule(10);
  int late = Schedule(20);
  EXPECT_NE(early, late);
  EXPECT_EQ(Schedule(5, std::nullopt, "nope"), -1) << "an unknown channel keeps nothing";
  // The clock now stands exactly at the first fire time, which already counts as due; the one at
  // 20 s has to wait.
  engine::WallClock::Advance(std::chrono::seconds(10));
  EXPECT_TRUE(NotificationCenter::displayed().empty()) << "the phone delivers on its own time, here the frame end";
  ctx.Frame();
  ASSERT_EQ(NotificationCenter::displayed().size(), 1u);
  EXPECT_EQ(NotificationCenter::displayed()[0].id, early);
  EXPECT_EQ(received, std::vector<int>{early});

  engine::Application::SimulatePause(true);
  engine::WallClock::Advance(std::chrono::seconds(10));
  ctx.Frame();
  EXPECT_EQ(NotificationCenter::displayed().size(), 2u);
  EXPECT_EQ(received, std::vector<int>{early}) << "in the background only the tray shows it";
  EXPECT_TRUE(NotificationCenter::scheduled().empty());
}

TEST_F(NotificationCenterTest, CancelDismissBadgeAndTap) {
  int b = Schedule(1);
  int c = Schedule(2, std::nullopt, "silent");
  int d = Schedule(100);
  NotificationCenter::CancelScheduled(d);
  engine::WallClock::Advance(std::chrono::seconds(5));
  // Delivers without running a frame. Both b and c are past their time, while d was canceled.
  NotificationCenter::DeliverDue();
  EXPECT_EQ(NotificationCenter::displayed().size(), 2u);
  EXPECT_TRUE(NotificationCenter::scheduled().empty()) << "the canceled one never shows";
  EXPECT_EQ(NotificationCenter::badgeCount(), 1) << "a badge-less channel does not count";
  // An explicit number sets the badge, whereas b, which has none, counted as 1.
  int a = Schedule(1, 7);
  engine::WallClock::Advance(std::chrono::seconds(5));
  NotificationCenter::DeliverDue();
  EXPECT_EQ(NotificationCenter::badgeCount(), 7) << "the newest number shows";
  EXPECT_TRUE(NotificationCenter::Tap(a));
  ASSERT_TRUE(NotificationCenter::lastOpened());
  EXPECT_EQ(NotificationCenter::lastOpened()->id, a);
  NotificationCenter::CancelDisplayed(a);
  // With a gone, the badge falls back to what b alone gives.
  EXPECT_EQ(NotificationCenter::badgeCount(), 1);
  NotificationCenter::CancelAllDisplayed();
  EXPECT_EQ(NotificationCenter::badgeCount(), 0);
  // Both were dismissed just above, and a notification that is no longer displayed can't be
  // tapped.
  EXPECT_FALSE(NotificationCenter::Tap(b));
  EXPECT_FALSE(NotificationCenter::Tap(c));
}

}  // namespace
