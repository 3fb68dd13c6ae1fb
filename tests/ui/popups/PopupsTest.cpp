/*
 * Runs the popups inside the game that MenuFlowTest starts, mostly through taps on real buttons,
 * and checks what they leave behind in the popup service, the levels, the ads and the saved stats.
 * PopupsTest covers the service itself and single popups, while VipLevelTest and ProfileTest build
 * on it with the setup for one popup each. Popups are destroyed some time after they disappear, so
 * tests that follow one to its end hold it in an engine::Ref, which turns false once the object is
 * gone. Other checks rest on elapsed game time, so the waits between the steps matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include "character/stats/CharacterStatsService.h"
#include "character/stats/MuscleMassPanelController.h"
#include "character/upgrades/CharacterUpgradeHandler.h"
#include "character/upgrades/CharacterUpgradeService.h"
#include "core/save/SaveService.h"
#include "content/MenusContent.h"
#include "content/PopupsContent.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/ui/menus/MenuFlow.h"
#include "ui/buttons/DefaultButton.h"
#include "ui/menus/HomeMenu.h"
#include "ui/popups/CharacterProfilePopup.h"
#include "ui/popups/NoInternetPopup.h"
#include "ui/popups/SettingsPopup.h"
#include "ui/popups/VIPLevelPopup.h"

namespace {

using RuzaduVaved::CharacterStatsService;
using RuzaduVaved::GameSystem::GameState;
using RuzaduVaved::PopupSystem::CharacterProfilePopup;
using RuzaduVaved::PopupSystem::NoInternetPopup;
using RuzaduVaved::PopupSystem::SettingsPopup;
using RuzaduVaved::PopupSystem::VIPLevelPopup;

class PopupsTest : public duz::test::MenuFlowTest {
 protected:
  // Looks the service up on each call and keeps no pointer, so a call reflects what is registered
  // at that moment.
  CharacterStatsService* Stats() const { return RuzaduVaved::Zorvik::GetService<CharacterStatsService>(); }
};

TEST_F(PopupsTest, EveryShowMakesAPopupAndATapOnItsBackgroundEndsIt) {
  Start({"warmup"});
  SettingsPopup* first = Popups()->Show<SettingsPopup>();
  SettingsPopup* second = Popups()->Show<SettingsPopup>();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  // With two popups of the same type open, the lookup returns the newer one, which is also the one
  // the tap below closes.
  EXPECT_EQ(Popups()->Get<SettingsPopup>(), second);
  EXPECT_EQ(Popups()->Popups().size(), 2u);
  ctx.Seconds(0.5f);
  EXPECT_TRUE(Popups()->IsVisible<SettingsPopup>());

  // A negative time means that the popup has not disappeared yet; RunUntil waits for the callback
  // to replace it.
  float hiddenAt = -1.0f;
  second->OnPostDisappear().Subscribe([&hiddenAt] { hiddenAt = engine::Time::time(); });
  engine::Ref<SettingsPopup> gone(second);
  // Beside the card, on the dimmed backdrop.
  Tap({6.0f, 300.0f});
  ASSERT_TRUE(RunUntil([&hiddenAt] { return hiddenAt >= 0.0f; }, 1.0f));
  ctx.Seconds(0.05f);
  EXPECT_TRUE(gone) << "kept until 0.1 s after it disappeared";
  // This brings the total to about 0.15 s after the disappearance, past the 0.1 s for which the
  // popup is kept.
  ctx.Seconds(0.1f);
  EXPECT_FALSE(gone);
  ctx.Frame();
  EXPECT_EQ(Popups()->Popups().size(), 1u);
  EXPECT_EQ(Popups()->Get<SettingsPopup>(), first);
}

TEST_F(PopupsTest, WithoutATemplateNothingShowsAndAnErrorLineSaysWhatToAdd) {
  Start({"warmup"});
  // Takes away every template, so that Show has nothing to copy.
  Popups()->popupTemplates.clear();
  EXPECT_EQ(Popups()->Show<SettingsPopup>(), nullptr);
  EXPECT_EQ(Popups()->Popups().size(), 0u);
  EXPECT_FALSE(Popups()->IsVisible<SettingsPopup>());
  // Compares the whole list of errors, so a second line or a different text fails as well.
  EXPECT_EQ(ctx.log().Messages(engine::LogLevel::Error),
            std::vector<std::string>{"There is no template for this popup. Add it to the popup templates of the PopupService."});
  ctx.log().Clear();
}

TEST_F(PopupsTest, TheNoInternetPopupClosesAtTheFirstCheckAfterTheNetworkIsBack) {
  Start({"warmup"});
  Offline(true);
  NoInternetPopup* popup = Popups()->Show<NoInternetPopup>();
  ASSERT_NE(popup, nullptr);
  // The network returns 1.2 s after the popup was shown. It is still open at 1.45 s and closing by
  // 1.55 s, so it reacts at its next periodic check and not the moment the connection is back.
  ctx.Seconds(1.2f);
  Offline(false);
  ctx.Seconds(0.25f);
  EXPECT_FALSE(popup->IsDisappearing());
  ctx.Seconds(0.1f);
  // Accepts both a popup that is still disappearing and one that has already finished.
  EXPECT_TRUE(popup->IsDisappearing() || !popup->IsVisible());
}

TEST_F(PopupsTest, TheVipGiveUpButtonGrowsInWithAnOvershootAfterItsDelay) {
  Start({"warmup"});
  // Create makes the popup without showing it, which leaves room to set the delay and the duration
  // before Appear uses them.
  auto* popup = Popups()->Create<VIPLevelPopup>();
  ASSERT_NE(popup, nullptr);
  popup->appearDelay = 2.0f;
  popup->appearDuration = 0.3f;
  popup->Appear();
  engine::Transform* button = popup->loseItButton->transform();
  // Just short of the 2 s delay, when the button must still have no size.
  ctx.Seconds(1.95f);
  EXPECT_EQ(button->localScale().x, 0.0f);
  float biggest = 0.0f;
  // Keeps the largest scale seen over the frames around the animation. A plain ease would never
  // pass 1, so a peak above 1.02 shows the overshoot; afterwards the scale settles at exactly 1.
  for (int i = 0; i < 20; ++i) {
    ctx.Frame();
    biggest = std::max(biggest, button->localScale().x);
  }
  EXPECT_GT(biggest, 1.02f);
  ctx.Seconds(0.2f);
  EXPECT_FLOAT_EQ(button->localScale().x, 1.0f);
}

class VipLevelTest : public PopupsTest {
 protected:
  // Adds a VIP level and starts the game on it with "warmup" as the level after. AddLevels comes
  // before Start, which names the level by its id. The popup is fetched with Get, not shown by the
  // test, so the assertion also proves that the game opened it by itself.
  void StartVip() {
    auto vip = duz::test::MakeTemplateLevel({"vip_test", {"vip_game"}, {"vip_game"}});
    vip->gameType = RuzaduVaved::LevelSystem::GameType::VIP;
    vip->header = "VIP LEVEL";
    vip->explanation = "Play like a star";
    AddLevels({vip});
    Start({"vip_test", "warmup"});
    popup = Popups()->Get<VIPLevelPopup>();
    ASSERT_NE(popup, nullptr);
    // The popup's play and give-up taps are there once it has come in.
    ctx.Seconds(2.5f);
  }
  // A Ref, so that a test can ask whether the popup still exists after it has closed.
  engine::Ref<VIPLevelPopup> popup;
};

TEST_F(VipLevelTest, TheLevelHandlerOffersTheVipLevelOverAHomeWithoutItsPlayButton) {
  StartVip();
  EXPECT_TRUE(popup->IsVisible());
  EXPECT_EQ(popup->HeaderText()->text(), "VIP LEVEL");
  EXPECT_EQ(popup->Explanation()->text(), "Play like a star");
  // The home menu is there behind the popup, but its play button is switched off, so the level
  // can't be started around the offer.
  EXPECT_FALSE(Menu<RuzaduVaved::MenuSystem::HomeMenu>()->playButton->gameObject()->activeSelf());
  EXPECT_EQ(game->CurrentGameState(), GameState::Ready);
}

TEST_F(VipLevelTest, AWatchedVideoStartsTheLevelOnceAndKeepsTheTapGuard) {
  framework.ads.rewardedResult = true;
  StartVip();
  ASSERT_TRUE(TapButton(content::kVipPlayButton));
  // A second click, made directly on the popup straight after the tap. It must not show another
  // video, so the count below stays at 1.
  popup->ClickPlayButton();
  ctx.Seconds(1.0f);
  EXPECT_EQ(Count("Ads.ShowRewarded vip_level"), 1);
  EXPECT_EQ(Count(R"(Ads.ShowRewarded vip_level {"rewarded_id":"vip_test","level_index":0})"), 1);
  EXPECT_EQ(game->CurrentGameState(), GameState::Playing);
  EXPECT_FALSE(popup) << "gone once it has disappeared";
}

TEST_F(VipLevelTest, AVideoClosedEarlyLeavesTheOfferOpenForAnotherTry) {
  framework.ads.rewardedResult = false;
  StartVip();
  ASSERT_TRUE(TapButton(content::kVipPlayButton));
  // The first video gave no reward, so the button has to work again; each tap shows its own video,
  // which makes two.
  ASSERT_TRUE(TapButton(content::kVipPlayButton));
  EXPECT_EQ(Count("Ads.ShowRewarded vip_level"), 2);
  EXPECT_EQ(game->CurrentGameState(), GameState::Ready);
  EXPECT_TRUE(popup->IsVisible());
}

TEST_F(VipLevelTest, GivingItUpSkipsTheLevelAndLoadsTheNextOnce) {
  StartVip();
  // Taken before the tap, so that Reloaded can tell the scene loaded by giving up from those
  // loaded before.
  int scenes = gameScenesLoaded;
  ASSERT_TRUE(TapButton(content::kLoseItButton));
  // Both direct clicks come after the choice is made. Another give-up must not skip a second
  // level, and a play click must not show a video.
  popup->ClickLoseItButton();
  popup->ClickPlayButton();
  EXPECT_EQ(Count("Ads.ShowRewarded"), 0);
  ASSERT_TRUE(Reloaded(scenes));
  EXPECT_EQ(Reloads(), 1);
  // The VIP level had index 0, so number 1 means that exactly one level was skipped.
  EXPECT_EQ(levels->CurrentLevelNumber(), 1);
  EXPECT_EQ(levels->CurrentLevel()->ID(), "warmup");
}

class ProfileTest : public PopupsTest {
 protected:
  // Opens the profile with a tap and gives it half a second to come in. Returns null when the
  // button can't be tapped, which is why callers assert the result before using it.
  CharacterProfilePopup* Open() {
    if (!TapButton(content::kProfileButton)) return nullptr;
    ctx.Seconds(0.5f);
    return Popups()->Get<CharacterProfilePopup>();
  }
};

TEST_F(ProfileTest, ShowsTheBioTheBarsAndTheSavedName) {
  Start({"warmup"});
  Stats()->Age(18);
  Stats()->Championship(0);
  // Given in lower case and expected as "ABC" below: the popup shows the team in capitals.
  Stats()->Team("abc");
  Stats()->Name("Joe");
  CharacterProfilePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->IsVisible());
  EXPECT_EQ(popup->ageText->text(), "<style=StatBioMat>Age : </style><style=StatBioSize>18</style>");
  EXPECT_EQ(popup->championshipText->text(),
            "<style=StatBioMat>Championship : </style><style=StatBioSize>0</style>");
  EXPECT_EQ(popup->teamText->text(), "<style=StatBioMat>Team : </style><style=StatBioSize>ABC</style>");
  EXPECT_EQ(popup->nameInputField->text(), "Joe");
  EXPECT_EQ(popup->dataControllerParent->childCount(), 5) << "one bar per stat";
  // The muscle-mass panel fills its own stars, not the template's.
  engine::Transform* stars = popup->muscleMassPanelController->starParent.get();
  EXPECT_TRUE(stars->IsChildOf(popup->transform()));
  EXPECT_EQ(stars->childCount(), 5);
}

// The popup's picture is filmed from a copy of the player away from the field; the copy is not
// the character the upgrades dress, and it goes with the popup.
TEST_F(ProfileTest, ShowsACopyOfThePlayerOnItsPictureAndLeavesTheUpgradesToTheFieldPlayer) {
  Start({"warmup"});
  auto* upgrades = RuzaduVaved::Zorvik::GetService<RuzaduVaved::UpgradeSystem::CharacterUpgradeService>();
  ASSERT_NE(upgrades, nullptr);
  // Remembered before the popup opens, to be compared with what the service returns while the copy
  // exists.
  RuzaduVaved::CharacterUpgradeHandler* dressed = upgrades->GetCharacterUpgradeHandler();
  ASSERT_NE(dressed, nullptr);
  CharacterProfilePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  engine::Ref<engine::GameObject> copy(popup->InstantiatedCharacter());
  ASSERT_TRUE(copy);
  auto* camera = copy->GetComponentInChildren<engine::Camera>();
  auto* picture = popup->GetComponentInChildren<engine::RawImage>();
  ASSERT_NE(camera, nullptr);
  ASSERT_NE(picture, nullptr);
  // The camera films into the very texture that the popup's picture shows. The cast brings both
  // pointers to the same type for the comparison.
  EXPECT_EQ(std::static_pointer_cast<engine::Texture>(camera->targetTexture()), picture->texture());
  EXPECT_GT(camera->transform()->position().z, 900.0f) << "filmed away from the field";
  EXPECT_EQ(copy->GetComponentInChildren<RuzaduVaved::CharacterUpgradeHandler>(true), nullptr);
  EXPECT_EQ(upgrades->GetCharacterUpgradeHandler(), dressed);

  ASSERT_TRUE(TapButton(content::kBackButton));
  ctx.Seconds(0.5f);
  // Closing the popup destroys the copied character along with it.
  EXPECT_FALSE(copy);
}

TEST_F(ProfileTest, TheNameIsSavedWhicheverWayThePopupGoes) {
  Start({"warmup"});
  Stats()->Name("Joe");
  // Back: saved as it disappears.
  CharacterProfilePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  popup->nameInputField->SetText("Rookie");
  ASSERT_TRUE(TapButton(content::kBackButton));
  ctx.Seconds(0.5f);
  EXPECT_EQ(Stats()->GetName(), "Rookie");
  // Gone with its object.
  popup = Open();
  ASSERT_NE(popup, nullptr);
  popup->nameInputField->SetText("Star");
  // Destroyed while still open, so the name can't have been saved by a disappearance; "Star" has
  // to be stored as the object goes.
  engine::Object::Destroy(popup->gameObject());
  ctx.Frame();
  EXPECT_EQ(Stats()->GetName(), "Star");
  // A popup that never showed the name keeps the saved one.
  auto* unseen = Popups()->Create<CharacterProfilePopup>();
  ASSERT_NE(unseen, nullptr);
  engine::Object::Destroy(unseen->gameObject());
  ctx.Frame();
  EXPECT_EQ(Stats()->GetName(), "Star");
}

TEST_F(ProfileTest, APopupThatOutlivesTheStatsServiceSavesNothingAndAsksForNoService) {
  Start({"warmup"});
  Stats()->Name("Joe");
  CharacterProfilePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  popup->nameInputField->SetText("Rookie");
  // Emptied first, so that the later search for missing service lines covers only the destruction.
  ctx.log().Clear();
  // The order matters: the service goes first, so the popup has an unsaved name and nowhere to put
  // it when its turn comes.
  engine::Object::Destroy(Stats());
  engine::Object::Destroy(popup->gameObject());
  ctx.Frames(2);
  EXPECT_TRUE(Lines("There is no service like").empty());
  // Read straight from the save, because the stats service no longer exists. "Joe" shows that the
  // typed "Rookie" was not written.
  EXPECT_EQ(RuzaduVaved::SaveSystem::SaveService::Get<std::string>("Zorvik.CharacterStatsService.Name", ""), "Joe");
}

}  // namespace
