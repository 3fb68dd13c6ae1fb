/*
 * Checks how a category of upgradeable items looks up, picks, prices and wears its items, and how
 * an item's owned, worn and disabled state reaches the save. The tests build items and categories
 * through the fixture, change them by unlocking, wearing or adding money, and read the outcome
 * back from the category or the item. Items are shared pointers, so a change made through the
 * category shows on the test's own handle. Saved state hangs on the item's id, so two records
 * whose ids reduce to the same key also share their state.
 */
#include "character/upgrades/UpgradeableObjectData.h"

#include <gtest/gtest.h>

#include "tests/character/upgrades/UpgradesFixture.h"

namespace duz::test {
namespace {

class UpgradeableObjectDataTest : public UpgradesFixture {};

TEST_F(UpgradeableObjectDataTest, SaveKeysComeFromTheIdWithoutSpacesEscapedAndLowerCased) {
  struct Case {
    const char* id;
    const char* escaped;
  };
  // Whitespace goes before escaping: "Cap + Glow" loses both spaces and only the plus turns into
  // %2b, so no space is ever encoded. The hex digits of the escapes are lower case as well. The
  // last literal is split because the b of "ber" would otherwise be read as another digit of the
  // \x9C escape.
  const Case cases[] = {
      {"Red Cap", "redcap"},
      {"RED CAP", "redcap"},
      {" red\tcap\n", "redcap"},
      {"Cap+Glow", "cap%2bglow"},
      {"Cap + Glow", "cap%2bglow"},
      {"50/50 Hat?", "50%2f50hat%3f"},
      {"\xC3\x9C" "ber", "%c3%9cber"},
  };
  for (const Case& c : cases) EXPECT_EQ(UpgradeableObject::EscapedID(c.id), c.escaped) << c.id;

  Item spaced = MakeItem("Red Cap");
  Item plain = MakeItem("redcap");
  EXPECT_EQ(spaced->SafeSaveKeyPrefix(), "com.ruzaduvaved.duzuvorodurid.upgradeableobjects.redcap");
  spaced->Unlock();
  spaced->SetActive(true);
  EXPECT_TRUE(SaveService::Get("com.ruzaduvaved.duzuvorodurid.upgradeableobjects.redcap.IsUnlocked", false));
  // Nothing has been done to this second record; it reports unlocked and active purely because its
  // key is the same as that of the first.
  EXPECT_TRUE(plain->IsUnlocked()) << "ids that differ in spaces and case share one saved state";
  EXPECT_TRUE(plain->IsActive());
  EXPECT_FALSE(plain->IsDisabled());
  // With an argument the call writes the flag and saves it; without one, as in the line above, it
  // reads.
  plain->IsDisabled(true);
  EXPECT_TRUE(SaveService::Get("com.ruzaduvaved.duzuvorodurid.upgradeableobjects.redcap.IsDisabled", false));
}

TEST_F(UpgradeableObjectDataTest, AFreshInstallationOwnsNothingAndOffersTheFirstItem) {
  Item a = MakeItem("a"), b = MakeItem("b");
  UpgradeableObjectData* hats = Category("hats", {a, b});
  EXPECT_FALSE(hats->HasUnlockedObject());
  EXPECT_EQ(hats->GetActiveObject(), nullptr);
  EXPECT_EQ(hats->GetActiveOrFirstAvailableObject(), a);
  EXPECT_FALSE(hats->GetActiveObjectTemplate());
  // b is owned but not worn, so no item is active, yet the choice passes over a, which stands
  // earlier in the list but is locked.
  b->Unlock();
  EXPECT_EQ(hats->GetActiveOrFirstAvailableObject(), b) << "an owned item before the first one";
  // With no items, picking one must give null, and there is nothing to upgrade.
  UpgradeableObjectData* empty = Category("empty", {});
  EXPECT_EQ(empty->GetActiveOrFirstAvailableObject(), nullptr);
  EXPECT_EQ(empty->GetRandomLockedObject(), nullptr);
  EXPECT_FALSE(empty->CanUpgrade());
}

TEST_F(UpgradeableObjectDataTest, WearingAnItemTakesOffTheOtherOrdinaryItemOnly) {
  // The third argument sets canBeAlwaysActive, so paint and star may stay on beside other items,
  // while cap and beanie are ordinary and exclude each other.
  Item cap = MakeItem("cap"), beanie = MakeItem("beanie"), paint = MakeItem("paint", 10, true), star = MakeItem("star", 10, true);
  UpgradeableObjectData* data = Category("mixed", {paint, cap, beanie, star});
  // None of these items is ever unlocked: wearing does not depend on owning, which is why the last
  // check of this test still finds nothing owned.
  data->SetActiveObjectByID("cap");
  data->SetActiveObjectByID("paint");
  data->SetActiveObjectByID("star");
  EXPECT_EQ(data->GetActiveObject(), paint) << "the first worn item in list order";
  EXPECT_FALSE(cap->IsActive()) << "wearing any item takes the ordinary one off";
  // Put on directly through the item, so that beanie has an ordinary item to displace; paint and
  // star are still on from the calls above.
  cap->SetActive(true);
  // The earlier calls may have logged the same text, so the log is emptied to make the match
  // belong to beanie's call.
  ctx.log().Clear();
  data->SetActiveObjectByID("beanie");
  EXPECT_TRUE(ctx.log().Has("ACTIVE"));
  EXPECT_FALSE(cap->IsActive());
  EXPECT_TRUE(beanie->IsActive());
  EXPECT_TRUE(paint->IsActive());
  EXPECT_TRUE(star->IsActive());
  data->SetActiveObjectByID("no such id");
  EXPECT_FALSE(beanie->IsActive()) << "an unknown id still takes the ordinary item off";
  EXPECT_TRUE(paint->IsActive());
  data->SetInactiveObjectByID("paint");
  EXPECT_FALSE(paint->IsActive());
  data->UnlockObjectByID("nothing");
  EXPECT_FALSE(data->HasUnlockedObject());
}

TEST_F(UpgradeableObjectDataTest, LooksItemsUpByExactIdAndByIdentity) {
  Item cap = MakeItem("Cap");
  UpgradeableObjectData* data = Category("hats", {cap});
  EXPECT_EQ(data->GetObjectByID("Cap"), cap);
  // The lookup compares the id as written, unlike the save key: "cap" would share the saved state
  // of "Cap" but does not find it.
  EXPECT_EQ(data->GetObjectByID("cap"), nullptr);
  EXPECT_TRUE(data->HasUpgradeObject(cap.get()));
  Item twin = MakeItem("Cap");
  EXPECT_FALSE(data->HasUpgradeObject(twin.get())) << "the same id in another record is another item";
  // The copy holds the same item pointers, and the check goes by pointer, so identity survives
  // copying the category.
  UpgradeableObjectData copy = *data;
  EXPECT_TRUE(copy.HasUpgradeObject(cap.get())) << "a copied category shares its items";
}

TEST_F(UpgradeableObjectDataTest, OffersTheCheapestAndTheDearestItemNotOwned) {
  // Both the lowest price (100: b, c) and the highest (300: a, d) occur twice, which shows that
  // the earlier item in the list wins a tie.
  Item a = MakeItem("a", 300), b = MakeItem("b", 100), c = MakeItem("c", 100), d = MakeItem("d", 300), e = MakeItem("e", 200);
  UpgradeableObjectData* data = Category("hats", {a, b, c, d, e});
  EXPECT_EQ(data->GetObjectForCurrencyUpgrade(), b);
  EXPECT_EQ(data->GetObjectForRewardedUpgrade(), a);
  b->Unlock();
  a->Unlock();
  EXPECT_EQ(data->GetObjectForCurrencyUpgrade(), c);
  EXPECT_EQ(data->GetObjectForRewardedUpgrade(), d);
  EXPECT_FALSE(data->HasOnlyOneUpgradeLeft()) << "three left";
  c->Unlock();
  d->Unlock();
  EXPECT_TRUE(data->HasOnlyOneUpgradeLeft());
  // Only e is still locked, so the random pick has a single possible result and can be compared
  // exactly.
  EXPECT_EQ(data->GetRandomLockedObject(), e);
  e->Unlock();
  EXPECT_FALSE(data->HasOnlyOneUpgradeLeft()) << "none left";
  EXPECT_TRUE(data->IsMaxedOut());
  EXPECT_EQ(data->GetObjectForCurrencyUpgrade(), nullptr);
  EXPECT_EQ(data->GetObjectForRewardedUpgrade(), nullptr);
}

TEST_F(UpgradeableObjectDataTest, AffordingComparesTheWalletWithThePrice) {
  Item free = MakeItem("free", 0), exact = MakeItem("exact", 250), dear = MakeItem("dear", 250.5f);
  EXPECT_TRUE(free->CanAfford()) << "an empty wallet pays for a free item";
  EXPECT_FALSE(exact->CanAfford());
  // The comparison includes equality: 250 buys the item at 250 but not the one at 250.5.
  SetMoney(250);
  EXPECT_TRUE(exact->CanAfford());
  EXPECT_FALSE(dear->CanAfford());
  UpgradeableObjectData* data = Category("hats", {exact, dear});
  EXPECT_TRUE(data->CanAfford());
  exact->Unlock();
  EXPECT_FALSE(data->CanAfford()) << "only items not owned count";
  EXPECT_FALSE(data->HasNewUpgrade());
}

TEST_F(UpgradeableObjectDataTest, AuthoringNamesItemsAfterTheirTemplatesAndStepsPrices) {
  Item named = MakeItem("keep");
  // A space and a tab count as a missing id although the string is not empty. The name taken from
  // the template, "Red Cap", is then stored without its space and in lower case.
  Item blank = MakeItem(" \t");
  blank->objectTemplate = engine::Prefab("Red Cap", [](engine::GameObject&) {});
  Item bare = MakeItem("");
  // MakeItem always sets a template, so it has to be replaced by an empty one for this item to
  // have no name to take.
  bare->objectTemplate = engine::Prefab();
  UpgradeableObjectData* data = Category("hats", {named, blank, bare});
  data->AssignMissingIDs();
  EXPECT_EQ(named->objectID, "keep");
  EXPECT_EQ(blank->objectID, "redcap");
  EXPECT_EQ(bare->objectID, "") << "no template to name it after";
  // Prices rise with the place in the list, counted from one: 1 x 150, 2 x 150 and 3 x 150, so the
  // first item is not free.
  data->SetPrices(1000, 150);
  EXPECT_EQ(named->price, 150);
  EXPECT_EQ(blank->price, 300);
  EXPECT_EQ(bare->price, 450);
}

}  // namespace
}  // namespace duz::test
