/*
 * Runs the debug panel against a container of sample options and works it as a user would, with
 * keys, taps and typed text. The options read and write the fixture's own fields through lambdas,
 * so a test can follow a change both ways: from a row into a field, and from a field back to what
 * the row shows. The panel catches up with changed values and options when a frame runs, so checks
 * on its rows come after one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/debug/DebugOptions.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/Button.h"
#include "engine/ui/DebugPanel.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using duz::test::UiTest;

namespace {

enum class Mode { Easy, Normal, Hard };

Vector2 Centre(const Component* c) {
  // Corners 0 and 2 lie opposite each other, so their average is the centre. The cast is
  // unchecked: pass only components that sit on a RectTransform.
  Vector3 k[4];
  static_cast<const RectTransform*>(c->transform())->GetWorldCorners(k);
  return {(k[0].x + k[2].x) / 2, (k[0].y + k[2].y) / 2};
}

class DebugPanelTest : public ::testing::Test {
 protected:
  // Declared first, so it is set up before the options and outlives them when the fixture is
  // destroyed.
  UiTest ui;
  std::shared_ptr<OptionContainer> options = std::make_shared<OptionContainer>("Game");
  bool god = false;
  double speed = 1.0;
  long long coins = 100;
  std::string player = "Ann";
  Mode mode = Mode::Normal;
  int resets = 0;
  DebugPanel* panel = nullptr;

  // Registers options of several kinds so that toggles, sliders, fields and buttons all appear,
  // spread over two categories. `Level` gets no setter, which makes it read-only. The closing
  // frame lets the installed panel run once before a test begins.
  DebugPanelTest() {
    options->AddBool("GodMode", [this] { return god; }, [this](bool v) { god = v; }).SetCategory("Cheats");
    options->AddFloat("Speed", [this] { return speed; }, [this](double v) { speed = v; })
        .SetCategory("Cheats")
        .SetRange(0, 4)
        .SetStep(0.5);
    options->AddInt("Coins", [this] { return coins; }, [this](long long v) { coins = v; }).SetCategory("Cheats");
    options->AddAction("Reset", [this] { ++resets; }).SetCategory("Cheats").SetDisplayName("Reset level");
    options->AddText("Player", [this] { return player; }, [this](std::string v) { player = std::move(v); })
        .SetCategory("Profile");
    options->AddEnum<Mode>("Mode", {{"Easy", Mode::Easy}, {"Normal", Mode::Normal}, {"Hard", Mode::Hard}},
                           [this] { return mode; }, [this](Mode m) { mode = m; })
        .SetCategory("Profile");
    options->AddInt("Level", [] { return 7LL; }).SetCategory("Profile");
    DebugOptions::AddContainer(options);
    panel = DebugPanel::Install();
    ui.Frame();
  }

  // Press and release fall in separate frames, so each call is one whole key press and a second
  // call counts as a new one.
  void PressKey(KeyCode key) {
    InputFeed::KeyDown(key);
    ui.Frame();
    InputFeed::KeyUp(key);
    ui.Frame();
  }
  // Searches only the rows now listed, so an option of another category gives null. The pointer
  // leads into the panel's list: look it up again once the rows may have been rebuilt.
  const DebugPanel::Row* Find(const std::string& name) {
    for (const auto& r : panel->rows()) {
      // Compares the option's name and not its label: the row found as "Reset" reads "Reset level"
      // on screen.
      if (r.option->name() == name) return &r;
    }
    return nullptr;
  }
  std::vector<std::string> Labels() {
    std::vector<std::string> out;
    for (const auto& r : panel->rows()) out.push_back(r.label->text());
    return out;
  }
};

}  // namespace

TEST_F(DebugPanelTest, OpensWithTheKeyAndListsTheRowsOfACategory) {
  EXPECT_FALSE(panel->isOpen());
  // Installing again returns the existing panel and does not make a second one.
  EXPECT_EQ(DebugPanel::Install(), panel);
  PressKey(KeyCode::F1);
  ASSERT_TRUE(panel->isOpen());
  EXPECT_EQ(panel->categories(), (std::vector<std::string>{"Cheats", "Profile"}));
  EXPECT_EQ(panel->currentCategory(), "Cheats");
  EXPECT_EQ(Labels(), (std::vector<std::string>{"GodMode", "Speed", "Coins", "Reset level"}));
  EXPECT_NE(Find("GodMode")->toggle, nullptr);
  EXPECT_NE(Find("Speed")->slider, nullptr);
  EXPECT_NE(Find("Coins")->field, nullptr);
  EXPECT_NE(Find("Reset")->button, nullptr);
  EXPECT_EQ(Find("Coins")->field->text(), "100");
  EXPECT_EQ(Find("Speed")->value->text(), "1");

  ui.Tap(Centre(panel->TabButton("Profile")));
  EXPECT_EQ(panel->currentCategory(), "Profile");
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Player", "Mode", "Level"}));
  EXPECT_EQ(Find("Level")->value->text(), "7");  // read-only: shown, not editable
  EXPECT_EQ(Find("Level")->field, nullptr);

  PressKey(KeyCode::F1);
  EXPECT_FALSE(panel->isOpen());
}

TEST_F(DebugPanelTest, ChangesMadeOnRowsGoThroughTheOptions) {
  panel->Open();
  ui.Frame();
  ui.Tap(Centre(Find("GodMode")->toggle));
  EXPECT_TRUE(god);

  // The slider snaps to the option's step.
  Slider* slider = Find("Speed")->slider;
  RectTransform* track = slider->rectTransform();
  Vector3 c[4];
  track->GetWorldCorners(c);
  // Four fifths along a track from 0 to 4 is 3.2, which the step of 0.5 turns into 3.
  ui.Tap({c[0].x + (c[2].x - c[0].x) * 0.8f, (c[0].y + c[2].y) / 2});
  EXPECT_DOUBLE_EQ(speed, 3.0);
  ui.Frame();
  EXPECT_EQ(Find("Speed")->value->text(), "3");

  InputField* coinsField = Find("Coins")->field;
  ui.Tap(Centre(coinsField));
  // Three backspaces clear the "100", then the new digits follow, and the newline ends the edit,
  // which writes the number back.
  InputFeed::Text("\b\b\b250\n");
  ui.Frame();
  EXPECT_EQ(coins, 250);

  ui.Tap(Centre(Find("Reset")->button));
  ui.Tap(Centre(Find("Reset")->button));
  EXPECT_EQ(resets, 2);

  panel->ShowCategory("Profile");
  // Each tap moves on to the next entry, and after the last one it wraps round: Normal, Hard,
  // Easy.
  ui.Tap(Centre(Find("Mode")->button));
  EXPECT_EQ(mode, Mode::Hard);
  ui.Tap(Centre(Find("Mode")->button));
  EXPECT_EQ(mode, Mode::Easy);
  ui.Frame();
  EXPECT_EQ(Find("Mode")->button->GetComponentInChildren<Text>()->text(), "Easy");

  // A value changed elsewhere shows up.
  player = "Bo";
  ui.Frame();
  EXPECT_EQ(Find("Player")->field->text(), "Bo");
}

TEST_F(DebugPanelTest, RowsFollowOptionsThatComeAndGo) {
  panel->Open();
  ui.Frame();
  // The negative sort order puts the new row ahead of those added earlier without one.
  options->AddAction("Win", [] {}).SetCategory("Cheats").SetSortOrder(-1);
  ui.Frame();
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Win", "GodMode", "Speed", "Coins", "Reset level"}));

  // A row whose option went writes nothing, even before the panel rebuilt.
  InputField* stale = Find("Coins")->field;
  options->Remove("Coins");
  // Setting the text and ending the edit are both tried before a frame runs, while the row still
  // exists. Neither may write to `coins` now that its option is gone.
  stale->SetText("5");
  stale->onEndEdit().Raise("5");
  EXPECT_EQ(coins, 100);
  ui.Frame();
  EXPECT_EQ(Find("Coins"), nullptr);

  // The fixture still holds the container; taking it off the list is enough to empty the panel.
  DebugOptions::RemoveContainer(options.get());
  ui.Frame();
  EXPECT_TRUE(panel->rows().empty());
  EXPECT_TRUE(panel->categories().empty());
}

TEST_F(DebugPanelTest, FiveQuickTapsInTheTopRightCornerToggleIt) {
  Vector2 corner{797, 597};  // past the close button that sits in the corner while open
  // Four taps are one too few, so the panel must stay shut until the fifth.
  for (int i = 0; i < 4; ++i) ui.Tap(corner);
  EXPECT_FALSE(panel->isOpen());
  ui.Tap(corner);
  EXPECT_TRUE(panel->isOpen());
  // Taps elsewhere, or too slow, do not count.
  for (int i = 0; i < 5; ++i) ui.Tap({400, 590});
  EXPECT_TRUE(panel->isOpen());
  // Half a second after each tap breaks the series, so five of these do not close the open panel,
  // while the five quick ones that follow do.
  for (int i = 0; i < 5; ++i) {
    ui.Tap(corner);
    ui.ctx.Seconds(0.5f);
  }
  EXPECT_TRUE(panel->isOpen());
  for (int i = 0; i < 5; ++i) ui.Tap(corner);
  EXPECT_FALSE(panel->isOpen());
  // Open, the close button in the corner closes it at once.
  panel->Open();
  ui.Tap({780, 580});
  EXPECT_FALSE(panel->isOpen());
}

// As many categories as the game registers, some with long names: every tab's label reads whole
// on one line inside its tab, on a phone's screen and on a wide window, and the rows start below
// the tabs.
TEST_F(DebugPanelTest, EveryTabLabelFitsItsTabOnOneLine) {
  // These thirteen categories join the fixture's two and make the fifteen checked below.
  auto more = std::make_shared<OptionContainer>("More");
  for (const char* name : {"Back-end", "Game", "Save", "RemoteConfig", "Icon", "Ads", "Parlen", "Currency", "Score",
                           "Quality", "FingerController", "UI", "Outfits"}) {
    more->AddAction(std::string("Do") + name, [] {}).SetCategory(name);
  }
  DebugOptions::AddContainer(more);
  panel->Open();
  for (auto [width, height] : {std::pair{540, 960}, std::pair{1080, 2340}, std::pair{800, 600}}) {
    Screen::SetSize(width, height);
    ui.Frame();
    ui.Frame();
    ASSERT_EQ(panel->categories().size(), 15u);
    // Starts at the top of the screen and sinks to the lowest tab edge found, since y grows
    // upwards.
    float tabsBottom = static_cast<float>(height);
    for (const std::string& category : panel->categories()) {
      Button* tab = panel->TabButton(category);
      ASSERT_NE(tab, nullptr) << category;
      const Text* label = tab->GetComponentInChildren<Text>();
      EXPECT_LE(label->preferredWidth(), tab->rectTransform()->rect().width) << category << " at " << width;
      // A lower bound on the font size, so a label cannot pass the width check by shrinking until
      // nobody can read it.
      EXPECT_GE(label->fontSize(), 11.0f) << category << " at " << width;
      Vector3 k[4];
      tab->rectTransform()->GetWorldCorners(k);
      EXPECT_GE(k[0].x, 0.0f) << category;
      EXPECT_LE(k[2].x, static_cast<float>(width)) << category;
      tabsBottom = std::min(tabsBottom, k[0].y);
    }
    panel->ShowCategory("Cheats");
    ui.Frame();
    Vector3 k[4];
    panel->rows().front().rect->GetWorldCorners(k);
    // Corner 1 is at the top of the row, and it must lie below the lowest tab.
    EXPECT_LT(k[1].y, tabsBottom) << "at " << width;
  }
  DebugOptions::RemoveContainer(more.get());
}
