/*
 * Takes the wardrobe menu through the running game, from the tap that opens it to the one that
 * leaves it. Which upgrade button shows depends on the previewed item's unlocked, active and
 * disabled flags and on the money in the wallet, so the tests set those, press a preview and
 * compare the names of the visible buttons. Frames have to pass after each action before its
 * outcome is read. Two tests leave the menu closed and work on the menu's build step or the
 * portrait service directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "character/models/CharacterBase.h"
#include "character/upgrades/CharacterUpgradeService.h"
#include "character/upgrades/UpgradeableObjectController.h"
#include "character/upgrades/UpgradeableObjectData.h"
#include "core/currency/CurrencyService.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/ui/menus/MenuFlow.h"
#include "ui/menus/HomeMenu.h"
#include "ui/upgrade/CharacterObjectUpgradeMenu.h"
#include "ui/upgrade/PortraitService.h"
#include "ui/upgrade/UpgradeableObjectPreviewButton.h"
#include "ui/upgrade/UpgradeableObjectTabButton.h"
#include "ui/upgrade/UpgradeableObjectTabContent.h"
#include "ui/upgrade/UpgradeableObjectUpgradeButtonActivate.h"
#include "ui/upgrade/UpgradeableObjectUpgradeButtonCurrency.h"
#include "ui/upgrade/UpgradeableObjectUpgradeButtonRemove.h"
#include "ui/upgrade/UpgradeableObjectUpgradeButtonRewarded.h"
#include "ui/upgrade/UpgradeableObjectUpgradeButtonSelected.h"

namespace duz::test {
namespace {

using RuzaduVaved::CharacterObjectUpgradeMenu;
using RuzaduVaved::PortraitService;
using RuzaduVaved::UpgradeableObjectPreviewButton;
using RuzaduVaved::UpgradeableObjectTabContent;
using RuzaduVaved::UpgradeableObjectUpgradeButtonBase;
using RuzaduVaved::UpgradeSystem::UpgradeableObject;
using Item = std::shared_ptr<UpgradeableObject>;

// The shipped wardrobe, opened from the home menu by a tap.
class UpgradeMenuTest : public MenuFlowTest {
 protected:
  // An ASSERT here ends only this helper, so after a failed opening the calling test still runs
  // on.
  void Open() {
    ASSERT_TRUE(TapButton("Upgrade Button"));
    // Waits for both a chosen preview and the end of the appearing animation, for at most 3
    // seconds.
    ASSERT_TRUE(RunUntil([this] { return Wardrobe()->CurrentPreviewButton() != nullptr && !Wardrobe()->IsAppearing(); }, 3.0f));
  }
  void StartAndOpen(double money) {
    Start({"warmup", "practice"});
    // Set before opening, so the first choice of buttons already sees this amount.
    SetMoney(money);
    Open();
  }
  CharacterObjectUpgradeMenu* Wardrobe() const { return Menu<CharacterObjectUpgradeMenu>(); }
  // Currency 0 is the money that prices are paid in. The same method name sets the amount when
  // given an argument and reads it without one.
  static void SetMoney(double amount) {
    RuzaduVaved::Zorvik::GetService<RuzaduVaved::CurrencySystem::CurrencyService>()->GetCurrency(0)->Currency(amount);
  }
  static double Money() {
    return RuzaduVaved::Zorvik::GetService<RuzaduVaved::CurrencySystem::CurrencyService>()->GetCurrency(0)->Currency();
  }

  // The ids come in the order of the tab buttons, which the tests compare as well.
  std::vector<std::string> TabIds() const {
    std::vector<std::string> ids;
    for (const auto& tab : Wardrobe()->TabButtons()) ids.push_back(tab->upgradeableObjectData->dataId);
    return ids;
  }
  // Opens the tab of that category and lets its start sequence run.
  UpgradeableObjectTabContent* OpenTab(const std::string& id) {
    const auto& tabs = Wardrobe()->TabButtons();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
      if (tabs[i]->upgradeableObjectData->dataId != id) continue;
      // The position in the list is also the index the menu expects.
      Wardrobe()->PressTabButton(static_cast<int>(i));
      ctx.Frames(30);
      return Wardrobe()->CurrentTabContent();
    }
    // Marks the test as failed without stopping it, so callers get null and must check for it.
    ADD_FAILURE() << "no tab " << id;
    return nullptr;
  }
  static UpgradeableObjectPreviewButton* ButtonOf(UpgradeableObjectTabContent* content, const std::string& itemId) {
    for (const auto& button : content->PreviewButtons()) {
      // A button may have no item, hence the check before its id is read.
      if (button->upgradeableObject && button->upgradeableObject->objectID == itemId) return button.get();
    }
    ADD_FAILURE() << "no button for " << itemId;
    return nullptr;
  }
  UpgradeableObjectPreviewButton* Preview(const std::string& tab, const std::string& itemId) {
    UpgradeableObjectTabContent* content = OpenTab(tab);
    UpgradeableObjectPreviewButton* button = content ? ButtonOf(content, itemId) : nullptr;
    if (button) {
      // Calls the press handler directly instead of tapping, so the item does not have to be
      // within the visible part of the strip.
      button->OnPreviewButtonPressed();
      ctx.Frames(20);
    }
    return button;
  }
  // The names of the upgrade buttons that show.
  std::vector<std::string> Shown() const {
    // The names come in the fixed order of the list below. Comparing the result with a list of one
    // name therefore also proves that no second button shows.
    std::vector<std::string> names;
    CharacterObjectUpgradeMenu* menu = Wardrobe();
    for (UpgradeableObjectUpgradeButtonBase* button :
         std::vector<UpgradeableObjectUpgradeButtonBase*>{menu->upgradeButtonActivate.get(), menu->upgradeButtonCurrency.get(),
                                                          menu->upgradeButtonRewarded.get(), menu->upgradeButtonSelected.get(),
                                                          menu->upgradeButtonRemove.get()}) {
      if (button->gameObject()->activeSelf()) names.push_back(button->gameObject()->name());
    }
    return names;
  }
  // Reads priceText whatever the button says there: a price, "Free" or "In Use".
  static std::string Label(UpgradeableObjectUpgradeButtonBase* button) { return button->priceText->text(); }
  // Taps the one upgrade button on show.
  void TapShown(const std::string& name) {
    // Checked before the tap, so a wrong button is reported as such and not as a purchase that
    // failed later.
    ASSERT_EQ(Shown(), std::vector<std::string>{name});
    ASSERT_TRUE(TapButton(name));
    ctx.Frames(20);
  }
};

TEST_F(UpgradeMenuTest, OpeningGivesATabPerSlotButTheBodiesWhichMakeTheSkinStripAndPressesTheFirstTab) {
  StartAndOpen(0);
  CharacterObjectUpgradeMenu* menu = Wardrobe();
  EXPECT_EQ(TabIds(), (std::vector<std::string>{"hats", "glass", "facials", "necklace", "wrists", "accessories"}));
  EXPECT_EQ(menu->TabContents().size(), menu->TabButtons().size());
  ASSERT_NE(menu->BodySkinTabContent(), nullptr);
  // The bodies have their own content outside the tab list, which is why TabIds does not name
  // them.
  EXPECT_EQ(menu->BodySkinTabContent()->upgradeableObjectData->dataId, "bodies");
  EXPECT_EQ(menu->CurrentTabButton(), menu->TabButtons().front().get());
  // Nothing is worn in the hats yet: the first hat is on show.
  EXPECT_EQ(menu->CurrentPreviewButton(), menu->TabContents().front()->PreviewButtons().front().get());
  EXPECT_NE(Zorvik::GetService<PortraitService>()->RenderCharacter(), nullptr);
  // None logged so far, so the one line found after the next press must come from that press.
  EXPECT_EQ(Lines("Active tab index does not exist!").size(), 0u);
  // The size is one past the last valid index, the smallest index that has to be refused.
  menu->PressTabButton(static_cast<int>(menu->TabButtons().size()));
  EXPECT_EQ(Lines("Active tab index does not exist!").size(), 1u);
}

TEST_F(UpgradeMenuTest, TheShownButtonFollowsTheItemsSavedStateAndTheWallet) {
  struct Case {
    const char* tab;
    const char* item;
    bool unlocked, active, disabled;
    double money;
    const char* shown;
  };
  // The beanie costs 250: a wallet of exactly 250 gets the price button, while 249 falls back to
  // the rewarded one. Once an item is unlocked the wallet no longer matters. Face paint differs
  // from a hat in that a worn one offers removal, and one that was taken off offers use again.
  const Case cases[] = {
      {"hats", "beanie", false, false, false, 250, "Price Button"},
      {"hats", "beanie", false, false, false, 249, "Rewarded Button"},
      {"hats", "beanie", true, false, false, 0, "Use Button"},
      {"hats", "beanie", true, true, false, 0, "In Use Button"},
      {"facials", "", true, false, true, 0, "Use Button"},
      {"facials", "", true, true, false, 0, "Remove Button"},
      {"facials", "", false, false, false, 0, "Rewarded Button"},
  };
  StartAndOpen(0);
  for (const Case& c : cases) {
    UpgradeableObjectTabContent* content = OpenTab(c.tab);
    ASSERT_NE(content, nullptr);
    // Face paint: the first item that is not the default.
    UpgradeableObjectPreviewButton* button = c.item[0] ? ButtonOf(content, c.item) : content->PreviewButtons().back().get();
    ASSERT_NE(button, nullptr);
    const Item& item = button->upgradeableObject;
    // All three flags are written for each row, because several rows use the same item and would
    // otherwise inherit the state of the row before.
    item->IsUnlocked(c.unlocked);
    item->IsActive(c.active);
    item->IsDisabled(c.disabled);
    // Comes before the press, since the press chooses the button from the wallet as it is then.
    SetMoney(c.money);
    button->OnPreviewButtonPressed();
    ctx.Frame();
    EXPECT_EQ(Shown(), std::vector<std::string>{c.shown}) << c.tab << " " << item->objectID << " money " << c.money;
    EXPECT_EQ(Wardrobe()->CurrentPreviewButton(), button);
  }
}

TEST_F(UpgradeMenuTest, BuyingWithTheExactPriceLeavesNothingAndWearsTheItemAndAFreeItemCostsNothing) {
  // Exactly the price of the beanie, so the purchase has to accept an equal amount and leave 0.
  StartAndOpen(250);
  UpgradeableObjectPreviewButton* beanie = Preview("hats", "beanie");
  ASSERT_NE(beanie, nullptr);
  EXPECT_EQ(Label(Wardrobe()->upgradeButtonCurrency.get()), "250");
  TapShown("Price Button");
  EXPECT_DOUBLE_EQ(Money(), 0.0);
  EXPECT_TRUE(beanie->upgradeableObject->IsUnlocked());
  EXPECT_TRUE(beanie->upgradeableObject->IsActive());
  EXPECT_EQ(Shown(), std::vector<std::string>{"In Use Button"});
  // The button that now shows has been handed the bought item too, not just switched on.
  EXPECT_EQ(Wardrobe()->upgradeButtonSelected->UpgradeableObject(), beanie->upgradeableObject);
  EXPECT_EQ(Label(Wardrobe()->upgradeButtonSelected.get()), "In Use");

  // The price is a run-time value of the item; 0 is free even with an empty wallet.
  UpgradeableObjectPreviewButton* bucket = Preview("hats", "bucket");
  ASSERT_NE(bucket, nullptr);
  // Kept so that it can be put back after the tap; the changed price covers this one purchase.
  const float price = bucket->upgradeableObject->price;
  bucket->upgradeableObject->price = 0.0f;
  // Pressed a second time because Preview had set up the buttons with the old price.
  bucket->OnPreviewButtonPressed();
  ctx.Frame();
  EXPECT_EQ(Label(Wardrobe()->upgradeButtonCurrency.get()), "Free");
  TapShown("Price Button");
  bucket->upgradeableObject->price = price;
  EXPECT_DOUBLE_EQ(Money(), 0.0);
  EXPECT_TRUE(bucket->upgradeableObject->IsUnlocked());
  EXPECT_TRUE(bucket->upgradeableObject->IsActive());
  // Wearing the second hat takes off the first, which stays unlocked.
  EXPECT_FALSE(beanie->upgradeableObject->IsActive());

  // The saved outfit is worn on the game's player after the wardrobe closes (which takes its
  // buttons away).
  const Item bought = bucket->upgradeableObject;
  // From here on the test reads the item through its own shared pointer, since the preview button
  // goes away with the menu.
  ASSERT_TRUE(TapButton("Back Button"));
  ASSERT_TRUE(RunUntil([] { return FindButton("Play Button") != nullptr; }, 3.0f));
  // Leaving the menu also removes the character copy made for the portrait.
  EXPECT_EQ(Zorvik::GetService<PortraitService>()->RenderCharacter(), nullptr);
  EXPECT_TRUE(bought->IsActive());
}

TEST_F(UpgradeMenuTest, ARewardedUnlockWearsTheItemOnceItsVideoCompletesAndASecondTapMeanwhileDoesNothing) {
  // Requests for a video are now held until the test answers them, which leaves a gap in which to
  // tap again.
  framework.ads.holdRewarded = true;
  StartAndOpen(0);
  UpgradeableObjectPreviewButton* crown = Preview("hats", "crown");
  ASSERT_NE(crown, nullptr);
  ASSERT_EQ(Shown(), std::vector<std::string>{"Rewarded Button"});
  engine::Button* video = FindButton("Rewarded Button");
  ASSERT_NE(video, nullptr);
  // Worked out once before the first tap, so the later taps land on the same spot whatever the
  // button looks like by then.
  const engine::Vector2 point = ScreenCentre(video);
  Tap(point);
  ctx.Frames(10);
  Tap(point);
  // One held request after two taps shows that the second was ignored.
  ASSERT_EQ(framework.ads.heldRewarded.size(), 1u);
  const int level = Zorvik::GetService<LevelService>()->CurrentLevelNumber();
  // The request names the item and the current level, and must have been logged exactly once.
  EXPECT_EQ(Count("Ads.ShowRewarded shop_item {\"rewarded_id\":\"crown\",\"level_index\":" + std::to_string(level) + "}"), 1);
  // A video that was not completed unlocks nothing and leaves the button ready for another try.
  framework.ads.AnswerRewarded(false);
  ctx.Frames(5);
  EXPECT_FALSE(crown->upgradeableObject->IsUnlocked());
  EXPECT_EQ(Shown(), std::vector<std::string>{"Rewarded Button"});

  Tap(point);
  // The answered request has left the list, so a count of one means the new tap was accepted.
  ASSERT_EQ(framework.ads.heldRewarded.size(), 1u);
  framework.ads.AnswerRewarded(true);
  ctx.Frames(20);
  EXPECT_TRUE(crown->upgradeableObject->IsUnlocked());
  EXPECT_TRUE(crown->upgradeableObject->IsActive());
  // The wallet stayed empty throughout: the video alone paid for the item.
  EXPECT_DOUBLE_EQ(Money(), 0.0);
  EXPECT_EQ(Shown(), std::vector<std::string>{"In Use Button"});
}

TEST_F(UpgradeMenuTest, FacePaintIsTakenOffAndPutOnAgainWithTheRemoveAndUseButtons) {
  StartAndOpen(0);
  UpgradeableObjectTabContent* content = OpenTab("facials");
  ASSERT_NE(content, nullptr);
  UpgradeableObjectPreviewButton* paint = content->PreviewButtons().back().get();
  // A shared pointer of its own, used for all the checks that follow.
  const Item item = paint->upgradeableObject;
  // The flags are set directly, which spares a purchase, and before the press, which reads them.
  item->IsUnlocked(true);
  item->IsActive(true);
  paint->OnPreviewButtonPressed();
  ctx.Frames(20);

  TapShown("Remove Button");
  // Taking paint off sets the disabled flag and keeps the unlock, so it can be put on again
  // without paying.
  EXPECT_TRUE(item->IsDisabled());
  EXPECT_TRUE(item->IsUnlocked());
  EXPECT_EQ(Shown(), std::vector<std::string>{"Use Button"});
  EXPECT_EQ(Wardrobe()->upgradeButtonActivate->UpgradeableObject(), item);

  TapShown("Use Button");
  EXPECT_FALSE(item->IsDisabled());
  EXPECT_TRUE(item->IsActive());
  EXPECT_EQ(Shown(), std::vector<std::string>{"Remove Button"});
}

TEST_F(UpgradeMenuTest, TheBackButtonClosesOnceAndAKilledScrollLetsThePlayerScrollAgain) {
  StartAndOpen(0);
  UpgradeableObjectTabContent* content = OpenTab("hats");
  ASSERT_NE(content, nullptr);
  engine::ScrollRect* scroll = content->scrollRect.get();
  content->ScrollToPreviewButton(content->PreviewButtons().back().get());
  // While the strip scrolls by itself, the player's own scrolling is locked.
  EXPECT_FALSE(scroll->horizontal);
  // The tween is found by its id, the content's instance id followed by this word, so the text has
  // to match the one the content uses.
  engine::Tweens::Kill(std::to_string(content->GetInstanceID()) + "PreviewScroll");
  ctx.Frame();
  // The lock must also end when the tween is killed, not just when it runs to its end; otherwise
  // the strip would stay stuck.
  EXPECT_TRUE(scroll->horizontal);

  int exits = 0;
  Zorvik::GetService<RuzaduVaved::UpgradeSystem::CharacterUpgradeService>()->OnExitCharacterUpgradeStarted.Subscribe([&exits] { ++exits; });
  engine::Button* back = FindButton("Back Button");
  ASSERT_NE(back, nullptr);
  const engine::Vector2 point = ScreenCentre(back);
  // Both taps are sent before the wait, while the menu is still closing, and together they must
  // count as one exit.
  Tap(point);
  Tap(point);
  ASSERT_TRUE(RunUntil([] { return FindButton("Play Button") != nullptr; }, 3.0f));
  EXPECT_EQ(exits, 1);
  // Closing throws away the tabs and the body strip, so the next opening has to build them again.
  EXPECT_TRUE(Wardrobe()->TabButtons().empty());
  EXPECT_EQ(Wardrobe()->BodySkinTabContent(), nullptr);

  // A second opening builds the screen afresh and closes again.
  Open();
  EXPECT_EQ(TabIds().size(), 6u);
  ASSERT_TRUE(TapButton("Back Button"));
  ASSERT_TRUE(RunUntil([] { return FindButton("Play Button") != nullptr; }, 3.0f));
  // The same subscription counts the second closing, which raises the total from 1 to 2.
  EXPECT_EQ(exits, 2);
}

TEST_F(UpgradeMenuTest, WithoutARenderCharacterTheMenuBuildsNothing) {
  Start({"warmup", "practice"});
  CharacterObjectUpgradeMenu* menu = Wardrobe();
  // The condition this test rests on: the game runs, but no portrait copy has been made.
  ASSERT_EQ(Zorvik::GetService<PortraitService>()->RenderCharacter(), nullptr);
  menu->FindUpgradeableControllers();
  EXPECT_TRUE(menu->TabButtons().empty());
  EXPECT_EQ(menu->BodySkinTabContent(), nullptr);
  // With no tabs built, the menu must not even try to press the first one, which would log this
  // line.
  EXPECT_EQ(Lines("Active tab index does not exist!").size(), 0u);
}

}  // namespace
}  // namespace duz::test

namespace duz::test {
namespace {

TEST_F(UpgradeMenuTest, ThePortraitKeepsOneCopyAtATimeAndItsRigIsOnOnlyWhileACopyLives) {
  Start({"warmup", "practice"});
  auto* portrait = Zorvik::GetService<PortraitService>();
  // Counts the characters whose object name contains "Render Character", so the game's own player
  // is left out.
  auto copies = [] {
    int n = 0;
    for (auto* character : engine::Object::FindObjectsOfType<RuzaduVaved::CharacterBase>()) {
      n += character->gameObject()->name().find("Render Character") != std::string::npos ? 1 : 0;
    }
    return n;
  };
  EXPECT_FALSE(portrait->RenderCamera()->gameObject()->activeSelf());
  // Destroying with no copy alive must be harmless and leave an empty list.
  portrait->DestroyRenderCharacter();
  EXPECT_TRUE(portrait->UpgradeableObjectController().empty());

  portrait->InstantiateRenderCharacter();
  RuzaduVaved::CharacterBase* first = portrait->RenderCharacter();
  // A frame between the calls, and another before the count, lets a destroyed copy leave the
  // scene.
  ctx.Frame();
  portrait->InstantiateRenderCharacter();
  ctx.Frame();
  // The old pointer is compared by address only and never followed, since its object may be gone.
  EXPECT_NE(portrait->RenderCharacter(), first);
  EXPECT_EQ(copies(), 1);
  EXPECT_TRUE(portrait->RenderCamera()->gameObject()->activeSelf());
  ASSERT_FALSE(portrait->UpgradeableObjectController().empty());
  // The copy's own list, not a copy of it.
  EXPECT_EQ(&portrait->UpgradeableObjectController(), &portrait->RenderCharacter()->UpgradeableObjectControllerCharacters());
  // Moves each slot to layer 0 first, so the check below depends on what SetAllLayerDefault does
  // and not on a layer set earlier.
  for (const auto& slot : portrait->UpgradeableObjectController()) slot->gameObject()->SetLayer(0);
  portrait->SetAllLayerDefault();
  // Compared with layer() directly, so despite its name DefaultLayerMask yields a layer number and
  // not a bit mask.
  for (const auto& slot : portrait->UpgradeableObjectController()) EXPECT_EQ(slot->gameObject()->layer(), portrait->DefaultLayerMask());

  portrait->DestroyRenderCharacter();
  ctx.Frame();
  // The copy, its slot list and the camera rig must all be gone or switched off together.
  EXPECT_EQ(copies(), 0);
  EXPECT_EQ(portrait->RenderCharacter(), nullptr);
  EXPECT_TRUE(portrait->UpgradeableObjectController().empty());
  EXPECT_FALSE(portrait->RenderCamera()->gameObject()->activeSelf());
}

}  // namespace
}  // namespace duz::test
