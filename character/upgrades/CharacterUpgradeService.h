#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "character/upgrades/UpgradeableObject.h"
#include "character/upgrades/UpgradeableObjectData.h"
#include "core/registry/BaseService.h"
#include "engine/async/Task.h"
#include "engine/async/TaskHandle.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace RuzaduVaved {
class CharacterUpgradeHandler;
}

namespace RuzaduVaved::UpgradeSystem {

class UpgradeableObjectController;

// Where everything that dresses characters meets: every outfit category, the registered slots,
// the slot whose close-up is shown and the character being dressed. Screens raise its preview
// and upgrade events, and every registered slot whose category holds the item answers. It
// holds slots and characters by references that read empty once they are gone.
class CharacterUpgradeService : public BaseService<CharacterUpgradeService> {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.UpgradeSystem.CharacterUpgradeService";
  using Item = std::shared_ptr<UpgradeableObject>;
  using Controller = engine::Ref<UpgradeableObjectController>;

  // Editor data: every category of the game.
  std::vector<engine::Ref<UpgradeSystem::UpgradeableObjectData>> upgradeableObjectDatas;

  engine::Event<> OnEnterCharacterUpgradeStarted;
  engine::Event<> OnEnterCharacterUpgradeEnded;
  engine::Event<> OnExitCharacterUpgradeStarted;
  engine::Event<> OnExitCharacterUpgradeEnded;
  engine::Event<UpgradeableObjectController*> OnEnterCharacterObjectUpgradeStarted;
  engine::Event<UpgradeableObjectController*> OnEnterCharacterObjectUpgradeEnded;
  engine::Event<UpgradeableObjectController*> OnExitCharacterObjectUpgradeStarted;
  engine::Event<UpgradeableObjectController*> OnExitCharacterObjectUpgradeEnded;
  engine::Event<Item> OnCharacterObjectPreviewed;
  engine::Event<Item> OnCharacterObjectUpgraded;

  const std::vector<engine::Ref<UpgradeSystem::UpgradeableObjectData>>& UpgradeableObjectDatas() const {
    return upgradeableObjectDatas;
  }
  // The registered slots still alive, in order of joining.
  std::vector<UpgradeableObjectController*> UpgradeableObjectControllers() const;
  void UpgradeableObjectControllers(const std::vector<UpgradeableObjectController*>& controllers);
  UpgradeableObjectController* ActiveUpgradeableObjectController() const { return activeController.get(); }
  void ActiveUpgradeableObjectController(UpgradeableObjectController* controller);

  void AddController(UpgradeableObjectController* controller);
  void RemoveController(UpgradeableObjectController* controller);
  void SetCharacterUpgradeHandler(CharacterUpgradeHandler* handler);
  CharacterUpgradeHandler* GetCharacterUpgradeHandler() const;

  void PreviewCharacterObject(const Item& item);
  void UpgradeCharacterObject(const Item& item);
  void EnterCharacterUpgrade();
  void ExitCharacterUpgrade();
  engine::TaskHandle StartObjectUpgrade(UpgradeableObjectController* controller);
  engine::TaskHandle FinishObjectUpgrade(UpgradeableObjectController* controller);
  engine::Task<> CRStartObjectUpgrade(Controller controller);
  engine::Task<> CRFinishObjectUpgrade(Controller controller);

  UpgradeSystem::UpgradeableObjectData* GetUpgradeDataById(std::string_view upgradeDataId) const;
  UpgradeSystem::UpgradeableObjectData* GetUpgradeableObjectDataByID(std::string_view dataID) const;
  // Items not owned that the soft currency's amount pays for, over every category.
  int GetTotalUpgradeableObjectCount() const;
  bool CanAffordAnyUpgrade() const { return GetTotalUpgradeableObjectCount() > 0; }
  // The worn (or first available) body's id; "bodybase" without one.
  std::string GetCharacterActiveBodyID() const;

 private:
  std::vector<Controller> controllers;
  Controller activeController;
  engine::Ref<CharacterUpgradeHandler> characterUpgradeHandler;
};

}  // namespace RuzaduVaved::UpgradeSystem
