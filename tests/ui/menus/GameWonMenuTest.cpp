/*
 * Plays a level to its win and checks what the won menu shows, what it pays and how it leads to
 * the next level. The tests share one path: start the game with a given order, win, wait for the
 * menu, then tap continue or show the menu again. Showing again must not repeat the stat gains,
 * and continuing again must not repeat the payment. Offline, a popup can stand between the tap and
 * the reload, depending on the settings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "character/stats/CharacterStatsController.h"
#include "character/stats/CharacterStatsService.h"
#include "character/stats/StatsVisualData.h"
#include "character/upgrades/CharacterUpgradeHandler.h"
#include "content/MenusContent.h"
#include "content/PopupsContent.h"
#include "content/kit/ui/Palette.h"
#include "content/kit/ui/Sprites.h"
#include "core/currency/CurrencyService.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tests/ui/menus/MenuFlow.h"
#include "ui/menus/GameWonMenu.h"
#include "ui/popups/NoInternetPopup.h"

namespace {

using RuzaduVaved::CharacterStatsController;
using RuzaduVaved::CharacterStatsService;
using RuzaduVaved::LevelSystem::StatsType;
using RuzaduVaved::MenuSystem::GameWonMenu;
using RuzaduVaved::PopupSystem::NoInternetPopup;

class GameWonMenuTest : public duz::test::MenuFlowTest {
 protected:
  // Plays the first level of `order` and wins it; true once the won menu is up.
  bool Win(const std::vector<std::string>& order, std::string_view settings = {}) {
    // `settings` is a bare JSON fragment such as "canPlayWithNoInternet":true. Start puts a comma
    // before it and the closing brace after it, so it must bring neither.
    Start(order, settings);
    Play();
    EndLevel(false);
    return RunUntil([this] { return Menus()->IsVisible<GameWonMenu>(); }, 3.0f);
  }
  std::vector<CharacterStatsController*> Rows() const {
    return Menu<GameWonMenu>()->GetComponentsInChildren<CharacterStatsController>();
  }
  static std::string TextOf(CharacterStatsController* row) { return row->statText->text(); }
  // The service is looked up on every call instead of being kept, so this can also be used after
  // the scene has been reloaded.
  double Money() const {
    return RuzaduVaved::Zorvik::GetService<RuzaduVaved::CurrencySystem::CurrencyService>()->GetCurrency("Money")->Currency();
  }
  CharacterStatsService* Stats() const { return RuzaduVaved::Zorvik::GetService<CharacterStatsService>(); }
};

TEST_F(GameWonMenuTest, ShowsTheLevelsGainsAndLossesAndCountsTheMoneyUp) {
  // Fame +15 %, Skill +8 %, Happiness -5 % of the way to the first draft's targets.
  ASSERT_TRUE(Win({"scrimmage", "warmup"}));
  std::vector<CharacterStatsController*> rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  // The percentages appear as whole numbers with the sign set apart, and the rows keep this order.
  // A loss differs from a gain in sign, colour, icon and background.
  EXPECT_EQ(TextOf(rows[0]), "+ 15 Fame");
  EXPECT_EQ(TextOf(rows[1]), "+ 8 Skill");
  EXPECT_EQ(TextOf(rows[2]), "- 5 Happiness");
  using content::kit::Palette;
  using content::kit::Sprites;
  EXPECT_EQ(rows[0]->statText->color(), Palette::PositiveDark);
  EXPECT_EQ(rows[0]->icon->sprite(), Sprites::Get("icon_star"));
  EXPECT_EQ(rows[0]->background->sprite(), Sprites::Get("circle"));
  EXPECT_EQ(rows[2]->statText->color(), Palette::NegativeDark);
  EXPECT_EQ(rows[2]->icon->sprite(), Sprites::Get("icon_arrow_down"));
  EXPECT_EQ(rows[2]->background->sprite(), Sprites::Get("ring"));
  EXPECT_EQ(Stats()->Fame(), 15);
  EXPECT_EQ(Stats()->Skill(), 8);

  engine::Text* money = Menu<GameWonMenu>()->moneyText.get();
  EXPECT_NE(money->text(), "100") << "counted up over 0.7 s";
  ctx.Seconds(0.5f);
  EXPECT_EQ(money->text(), "100");
  // Shown once more in the same scene: the gains go in only once.
  Menus()->Show<GameWonMenu>();
  // Showing the menu again restarts the count: 0.3 s in it has not reached 100, and 1.3 s in it
  // has. The fame stays at 15 instead of going to 30, and there are still three rows, not six.
  ctx.Seconds(0.3f);
  EXPECT_NE(money->text(), "100");
  ctx.Seconds(1.0f);
  EXPECT_EQ(money->text(), "100");
  EXPECT_EQ(Stats()->Fame(), 15);
  EXPECT_EQ(Rows().size(), 3u);
}

// The card shows the player beside his gains: a copy of him away from the field, filmed into the
// card's picture, one copy however often the menu shows, and not the character the upgrades dress.
TEST_F(GameWonMenuTest, ShowsThePlayerOnItsPictureFromACopyAwayFromTheField) {
  ASSERT_TRUE(Win({"warmup"}));
  auto* picture = Menu<GameWonMenu>()->GetComponentInChildren<engine::RawImage>();
  ASSERT_NE(picture, nullptr);
  // Finds the cameras that render into the very texture the card displays. The render texture is
  // cast to its base type so that the two shared pointers can be compared, and destroyed cameras
  // are passed over. The search runs anew at each call, so it can be repeated after the second
  // show.
  auto filming = [picture] {
    std::vector<engine::Camera*> cameras;
    for (engine::Camera* camera : engine::Object::FindObjectsOfType<engine::Camera>()) {
      if (camera->alive() && std::static_pointer_cast<engine::Texture>(camera->targetTexture()) == picture->texture()) {
        cameras.push_back(camera);
      }
    }
    return cameras;
  };
  ASSERT_EQ(filming().size(), 1u);
  engine::Camera* camera = filming().front();
  EXPECT_GT(camera->transform()->position().z, 900.0f);
  // The camera hangs below the copy, so the copy is reached through the camera's parent.
  engine::Transform* copy = camera->transform()->parent();
  EXPECT_NE(copy->GetComponentInChildren<engine::SkinnedMeshRenderer>(), nullptr);
  // The `true` makes the search cover inactive children as well, so a handler that is merely
  // switched off would be found too.
  EXPECT_EQ(copy->GetComponentInChildren<RuzaduVaved::CharacterUpgradeHandler>(true), nullptr);
  Menus()->Show<GameWonMenu>();
  ctx.Frame();
  // Had the second show made a copy of its own, two cameras would now film into the picture.
  EXPECT_EQ(filming().size(), 1u);
}

TEST_F(GameWonMenuTest, ContinuePaysOnceAndLoadsTheNextLevel) {
  ASSERT_TRUE(Win({"warmup", "practice"}));
  double before = Money();
  int scenes = gameScenesLoaded;
  GameWonMenu* menu = Menu<GameWonMenu>();
  ASSERT_TRUE(TapButton(content::kContinueButton));
  EXPECT_EQ(Money(), before + 100.0);
  // This goes past the button and calls the menu directly, so the menu itself has to ignore the
  // repeat. The money goes up by 100 at the tap, by nothing here and by nothing during the reload.
  menu->Continue();
  EXPECT_EQ(Money(), before + 100.0);
  ASSERT_TRUE(Reloaded(scenes));
  EXPECT_EQ(Money(), before + 100.0);
  EXPECT_EQ(Reloads(), 1);
  EXPECT_EQ(levels->CurrentLevelNumber(), 1);
  EXPECT_EQ(levels->CurrentLevel()->ID(), "practice");
}

TEST_F(GameWonMenuTest, OfflineTheNextLevelWaitsForTheNetworkInAPopup) {
  // Reachability is set through a static call and would outlast the test; the fixture's destructor
  // sets it back to connected.
  Offline(true);
  // With a threshold of 1, the one level won here is enough to bring the popup up.
  ASSERT_TRUE(Win({"warmup", "practice"}, R"("levelsBeforeNoInternetPopup":1)"));
  int scenes = gameScenesLoaded;
  double before = Money();
  ASSERT_TRUE(TapButton(content::kContinueButton));
  ctx.Seconds(1.0f);
  NoInternetPopup* first = Popups()->Get<NoInternetPopup>();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->IsVisible());
  EXPECT_EQ(Money(), before + 100.0) << "paid at the first tap";
  EXPECT_EQ(Reloads(), 0);

  // Closed by hand while still offline: a new popup takes its place.
  ASSERT_TRUE(TapButton(content::kCloseButton));
  ctx.Seconds(1.0f);
  NoInternetPopup* second = Popups()->Get<NoInternetPopup>();
  ASSERT_NE(second, nullptr);
  // Only the two addresses are compared. The first popup is gone by now and must not be
  // dereferenced.
  EXPECT_NE(second, first);
  EXPECT_TRUE(second->IsVisible());
  EXPECT_EQ(Popups()->Popups().size(), 1u) << "the first one is gone";

  // The network comes back: the popup closes itself and the next level loads.
  Offline(false);
  // Nothing is tapped here: the returning network alone sets off the reload. `scenes` was read
  // before the first tap, and the earlier zero from Reloads() shows that no reload had been asked
  // for while offline.
  ASSERT_TRUE(Reloaded(scenes));
  EXPECT_EQ(Reloads(), 1);
  EXPECT_EQ(levels->CurrentLevel()->ID(), "practice");
  EXPECT_EQ(Money(), before + 100.0);
}

// The parameter is the settings fragment that is handed on to Win().
class OfflineWithoutThePopup : public GameWonMenuTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(OfflineWithoutThePopup, LoadsTheNextLevelAtOnce) {
  Offline(true);
  ASSERT_TRUE(Win({"warmup", "practice"}, GetParam()));
  int scenes = gameScenesLoaded;
  ASSERT_TRUE(TapButton(content::kContinueButton));
  EXPECT_EQ(Popups()->Get<NoInternetPopup>(), nullptr);
  EXPECT_TRUE(Reloaded(scenes));
  EXPECT_EQ(levels->CurrentLevel()->ID(), "practice");
}

// Either setting is enough by itself: playing offline is allowed, or the threshold of 2 is not
// reached after a single won level.
INSTANTIATE_TEST_SUITE_P(Settings, OfflineWithoutThePopup,
                         ::testing::Values(R"("canPlayWithNoInternet":true)", R"("levelsBeforeNoInternetPopup":2)"));

// A stat without looks, or more stats than rows: the rest of the menu is still right.
TEST_F(GameWonMenuTest, AStatWithoutLooksOrWithoutARowIsLeftOutWithAnErrorLine) {
  // Load hands out the shared resource, so a copy is changed and put in its place. The override
  // has to be there before Win() starts the game and the menu reads it.
  auto looks = std::make_shared<RuzaduVaved::StatsVisualData>(
      *engine::Resources::Load<RuzaduVaved::StatsVisualData>(RuzaduVaved::StatsVisualData::kResourceName));
  std::erase_if(looks->statsSettings, [](const auto& s) { return s.statsType == StatsType::Fans; });
  engine::Resources::Override(std::string(RuzaduVaved::StatsVisualData::kResourceName), looks);
  auto level = duz::test::MakeTemplateLevel({"crowded", {"crowded_game"}, {"crowded_game"}});
  // Six stats meet four rows. Fans has no looks and uses up no row, so Fame, Skill, Health and
  // Happiness fill all four, and the second Fame finds none left.
  level->stats = {{StatsType::Fame, 10.0f},   {StatsType::Fans, 10.0f},     {StatsType::Skill, 10.0f},
                  {StatsType::Health, 10.0f}, {StatsType::Happiness, 10.0f}, {StatsType::Fame, 10.0f}};
  AddLevels({level});
  ASSERT_TRUE(Win({"crowded"}));

  std::vector<CharacterStatsController*> rows = Rows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(TextOf(rows[0]), "+ 10 Fame");
  EXPECT_EQ(TextOf(rows[1]), "+ 10 Skill");
  EXPECT_EQ(TextOf(rows[3]), "+ 10 Happiness");
  std::vector<std::string> errors = ctx.log().Messages(engine::LogLevel::Error);
  // The whole list is compared, so an additional error line or another order fails the test as
  // well.
  EXPECT_EQ(errors, (std::vector<std::string>{"GameWonMenu: the visual data has no settings for Fans",
                                               "GameWonMenu: no stat row is left for Fame"}));
  ctx.log().Clear();
}

}  // namespace
