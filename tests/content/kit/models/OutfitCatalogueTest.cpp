/*
 * Checks the outfit catalogue as data and then in use. The first test walks the categories and
 * holds each item to the rules that lookup and dressing rely on; the second puts items on a
 * spawned player, where each kind of item shows in a different place, and renders a preview
 * picture.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/kit/models/CharacterFactory.h"
#include "content/kit/models/OutfitCatalogue.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/GameTestContext.h"

using namespace content::kit;
using duz::test::GameTestContext;

TEST(OutfitCatalogue, EveryCategoryListsSeveralItemsWithMeshesAndUniqueIds) {
  std::set<std::string> ids;
  std::set<int> facialSlots;
  for (const std::string& category : OutfitCatalogue::Categories()) {
    auto items = OutfitCatalogue::InCategory(category);
    EXPECT_GE(items.size(), 5u) << category;
    for (const OutfitItem* item : items) {
      // insert() reports false in second for an id already seen, so a duplicate is caught across
      // categories as well as within one.
      EXPECT_TRUE(ids.insert(item->id).second) << "duplicate " << item->id;
      EXPECT_FALSE(item->name.empty());
      EXPECT_NE(item->Mesh(), nullptr) << item->id;
      EXPECT_EQ(OutfitCatalogue::Find(item->id), item);
      if (item->slot == SlotKind::MaterialFade) {
        // Fading items are told apart by their material number alone, so two sharing a number
        // would show and hide together.
        EXPECT_TRUE(facialSlots.insert(item->materialNumber).second);
        EXPECT_LT(item->materialNumber, item->Mesh()->subMeshCount());
        EXPECT_TRUE(item->canBeAlwaysActive);
      }
    }
  }
  // Equal totals prove that no item sits in a category that Categories() leaves out.
  EXPECT_EQ(ids.size(), OutfitCatalogue::Items().size());
  const OutfitItem* base = OutfitCatalogue::Find("bodybase");
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->category, "bodies");
  EXPECT_FLOAT_EQ(base->price, 0.0f);
  EXPECT_EQ(OutfitCatalogue::Find("no such item"), nullptr);
}

TEST(OutfitCatalogue, ItemsGoOnTheirSlotsAndPreviewsShowThem) {
  GameTestContext ctx;
  CharacterRig rig = CharacterFactory::Spawn(CharacterKind::Player);
  OutfitCatalogue::PutOn(rig, *OutfitCatalogue::Find("cap_red"));
  EXPECT_EQ(rig.slot("hats")->GetComponent<engine::MeshFilter>()->sharedMesh(), OutfitCatalogue::Find("cap_red")->Mesh());
  OutfitCatalogue::PutOn(rig, *OutfitCatalogue::Find("bodydark"));
  EXPECT_EQ(rig.body->sharedMesh(), OutfitCatalogue::Find("bodydark")->Mesh());
  OutfitCatalogue::PutOn(rig, *OutfitCatalogue::Find("beard"));
  EXPECT_FLOAT_EQ(rig.facials->sharedMaterials()[2]->RenderTint().a, 1.0f);
  // Facial items show through the alpha of their own material: the beard raises material 2 to 1
  // and must leave material 0 hidden.
  EXPECT_FLOAT_EQ(rig.facials->sharedMaterials()[0]->RenderTint().a, 0.0f);

  auto preview = OutfitCatalogue::Preview("cowboy");
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(OutfitCatalogue::Preview("cowboy"), preview);  // rendered once
  const auto& tex = *preview->texture();
  int w = tex.width(), h = tex.height();
  EXPECT_LT(tex.GetPixel(1, h - 2).a, 0.01f);  // clear above the mannequin
  int shown = 0;
  // Samples every fourth pixel of the middle half. In a 128 by 128 picture that is 16 by 16, or
  // 256 samples, of which more than 20 must be solid.
  for (int y = h / 4; y < 3 * h / 4; y += 4) {
    for (int x = w / 4; x < 3 * w / 4; x += 4) shown += tex.GetPixel(x, y).a > 0.5f ? 1 : 0;
  }
  EXPECT_GT(shown, 20);
}
