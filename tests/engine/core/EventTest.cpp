#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "tests/support/GameTestContext.h"

using namespace engine;

TEST(Event, RaiseCallsInOrderAndHandlersMayUnsubscribeDuringRaise) {
  Event<int> ev;
  std::vector<std::string> calls;
  EventToken second;
  EventToken first = ev.Subscribe([&](int v) {
    calls.push_back("first" + std::to_string(v));
    ev.Unsubscribe(first);   // itself
    ev.Unsubscribe(second);  // and a later one: it is not called any more
  });
  second = ev.Subscribe([&](int) { calls.push_back("second"); });
  ev.Subscribe([&](int v) {
    calls.push_back("third" + std::to_string(v));
    ev.Subscribe([&](int) { calls.push_back("added"); });  // waits for the next raise
  });
  ev.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first1", "third1"}));
  calls.clear();
  ev.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"third2", "added"}));
}

namespace {
struct Listener : Behaviour {
  int heard = 0;
  void OnPing() { ++heard; }
};
}  // namespace

TEST(Event, MemberSubscriptionsSkipDestroyedObjectsAndUnsubscribeByMethod) {
  duz::test::GameTestContext ctx;
  Event<> ev;
  auto* a = ctx.Create()->AddComponent<Listener>();
  auto* b = ctx.Create()->AddComponent<Listener>();
  ev.Subscribe(a, &Listener::OnPing);
  ev.Subscribe(b, &Listener::OnPing);
  ev.Raise();
  ev.Unsubscribe(a, &Listener::OnPing);
  Object::Destroy(b);  // memory stays until the end of the frame, but it is dead now
  ev.Raise();
  EXPECT_EQ(a->heard, 1);
  EXPECT_EQ(b->heard, 1);
}

TEST(Event, ScopedSubscriptionEndsWithItsScopeAndOutlivesTheEvent) {
  int heard = 0;
  ScopedSubscription outlives;
  {
    Event<> ev;
    {
      ScopedSubscription sub = ev.Subscribe([&] { ++heard; });
      ev.Raise();
    }
    ev.Raise();
    outlives = ev.Subscribe([&] { ++heard; });
  }
  outlives.Reset();  // the event is gone: harmless
  EXPECT_EQ(heard, 1);
}

TEST(Event, CopyingAnEventCopiesNoSubscribers) {
  Event<> ev;
  int heard = 0;
  ev.Subscribe([&] { ++heard; });
  Event<> copy = ev;
  copy.Raise();
  EXPECT_EQ(heard, 0);
}

TEST(Event, SlotsOfDestroyedListenersGoAndUnsubscribeNamesTheLiveObject) {
  duz::test::GameTestContext ctx;
  Event<> ev;
  auto* gone = ctx.Create()->AddComponent<Listener>();
  ev.Subscribe(gone, &Listener::OnPing);
  ev.Subscribe([] {});
  Object::Destroy(gone->gameObject());
  ev.Raise();
  EXPECT_EQ(ev.Count(), 1u);  // only the plain handler is left
  ev.Subscribe(gone, &Listener::OnPing);  // a dead object subscribes nothing
  EXPECT_EQ(ev.Count(), 1u);
  ctx.Frame();  // its memory is freed; a new listener may take its address
  auto* fresh = ctx.Create()->AddComponent<Listener>();
  ev.Subscribe(fresh, &Listener::OnPing);
  ev.Unsubscribe(fresh, &Listener::OnPing);
  ev.Raise();
  EXPECT_EQ(fresh->heard, 0);
  EXPECT_EQ(ev.Count(), 1u);
}
