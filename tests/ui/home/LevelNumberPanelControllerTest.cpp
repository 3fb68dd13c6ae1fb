/*
 * Checks which slots the level strip builds for a saved level number, and what the level label
 * reads. A set of levels is spelled as letters and loaded first, because loading resets the
 * service registry; then the strip is built from named sprites and one frame runs. The strip's
 * layout children are then flattened into a single string, so each expectation compares icons,
 * backgrounds, numbers and dashes at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "tests/ui/home/HomeTestSupport.h"
#include "ui/home/LevelIndicatorController.h"
#include "ui/home/LevelIndicatorHandler.h"
#include "ui/home/LevelNumberPanelController.h"

namespace {

using namespace RuzaduVaved::MenuSystem;
using Panel = LevelNumberPanelController;
using RuzaduVaved::LevelSystem::GameType;

// The sprite's name is all that the expectations look at; the blank 8 by 8 texture is there
// because a sprite is created from one.
std::shared_ptr<engine::Sprite> Named(const std::string& name) {
  auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(8, 8));
  sprite->SetName(name);
  return sprite;
}

// Each variant is a pair with the "off" sprite first and the "on" sprite second.
// Icons(GameType::VIP, "vip", 3) gives "vip0 off"/"vip0 on" up to "vip2 off"/"vip2 on", and the
// digit tells an expectation which variant was picked.
Panel::LevelIndicatorData Icons(GameType type, const std::string& name, int variants) {
  Panel::LevelIndicatorData data;
  data.GameType = type;
  for (int i = 0; i < variants; ++i) {
    data.AllActivatedAndDisabledSpritesList.push_back(
        {Named(name + std::to_string(i) + " off"), Named(name + std::to_string(i) + " on")});
  }
  return data;
}

class LevelStripTest : public duz::test::HomeTest {
 protected:
  // A strip with icons for every game type (VIP three variants, draft two) unless left out.
  Panel* MakeStrip(bool withFitnessIcons = true) {
    engine::GameObject* holder = ctx.Create("Templates");
    // Under an inactive parent the dash and the indicator are not active in the scene themselves;
    // they only serve as templates for the panel.
    holder->SetActive(false);
    engine::GameObject* dash = engine::UiBuilder::CreateRect("Dash", holder->transform())->gameObject();
    engine::GameObject* slot = engine::UiBuilder::CreateRect("Indicator", holder->transform())->gameObject();
    auto* indicator = slot->AddComponent<LevelIndicatorController>();
    indicator->BackgroundImage(engine::UiBuilder::CreatePanel("Background", slot->transform(), engine::Color::white()));
    indicator->IndicatorImage(engine::UiBuilder::CreatePanel("Icon", slot->transform(), engine::Color::white()));
    indicator->IndicatorText(engine::UiBuilder::CreateText("Number", slot->transform(), "?"));

    engine::GameObject* go = ctx.Create("Level Strip");
    // The panel is added while its object is inactive and switched on at the end, so that it finds
    // its sprites, templates and icon list filled in when it is enabled.
    go->SetActive(false);
    auto* panel = go->AddComponent<Panel>();
    panel->NextLevelSprite = Named("next");
    panel->CurrentLevelSprite = Named("current");
    panel->CompletedLevelSprite = Named("completed");
    panel->DashObject = dash;
    panel->LevelIndicatorControllerTemplate = indicator;
    panel->LayoutParent = engine::UiBuilder::CreateRect("Layout", go->transform());
    panel->LevelIndicatorDataList = {Icons(GameType::Default, "number", 1), Icons(GameType::VIP, "vip", 3),
                                     Icons(GameType::Draft, "draft", 2)};
    if (withFitnessIcons) panel->LevelIndicatorDataList.push_back(Icons(GameType::Fitness, "fitness", 1));
    go->SetActive(true);
    return panel;
  }

  // The strip's slots, "text:icon/background" for an indicator and "-" for a dash.
  static std::string Describe(Panel* panel) {
    // The children are read in layout order, so the string also pins the order of slots and
    // dashes. A child without an indicator controller counts as a dash.
    std::string out;
    engine::Transform* parent = panel->LayoutParent.get();
    for (int i = 0; i < parent->childCount(); ++i) {
      engine::GameObject* child = parent->GetChild(i)->gameObject();
      if (!out.empty()) out += " ";
      auto* slot = child->GetComponent<LevelIndicatorController>();
      if (!slot) {
        out += "-";
        continue;
      }
      // A disabled image and an enabled one without a sprite both read "none".
      auto name = [](engine::Image* image) {
        return image->enabled() && image->sprite() ? image->sprite()->name() : std::string("none");
      };
      out += slot->IndicatorText()->text() + ":" + name(slot->IndicatorImage()) + "/" + name(slot->BackgroundImage());
    }
    return out;
  }

  std::string Strip(const std::string& letters, int levelNumber, bool withFitnessIcons = true) {
    // Loading must come before the strip is built, since it replaces the services. Each call
    // builds a new panel and describes that one, so a test can call this repeatedly.
    LoadLevels(letters, levelNumber);
    Panel* panel = MakeStrip(withFitnessIcons);
    ctx.Frame();
    return Describe(panel);
  }
};

TEST_F(LevelStripTest, ShowsTheDraftGroupOfTheCurrentLevel) {
  struct Case {
    const char* letters;
    int levelNumber;
    const char* strip;
  };
  // The saved number counts from zero. In "DDDRDR" the groups are DDDR and DR: number 4 is the
  // fifth level, so only level 5 and the draft closing its group show. Number 3 is the first draft
  // itself, so the three levels before it are completed and its icon is on. Draft, VIP and fitness
  // slots carry neither a number nor a background.
  const Case cases[] = {
      {"DDDRDR", 4, "5:number0 off/current - :draft0 off/none"},
      {"DDDRDR", 3,
       "1:number0 off/completed - 2:number0 off/completed - 3:number0 off/completed - :draft0 on/none"},
      {"DDDRDR", 0, "1:number0 off/current - 2:number0 off/next - 3:number0 off/next - :draft0 off/none"},
      // Levels after the last draft level are one more group; a set without one is one group.
      {"DRDD", 3, "3:number0 off/completed - 4:number0 off/current"},
      {"DDVD", 1, "1:number0 off/completed - 2:number0 off/current - :vip0 off/none - 4:number0 off/next"},
      {"VDF", 2, ":vip0 on/none - 2:number0 off/completed - :fitness0 on/none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.letters) + " at " + std::to_string(c.levelNumber));
    EXPECT_EQ(Strip(c.letters, c.levelNumber), c.strip);
  }
}

TEST_F(LevelStripTest, TheSettingsChooseTheIconVariantsClampedToThoseThereAre) {
  framework.Use(R"({"vipIconIndex":7,"draftIconIndex":1})");
  // Index 7 is cut to 2, the last of three VIP variants, while 1 is a valid draft variant and is
  // used as it is.
  EXPECT_EQ(Strip("VDR", 1), ":vip2 on/none - 2:number0 off/current - :draft1 off/none");
  framework.Use(R"({"vipIconIndex":-3})");
  // A negative index becomes 0. These settings no longer name a draft index, and the draft falls
  // back to variant 0.
  EXPECT_EQ(Strip("VDR", 2), ":vip0 on/none - 2:number0 off/completed - :draft0 on/none");
}

TEST_F(LevelStripTest, AGameTypeWithoutIconsShowsNoIcon) {
  // The fitness slot is still laid out between its dashes, with both images reading "none", so the
  // other slots keep their places.
  EXPECT_EQ(Strip("DFR", 0, false), "1:number0 off/current - :none/none - :draft0 off/none");
}

TEST_F(LevelStripTest, TheFitnessLevelIsInNoGroupSoTheFirstGroupShowsAsToCome) {
  LoadLevels("DDRDR", 3, true);
  Panel* panel = MakeStrip();
  ctx.Frame();
  // A current level outside the set has the number -1, although 3 was saved. With no position to
  // compare against, no slot is marked current or completed.
  EXPECT_EQ(panel->CurrentLevelNumber(), -1);
  ASSERT_EQ(panel->DraftLevelGroupList().size(), 2u);
  EXPECT_EQ(Describe(panel), "5:number0 off/next - 6:number0 off/next - :draft0 off/none");
}

TEST_F(LevelStripTest, WithoutACurrentLevelTheStripStaysEmpty) {
  // An empty set has no level to be current, and the strip then makes neither groups nor slots.
  LoadLevels("", 0);
  Panel* panel = MakeStrip();
  ctx.Frame();
  EXPECT_EQ(panel->LayoutParent->childCount(), 0);
  EXPECT_TRUE(panel->DraftLevelGroupList().empty());
}

TEST_F(LevelStripTest, TheLevelLabelShowsTheOneBasedLevelNumber) {
  // Number 41 lies far beyond the three levels of the set and still reads "Level 42", so the label
  // shows the running number and does not wrap it to the set's size.
  for (int levelNumber : {0, 41}) {
    LoadLevels("DDR", levelNumber);
    engine::GameObject* go = ctx.Create("Level Label");
    auto* label = go->AddComponent<RuzaduVaved::StandardUiComponents::LevelIndicatorHandler>();
    label->levelText = engine::UiBuilder::CreateText("Text", go->transform(), "");
    ctx.Frame();
    EXPECT_EQ(label->levelText->text(), "Level " + std::to_string(levelNumber + 1));
  }
}

}  // namespace
