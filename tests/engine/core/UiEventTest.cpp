/*
 * Checks an event with two kinds of listener: wired ones, and run-time ones added with
 * AddListener. Wired calls run first, survive RemoveAllListeners and go along when an object is
 * copied, with targets inside the copied tree replaced by their counterparts. Run-time listeners
 * stay with the original. Listeners write to one list owned by the fixture, so the tests can
 * compare both order and receiver.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/UiEvent.h"
#include "tests/support/GameTestContext.h"

using namespace engine;

namespace {

// Set by the fixture's constructor and cleared by its destructor, so Screen's methods may be
// called only while a UiEventTest exists.
std::vector<std::string>* g_heard = nullptr;

struct Screen : Behaviour {
  std::string label;
  void OnPicked(int n) { g_heard->push_back(label + " picked " + std::to_string(n)); }
  void Close() { g_heard->push_back(label + " closed"); }
};

// A widget whose copy follows its members, as every component's does.
struct Picker : Behaviour {
  UiEvent<int> onPicked;
};

class UiEventTest : public ::testing::Test {
 protected:
  UiEventTest() { g_heard = &heard; }
  ~UiEventTest() override { g_heard = nullptr; }
  duz::test::GameTestContext ctx;
  std::vector<std::string> heard;
};

}  // namespace

TEST_F(UiEventTest, WiredListenersRunFirstAndOutliveRemoveAllListeners) {
  auto* screen = ctx.Create("screen")->AddComponent<Screen>();
  screen->label = "screen";
  UiEvent<int> ev;
  // Added before the wired ones, yet expected after them: the kind of listener decides first, then
  // the order of adding.
  ev.AddListener([&](int n) { heard.push_back("run-time " + std::to_string(n)); });
  ev.Wire(screen, &Screen::OnPicked);
  // Close takes no argument, so the event's int is dropped for this call.
  ev.Wire(screen, &Screen::Close);
  ev.Wire([&](int) { heard.push_back("plain"); });
  ev.Invoke(1);
  ev.RemoveAllListeners();
  ev.Invoke(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"screen picked 1", "screen closed", "plain", "run-time 1",
                                             "screen picked 2", "screen closed", "plain"}));
  EXPECT_EQ(ev.wiredCount(), 3u);
  EXPECT_EQ(ev.listenerCount(), 0u);

  heard.clear();
  Object::Destroy(screen->gameObject());
  ev.Invoke(3);
  // Both calls on the destroyed screen are skipped, while the plain callable has no target object
  // and still runs.
  EXPECT_EQ(heard, (std::vector<std::string>{"plain"}));
}

TEST_F(UiEventTest, CopyingALiveObjectKeepsItsWiringPointedIntoTheCopy) {
  // The picker calls a screen inside its own tree and one outside it.
  auto* outside = ctx.Create("outside")->AddComponent<Screen>();
  outside->label = "outside";
  GameObject* root = ctx.Create("card");
  auto* inside = root->AddComponent<Screen>();
  inside->label = "inside";
  auto* picker = ctx.Create("picker", root->transform())->AddComponent<Picker>();
  picker->onPicked.Wire(inside, &Screen::OnPicked);
  picker->onPicked.Wire(outside, &Screen::OnPicked);
  picker->onPicked.AddListener([&](int) { heard.push_back("run-time"); });

  GameObject* copy = Object::Instantiate(root);
  auto* copiedInside = copy->GetComponent<Screen>();
  copiedInside->label = "copy";
  auto* copiedPicker = copy->GetComponentInChildren<Picker>();
  ASSERT_NE(copiedPicker, picker);
  copiedPicker->onPicked.Invoke(7);
  // There is no "run-time" entry, because the listener added to the original is not copied.
  EXPECT_EQ(heard, (std::vector<std::string>{"copy picked 7", "outside picked 7"}));
  EXPECT_EQ(copiedPicker->onPicked.WiredTarget(0), copiedInside);

  heard.clear();
  picker->onPicked.Invoke(8);
  EXPECT_EQ(heard, (std::vector<std::string>{"inside picked 8", "outside picked 8", "run-time"}));

  // A template built by content and copied from its first copy keeps its wiring too.
  Prefab card("Card", [](GameObject& r) {
    auto* s = r.AddComponent<Screen>();
    s->label = "built";
    GameObject::Create("picker", r.transform())->AddComponent<Picker>()->onPicked.Wire(s, &Screen::Close);
  });
  GameObject* first = Object::Instantiate(card);
  // Copies the live first object and does not run the builder again, so the wiring has to be
  // redirected, not rebuilt.
  GameObject* second = Object::Instantiate(first);
  // The label tells the screens apart: "built closed" would mean that the call still reached the
  // first copy.
  second->GetComponent<Screen>()->label = "second";
  heard.clear();
  second->GetComponentInChildren<Picker>()->onPicked.Invoke(0);
  EXPECT_EQ(heard, (std::vector<std::string>{"second closed"}));
}
