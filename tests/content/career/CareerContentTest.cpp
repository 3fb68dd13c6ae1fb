/*
 * Runs the career content as a player would meet it: a small scene with the services and the
 * player character, over a save folder on disk. The fixture registers the scene builder once, and
 * Start() points the engine at the folder, clears the global services and loads the scene.
 * Restart() writes the save and does the same again in a fresh context, so whatever is still there
 * afterwards came from disk. The tests buy through the debug rows and read the result off the
 * player's renderers and the wallet.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "character/stats/CharacterProfileControllerBase.h"
#include "character/stats/CharacterProfileUIController.h"
#include "character/stats/CharacterStatsService.h"
#include "character/stats/StatsProfilerVisualData.h"
#include "character/upgrades/CharacterUpgradeHandler.h"
#include "character/upgrades/CharacterUpgradeService.h"
#include "character/upgrades/UpgradeableObjectData.h"
#include "content/Content.h"
#include "content/career/CareerServices.h"
#include "content/career/OutfitCategories.h"
#include "content/career/OutfitDebugOptions.h"
#include "content/career/PlayerCharacter.h"
#include "content/kit/models/OutfitCatalogue.h"
#include "core/currency/CurrencyService.h"
#include "core/registry/Zorvik.h"
#include "core/save/SaveService.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/DebugOptions.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "tests/support/GameTestContext.h"

namespace {

using RuzaduVaved::Zorvik;
using RuzaduVaved::CurrencySystem::CurrencyService;
using RuzaduVaved::SaveSystem::SaveService;
using RuzaduVaved::UpgradeSystem::CharacterUpgradeService;

// The career's part of the game scene: the player character with his slots and the career
// services, over the currency, run by run on one data folder.
class CareerContentTest : public ::testing::Test {
 protected:
  static constexpr const char* kScene = "Tests/Career";

  // The builder is registered before Start() runs, because Start() loads the scene by this name.
  // Each Restart() loads it by the same name, so the builder must create everything a run needs
  // and rely on nothing left from the last one.
  CareerContentTest() {
    content::RegisterAll();
    engine::SceneManager::Register(kScene, [] {
      engine::GameObject* services = engine::GameObject::Create("Game Services");
      services->AddComponent<CurrencyService>();
      content::AddCareerServices(services);
      content::PlayerCharacter::Add(engine::GameObject::Create("Stage")->transform());
    });
    // A sibling of the first context's temp folder, not a folder inside it. The path is kept, so a
    // context made later by Restart() still finds the same saves.
    dataDir = ctx->TempDir() + "-data";
    std::filesystem::create_directories(dataDir);
    Start();
  }
  ~CareerContentTest() override {
    // The log is reached through the context, so it is checked before the context goes. The folder
    // is removed last, and the error_code overload keeps a failed removal from throwing out of the
    // destructor.
    EXPECT_TRUE(ctx->log().Messages(engine::LogLevel::Error).empty());
    ctx.reset();
    SaveService::ResetForTests();
    Zorvik::ResetForTests();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }
  void Start() {
    // The path is set before the scene load creates any service, so that whatever reads the save
    // finds this test's folder.
    engine::Application::SetPersistentDataPath(dataDir);
    SaveService::ResetForTests();
    Zorvik::ResetForTests();
    ctx->LoadScene(kScene);
    ctx->Seconds(0.5f);
  }
  void Restart() {
    // Writing comes first, while the services still hold the state. The old context is then
    // dropped before the new one is made; assigning alone would build the second while the first
    // was still alive.
    SaveService::Write();
    ctx.reset();
    ctx = std::make_unique<duz::test::GameTestContext>();
    Start();
  }
  engine::GameObject* Player() { return engine::GameObject::Find(content::PlayerCharacter::kName); }
  template <class T>
  T* Part(const std::string& name) {
    // Takes the first part of type T whose object has the name; no match gives nullptr. The player
    // must already be in the scene.
    for (T* part : Player()->GetComponentsInChildren<T>(true)) {
      if (part->gameObject()->name() == name) return part;
    }
    return nullptr;
  }
  // The tests compare these pointers, so a match means the very same mesh object, not merely an
  // equal shape.
  std::shared_ptr<engine::Mesh> Look(const std::string& id) { return content::kit::OutfitCatalogue::Find(id)->Mesh(); }
  // Presses the debug panel's row.
  void Buy(const std::string& category) {
    for (engine::DebugOption* row : engine::DebugOptions::Rows(content::OutfitDebugOptions::kCategory)) {
      if (row->name() == "Buy the next " + category) {
        // True here does not mean the item was bought: the first hat below is refused for lack of
        // money and its row still has to return true.
        EXPECT_TRUE(row->Invoke());
        return;
      }
    }
    ADD_FAILURE() << "no debug option buys " << category;
  }
  double Money() { return Zorvik::GetService<CurrencyService>()->GetCurrency(0)->Currency(); }
  // The face items share one mesh with a material per slot, and a slot shows by its alpha: 0 is
  // not worn, 1 is worn. The slot is used as an index unchecked; the tests stay within 0 to 4.
  float FaceAlpha(int slot) {
    return Part<engine::SkinnedMeshRenderer>("Facials")->sharedMaterials()[static_cast<std::size_t>(slot)]->GetColor("_AlbedoColor").a;
  }

  // Made by its initialiser, so it already exists when the constructor body asks it for the temp
  // folder.
  std::unique_ptr<duz::test::GameTestContext> ctx = std::make_unique<duz::test::GameTestContext>();
  std::string dataDir;
};

TEST_F(CareerContentTest, TheFirstRunWearsTheDefaultBodyAndNothingElse) {
  ASSERT_NE(Player(), nullptr);
  auto* upgrades = Zorvik::GetService<CharacterUpgradeService>();
  ASSERT_NE(upgrades, nullptr);
  EXPECT_EQ(upgrades->UpgradeableObjectDatas().size(), content::OutfitCategories::Ids().size());
  EXPECT_NE(upgrades->GetCharacterUpgradeHandler(), nullptr);
  EXPECT_EQ(upgrades->GetCharacterUpgradeHandler()->UpgradeableObjectControllers().size(),
            content::OutfitCategories::Ids().size());
  EXPECT_TRUE(content::OutfitCategories::Get("bodies")->GetObjectByID("bodybase")->IsActive());
  EXPECT_EQ(upgrades->GetCharacterActiveBodyID(), "bodybase");
  EXPECT_EQ(Part<engine::SkinnedMeshRenderer>("Body")->sharedMesh(), Look("bodybase"));
  EXPECT_EQ(Part<engine::MeshFilter>("Slot_hats")->sharedMesh(), nullptr);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(FaceAlpha(i), 0.0f) << i;
  for (const std::string& id : content::OutfitCategories::Ids()) {
    for (const auto& item : content::OutfitCategories::Get(id)->UpgradeableObjects()) {
      EXPECT_NE(item->previewSprite, nullptr) << item->objectID;
    }
  }
}

TEST_F(CareerContentTest, ADebugPurchaseDressesThePlayerAtOnceAndSurvivesARestart) {
  // The first run's wallet holds less than 150, so this purchase must log its refusal and leave
  // the hat slot empty.
  Buy("hats");
  EXPECT_TRUE(ctx->log().Has("Outfit: cap_red costs 150, more than the wallet holds"));
  EXPECT_EQ(Part<engine::MeshFilter>("Slot_hats")->sharedMesh(), nullptr);

  Zorvik::GetService<CurrencyService>()->GetCurrency(0)->Currency(1000);
  Buy("hats");
  Buy("facials");
  Buy("bodies");
  Buy("glass");
  // The wallet is read straight after the purchases: 1000 less 650 leaves 350, the same sum the
  // save has to bring back after the restart. The renderers are looked at only after another 0.3 s
  // of frames.
  EXPECT_EQ(Money(), 1000 - 150 - 100 - 250 - 150);
  ctx->Seconds(0.3f);
  EXPECT_EQ(Part<engine::MeshFilter>("Slot_hats")->sharedMesh(), Look("cap_red"));
  EXPECT_EQ(Part<engine::SkinnedMeshRenderer>("Body")->sharedMesh(), Look("bodyfair"));
  EXPECT_EQ(FaceAlpha(0), 1.0f);
  EXPECT_EQ(Zorvik::GetService<CharacterUpgradeService>()->GetCharacterActiveBodyID(), "bodyfair");

  Restart();
  EXPECT_EQ(Money(), 350);
  EXPECT_EQ(Part<engine::MeshFilter>("Slot_hats")->sharedMesh(), Look("cap_red"));
  EXPECT_EQ(Part<engine::MeshFilter>("Slot_glass")->sharedMesh(), Look("shades"));
  EXPECT_EQ(Part<engine::SkinnedMeshRenderer>("Body")->sharedMesh(), Look("bodyfair"));
  EXPECT_EQ(FaceAlpha(0), 1.0f);
  // Only the first face item was bought, so the next slot has to stay hidden.
  EXPECT_EQ(FaceAlpha(1), 0.0f);
  // Wearing the bought body must have switched the default one off, and the save must keep that
  // too.
  EXPECT_FALSE(content::OutfitCategories::Get("bodies")->GetObjectByID("bodybase")->IsActive());
  // The 350 left in the wallet has to cover this second hat, or the cap would stay on.
  Buy("hats");
  ctx->Seconds(0.3f);
  EXPECT_EQ(Part<engine::MeshFilter>("Slot_hats")->sharedMesh(), Look("beanie")) << "the next hat replaces the cap";
}

TEST_F(CareerContentTest, TheStatBarTemplateShowsAStatAgainstItsTarget) {
  auto* stats = Zorvik::GetService<RuzaduVaved::CharacterStatsService>();
  ASSERT_NE(stats, nullptr);
  // Set before Init(), because the texts are checked right after it with no frame in between.
  stats->Fans(300);
  auto* looks = engine::Resources::Load<RuzaduVaved::StatsProfilerVisualData>(RuzaduVaved::StatsProfilerVisualData::kResourceName);
  ASSERT_NE(looks, nullptr);
  ASSERT_EQ(looks->datas.size(), 5u);
  engine::GameObject* bar = engine::Object::Instantiate(looks->dataControllerTemplate,
                                                        engine::UiBuilder::CreateCanvas("Canvas")->transform());
  // Every controller on the bar gets the same index, 3 of the five entries (0 to 4), which is the
  // one named "Fans".
  for (auto* part : bar->GetComponentsInChildren<RuzaduVaved::CharacterProfileControllerBase>()) part->Init(3);
  auto* view = bar->GetComponent<RuzaduVaved::CharacterProfileUIController>();
  EXPECT_EQ(view->barName->text(), "Fans");
  EXPECT_EQ(view->targetText->text(), "300 / 250");
  // The fill is read only after two seconds of frames, unlike the texts. 300 against 250 is 1.2,
  // and the bar must stop at 1.0.
  ctx->Seconds(2.0f);
  EXPECT_EQ(view->fillImage->fillAmount(), 1.0f);
}

}  // namespace
