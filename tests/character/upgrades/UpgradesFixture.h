/*
 * Builds the surroundings of the upgrade tests: a game context, reset services, one currency, and
 * small factories for items, categories and character slots. The constructor prepares the save
 * folder, the settings and then the currency service, in that order; tests then combine MakeItem,
 * Category and Slot and set the balance with SetMoney. Categories are handed out as raw pointers
 * that the fixture keeps alive, while items are shared between the test and its categories.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "character/upgrades/UpgradeableObject.h"
#include "character/upgrades/UpgradeableObjectController.h"
#include "character/upgrades/UpgradeableObjectData.h"
#include "character/upgrades/UpgradeableObjectHandler.h"
#include "character/upgrades/UpgradeableObjectTweenerScale.h"
#include "core/currency/CurrencyScriptable.h"
#include "core/currency/CurrencyService.h"
#include "core/registry/Zorvik.h"
#include "core/registry/ZorvikSettings.h"
#include "core/save/SaveService.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "tests/support/GameTestContext.h"

namespace duz::test {

using RuzaduVaved::Zorvik;
using RuzaduVaved::SaveSystem::SaveService;
using RuzaduVaved::UpgradeSystem::UpgradeableObject;
using RuzaduVaved::UpgradeSystem::UpgradeableObjectController;
using RuzaduVaved::UpgradeSystem::UpgradeableObjectData;
using RuzaduVaved::UpgradeSystem::UpgradeableObjectHandler;
using Item = std::shared_ptr<UpgradeableObject>;

// A fresh save, a wallet (the first currency), and categories of items whose templates are a
// handler with a scale tweener.
class UpgradesFixture : public ::testing::Test {
 protected:
  UpgradesFixture() {
    // The folder is chosen before the save is reset, so what the test saves lands in its own
    // temporary directory.
    engine::Application::SetPersistentDataPath(ctx.TempDir());
    SaveService::ResetForTests();
    Zorvik::ResetForTests();
    money->key = "Money";
    auto settings = std::make_shared<RuzaduVaved::ZorvikSettings>();
    // The settings get a bare pointer; the money member is what keeps the currency alive for the
    // whole test.
    settings->currencyScriptables.emplace_back(money.get());
    engine::Resources::Override(RuzaduVaved::ZorvikSettings::kResourceName, settings);
    // Created only after the settings override is in place, so that the service finds the test
    // currency when it wakes.
    wallet = ctx.Create("currency")->AddComponent<RuzaduVaved::CurrencySystem::CurrencyService>();
  }
  ~UpgradesFixture() override {
    // A destructor body runs before the members are destroyed, so the static state is cleared
    // while the context and the currency still exist.
    SaveService::ResetForTests();
    Zorvik::ResetForTests();
  }

  // Sets the balance outright and does not add to it. Index 0 is the only currency registered
  // above.
  void SetMoney(double amount) { wallet->GetCurrency(0)->Currency(amount); }

  static engine::Prefab Template(const std::string& id) {
    // The id is captured by value because the build function can run long after this call has
    // returned.
    return engine::Prefab("Template " + id, [id](engine::GameObject& root) {
      root.AddComponent<UpgradeableObjectHandler>()->objectID = id;
      root.AddComponent<RuzaduVaved::UpgradeableObjectTweenerScale>();
    });
  }

  // Two calls with one id give two separate records, which lets a test tell identity apart from an
  // equal id.
  static Item MakeItem(const std::string& id, float price = 100.0f, bool alwaysActive = false) {
    auto item = std::make_shared<UpgradeableObject>();
    item->objectID = id;
    item->price = price;
    item->canBeAlwaysActive = alwaysActive;
    item->objectTemplate = Template(id);
    return item;
  }

  UpgradeableObjectData* Category(const std::string& id, std::vector<Item> items) {
    auto data = std::make_shared<UpgradeableObjectData>();
    data->dataId = id;
    data->upgradeableObjects = std::move(items);
    categories.push_back(data);
    // The category lives on the heap, so this pointer stays valid when the vector grows, and until
    // the fixture is destroyed.
    return data.get();
  }

  // A character root with one slot of `data`, carrying a base object of `baseId` (none when
  // empty); `configure` sets the slot's fields before it wakes.
  template <class Configure>
  UpgradeableObjectController* Slot(UpgradeableObjectData* data, const std::string& baseId, Configure configure) {
    engine::GameObject* root = ctx.Create("character");
    // The root is off while the slot is put together. Otherwise the controller would wake inside
    // AddComponent, before its data and the configured fields are set; SetActive(true) below wakes
    // it complete.
    root->SetActive(false);
    engine::GameObject* slot = ctx.Create("slot", root->transform());
    if (!baseId.empty()) ctx.Create("base " + baseId, slot->transform())->AddComponent<UpgradeableObjectHandler>()->objectID = baseId;
    auto* controller = slot->AddComponent<UpgradeableObjectController>();
    controller->upgradeableObjectData = data;
    configure(*controller);
    root->SetActive(true);
    return controller;
  }
  UpgradeableObjectController* Slot(UpgradeableObjectData* data, const std::string& baseId = "") {
    return Slot(data, baseId, [](UpgradeableObjectController&) {});
  }

  // Declared first, hence built before the other members and the constructor body that use it, and
  // destroyed after those members.
  GameTestContext ctx;
  std::shared_ptr<RuzaduVaved::CurrencySystem::CurrencyScriptable> money =
      std::make_shared<RuzaduVaved::CurrencySystem::CurrencyScriptable>("Money");
  // Not owned: the component belongs to an object of the context.
  RuzaduVaved::CurrencySystem::CurrencyService* wallet = nullptr;
  std::vector<std::shared_ptr<UpgradeableObjectData>> categories;
};

}  // namespace duz::test
