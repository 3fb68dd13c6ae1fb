/*
 * Checks the signal bus as a container hands it out: who hears a fired signal, and when a handler
 * stops hearing it. The fixture installs the bus, declares PopupClosed and resolves the bus, and
 * the tests subscribe and fire on that instance. Handlers run inside Fire, so results are checked
 * right after it, with no frame in between.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SignalBus.h"
#include "engine/di/SignalBusInstaller.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::GameTestContext;

namespace {

struct PopupClosed {
  std::string name;
};
struct NeverDeclared {};

class Listener : public Behaviour {
 public:
  int heard = 0;
  void OnClosed(const PopupClosed&) { ++heard; }
};

class SignalBusTest : public ::testing::Test {
 protected:
  SignalBusTest() {
    container.Install<SignalBusInstaller>();
    // Must follow the install: declaring on a container without a bus throws DiException, as the
    // last test shows.
    container.DeclareSignal<PopupClosed>();
    bus = container.Resolve<SignalBus>();
  }
  GameTestContext ctx;
  DiContainer container;
  SignalBus* bus = nullptr;
};

}  // namespace

TEST_F(SignalBusTest, AHandlerMayUnsubscribeOthersDuringAFire) {
  std::string heard;
  EventToken second;
  bus->Subscribe<PopupClosed>([&](const PopupClosed& s) {
    heard += "1:" + s.name + " ";
    // Handler 2 is removed while the first Fire is still running, and that same Fire must already
    // skip it. During the second Fire the token is stale, and removing it again must change
    // nothing.
    bus->Unsubscribe(second);
  });
  second = bus->Subscribe<PopupClosed>([&](const PopupClosed&) { heard += "2 "; });
  EventToken third;
  third = bus->Subscribe<PopupClosed>([&](const PopupClosed&) {
    heard += "3 ";
    bus->Unsubscribe(third);
  });
  bus->Fire(PopupClosed{"shop"});
  bus->Fire(PopupClosed{"menu"});
  EXPECT_EQ(heard, "1:shop 3 1:menu ");
}

TEST_F(SignalBusTest, MemberHandlersStopWithTheirObject) {
  auto* listener = ctx.Create()->AddComponent<Listener>();
  bus->Subscribe<PopupClosed>(listener, &Listener::OnClosed);
  bus->Fire(PopupClosed{});
  Object::Destroy(listener->gameObject());
  bus->Fire(PopupClosed{});
  EXPECT_EQ(listener->heard, 1);
}

TEST_F(SignalBusTest, UndeclaredSignalsLogAnErrorAndDoNothing) {
  int calls = 0;
  EventToken token = bus->Subscribe<NeverDeclared>([&](const NeverDeclared&) { ++calls; });
  EXPECT_FALSE(token);
  bus->Fire(NeverDeclared{});
  EXPECT_EQ(calls, 0);
  // One error comes from Subscribe and one from Fire.
  EXPECT_EQ(ctx.log().Count("signal '(anonymous namespace)::NeverDeclared' was not declared", true), 2);
}

TEST_F(SignalBusTest, SubContainersShareTheParentsBus) {
  auto sub = container.CreateSubContainer();
  EXPECT_TRUE(sub->HasBinding<SignalBus>());
  EXPECT_EQ(sub->Resolve<SignalBus>(), bus);
  DiContainer bare;
  EXPECT_THROW(bare.DeclareSignal<PopupClosed>(), DiException);
}
