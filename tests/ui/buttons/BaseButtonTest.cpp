/*
 * Taps one control per table row and compares what was heard, what vibrated, what was logged,
 * which events were raised and what state was left. A row's make function builds the control in a
 * fresh ButtonTest and may hand back a closure that reads the state after the tap. Two further
 * tests cover toggles that start from a saved setting and buttons that are copied. The order
 * matters: build the control, run a frame so that it starts, then tap.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/Text.h"
#include "tests/ui/buttons/ButtonTestSupport.h"
#include "ui/buttons/BaseButton.h"
#include "ui/buttons/ButtonHaptic.h"
#include "ui/buttons/ButtonSound.h"
#include "ui/buttons/DefaultButton.h"
#include "ui/buttons/DefaultToggleButton.h"
#include "ui/buttons/ToggleHapticButton.h"
#include "ui/buttons/ToggleMusicButton.h"
#include "ui/buttons/ToggleSoundButton.h"

using namespace RuzaduVaved;
using duz::test::ButtonTest;

namespace {

// Notes the control's events in the test's recorder.
void Listen(ButtonTest& t, BaseButton* b) {
  b->OnPointerDownEvent().Subscribe([&t] { t.ctx.recorder().Add("down"); });
  b->OnPointerUpEvent().Subscribe([&t] { t.ctx.recorder().Add("up"); });
  b->OnPointerClickEvent().Subscribe([&t] { t.ctx.recorder().Add("click"); });
  if (auto* toggle = dynamic_cast<BaseToggleButton*>(b)) {
    toggle->OnToggleOnEvent().Subscribe([&t] { t.ctx.recorder().Add("on"); });
    toggle->OnToggleOffEvent().Subscribe([&t] { t.ctx.recorder().Add("off"); });
  }
}

// One row of the table: how to build a control and what a single tap on it should produce.
struct Case {
  std::string name;
  // Makes the control; returns a check of the state after the tap ("" when nothing to check).
  std::function<std::function<std::string()>(ButtonTest&)> make;
  // Sounds are listed by the step in which they began and sorted by name within it, so "ButtonTap
  // ButtonUp" says nothing about which came first.
  std::string heard;
  // Presets in the order they were played, with "skipped " before one that was recorded but not
  // performed.
  std::string haptics;
  std::string logLine;  // empty: no click line
  std::string events;
  std::string state;
};

std::string OnOff(bool on) { return on ? "on" : "off"; }

const Case kCases[] = {
    {"default button",
     [](ButtonTest& t) {
       Listen(t, t.Make<DefaultButton>());
       return std::function<std::string()>();
     },
     "down: ButtonDown | up: ButtonTap ButtonUp", "Selection", "Button clicked: DefaultButton", "down up click", ""},
    {"button not interactable",
     [](ButtonTest& t) {
       auto* b = t.Make<DefaultButton>();
       // Blocking the button takes away the click event and the log line, but press and release
       // are still raised, with the inactive sound and a warning haptic.
       b->SetInteractable(false);
       Listen(t, b);
       return std::function<std::string()>();
     },
     "down: ButtonDown | up: ButtonInactive ButtonUp", "Warning", "", "down up", ""},
    {"described button, quiet press",
     [](ButtonTest& t) {
       auto* b = t.Make<DefaultButton>();
       b->description = "Play";
       b->playDownSound = false;
       b->triggerHaptic = false;
       Listen(t, b);
       return std::function<std::string()>();
     },
     "down:  | up: ButtonTap ButtonUp", "", "Button clicked: Play", "down up click", ""},
    {"toggle switched on sounds for the state it leaves",
     [](ButtonTest& t) {
       auto* b = t.Make<DefaultToggleButton>();
       Listen(t, b);
       // The toggle starts off and ends on, yet the sound expected is ButtonDisabled, the one for
       // the old state.
       return std::function<std::string()>([b] { return OnOff(b->ToggleState()); });
     },
     "down: ButtonDown | up: ButtonDisabled ButtonUp", "Selection", "Button clicked: DefaultToggleButton",
     "down up click on", "on"},
    {"toggle not interactable still flips",
     [](ButtonTest& t) {
       auto* b = t.Make<DefaultToggleButton>();
       // Starts on, so the flip shows as an off event. No click goes with it, because the button
       // is not interactable.
       b->Initialize(true);
       b->SetInteractable(false);
       Listen(t, b);
       return std::function<std::string()>([b] { return OnOff(b->ToggleState()); });
     },
     "down: ButtonDown | up: ButtonInactive ButtonUp", "Warning", "", "down up off", "off"},
    {"sound toggle switched off is not heard",
     [](ButtonTest& t) {
       // Sound is still on at the press, so ButtonDown is heard. The release turns it off, and
       // nothing new is heard in that step.
       Listen(t, t.Make<ToggleSoundButton>());
       return std::function<std::string()>([&t] { return OnOff(t.sounds->IsSoundEnabled()); });
     },
     "down: ButtonDown | up: ", "Selection", "Button clicked: ToggleSoundButton", "down up click off", "off"},
    {"sound toggle switched on",
     [](ButtonTest& t) {
       // Set before the control is made, so the toggle starts off and its press is silent. The tap
       // turns sound on in time for ButtonEnabled.
       t.sounds->IsSoundEnabled(false);
       Listen(t, t.Make<ToggleSoundButton>());
       return std::function<std::string()>([&t] { return OnOff(t.sounds->IsSoundEnabled()); });
     },
     "down:  | up: ButtonEnabled", "Selection", "Button clicked: ToggleSoundButton", "down up click on", "on"},
    {"music toggle",
     [](ButtonTest& t) {
       // Unlike the plain toggle above, this one sounds for the state it enters: music ends off
       // and ButtonDisabled is heard.
       Listen(t, t.Make<ToggleMusicButton>());
       return std::function<std::string()>([&t] { return OnOff(t.music->IsMusicEnabled()); });
     },
     "down: ButtonDown | up: ButtonDisabled ButtonUp", "Selection", "Button clicked: ToggleMusicButton",
     "down up click off", "off"},
    {"haptic toggle switches haptics off before its own tap",
     [](ButtonTest& t) {
       // The setting is already off when the tap asks for its haptic, so the preset is recorded as
       // skipped.
       Listen(t, t.Make<ToggleHapticButton>());
       return std::function<std::string()>([&t] { return OnOff(t.data->IsHapticEnabled()); });
     },
     "down: ButtonDown | up: ButtonDisabled ButtonUp", "skipped Selection", "Button clicked: ToggleHapticButton",
     "down up click off", "off"},
    {"sound add-on",
     [](ButtonTest& t) {
       // The add-on plays its tap sound even though the button beside it is not interactable.
       t.Make<ButtonSound>()->GetComponent<engine::Button>()->SetInteractable(false);
       return std::function<std::string()>();
     },
     "down:  | up: ButtonTap", "", "", "", ""},
    {"sound add-on with press and release",
     [](ButtonTest& t) {
       auto* s = t.Make<ButtonSound>();
       s->playDownSound = s->playUpSound = true;
       s->playTapSound = false;
       return std::function<std::string()>();
     },
     "down: ButtonDown | up: ButtonUp", "", "", "", ""},
    {"haptic add-on",
     [](ButtonTest& t) {
       // One tap plays the preset twice, and the add-on makes no sound and logs no click.
       t.Make<ButtonHaptic>()->hapticType = engine::HapticPatterns::PresetType::RigidImpact;
       return std::function<std::string()>();
     },
     "down:  | up: ", "RigidImpact RigidImpact", "", "", ""},
};

TEST(Buttons, EachKindSoundsVibratesLogsAndRaisesAsItShould) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // A new fixture per row resets the shared services, so a setting switched off by one row
    // cannot leak into the next. It is declared before state, whose closure points into it.
    ButtonTest t;
    auto state = c.make(t);
    t.ctx.Frame();  // the setting toggles take their state as they start
    // Drops whatever was logged during set-up, so that the count below covers the tap alone.
    t.ctx.log().Clear();
    // This must run before the checks below, since it performs the tap and clears the earlier
    // haptics.
    EXPECT_EQ(t.TapAndListen(), c.heard);
    EXPECT_EQ(ButtonTest::Haptics(), c.haptics);
    EXPECT_EQ(t.ctx.log().Count("Button clicked: ", true), c.logLine.empty() ? 0 : 1);
    if (!c.logLine.empty()) {
      EXPECT_TRUE(t.ctx.log().Has(c.logLine));
    }
    EXPECT_EQ(t.ctx.recorder().Joined(), c.events);
    if (state) {
      EXPECT_EQ(state(), c.state);
    }
  }
}

TEST(Buttons, SettingTogglesShowTheSavedSettingWhenTheyStart) {
  ButtonTest t;
  // Saved before the toggle exists, so its first frame has to pick the value up: the label goes
  // from "?" to OFF, and the tap then turns both label and setting on.
  t.music->IsMusicEnabled(false);
  auto* toggle = t.Make<ToggleMusicButton>();
  toggle->useText = true;
  toggle->buttonText = engine::UiBuilder::CreateText("label", toggle->transform(), "?");
  t.Frame();
  EXPECT_FALSE(toggle->ToggleState());
  EXPECT_EQ(toggle->buttonText->text(), "OFF");
  t.TapAndListen();
  EXPECT_EQ(toggle->buttonText->text(), "ON");
  EXPECT_TRUE(t.music->IsMusicEnabled());
}

// Counts calls on the object it sits on, which shows whether the original or the copy was reached.
class Counter : public engine::Behaviour {
 public:
  void Hit() { ++hits; }
  int hits = 0;
};

TEST(Buttons, ACopiedButtonKeepsItsWiringPointedAtTheCopyAndDropsRunTimeListeners) {
  ButtonTest t;
  auto* original = t.Make<DefaultButton>("template");
  auto* counter = original->gameObject()->AddComponent<Counter>();
  // Wired to a component on the same object, so that a copy has a counterpart of its own to point
  // at.
  original->OnPointerClickEvent().Wire(counter, &Counter::Hit);
  int runTime = 0;
  original->OnPointerClickEvent().AddListener([&runTime] { ++runTime; });
  original->transform()->SetLocalPosition({1000, 1000, 0});  // off the screen

  engine::GameObject* copy = engine::Object::Instantiate(original->gameObject(), t.root);
  // The copy would otherwise keep the template's place off the screen, and the tap in the middle
  // would miss it.
  copy->transform()->SetLocalPosition({0, 0, 0});
  auto* button = copy->GetComponent<DefaultButton>();
  // Clears listeners added at run time but must leave wired ones, or the copy's counter would stay
  // at 0.
  button->OnPointerClickEvent().RemoveAllListeners();
  t.TapAndListen();
  EXPECT_EQ(copy->GetComponent<Counter>()->hits, 1);
  EXPECT_EQ(counter->hits, 0);
  EXPECT_EQ(runTime, 0);
}

}  // namespace
