#pragma once

#include <memory>
#include <string>

#include "character/upgrades/UpgradeableObject.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace RuzaduVaved::UpgradeSystem {
class UpgradeableObjectController;
}

namespace RuzaduVaved {

class CharacterObjectUpgradeMenu;
class DefaultButton;

// One action button under the item previews: bound to a slot and an item, it acts through the
// slot and reports a done use, purchase or unlock with OnUpgradeComplete.
class UpgradeableObjectUpgradeButtonBase : public engine::Behaviour {
 public:
  using Item = std::shared_ptr<UpgradeSystem::UpgradeableObject>;
  using Controller = UpgradeSystem::UpgradeableObjectController;

  // Editor data.
  engine::Ref<DefaultButton> upgradeButton;
  engine::Ref<engine::Text> priceText;

  engine::Event<UpgradeableObjectUpgradeButtonBase*> OnUpgradeComplete;

  Controller* UpgradeableObjectController() const { return upgradeableObjectController.get(); }
  const Item& UpgradeableObject() const { return upgradeableObject; }

  // Binds the slot (none unbinds it) and listens to the button afresh.
  virtual void Init(Controller* controller);
  virtual void SetUpgradeableObject(Item item) { upgradeableObject = std::move(item); }
  virtual void UpdateUI() {}
  virtual void OnUpgradeButtonPressed() = 0;

  void RemoveListeners();
  void SetActive(bool isActive);
  void OnFingerDown();
  void OnFingerUp();

 protected:
  void OnDestroy() override { RemoveListeners(); }

  void SetLabel(const std::string& text);
  // The item becomes owned and worn: through the bound slot, or, when the slot is gone, in the
  // save store and on every slot that shows its category, so that nothing paid for is lost.
  void UpgradeItem(const Item& item) const;
  static void UpgradeWithoutSlot(const Item& item);
  static CharacterObjectUpgradeMenu* Menu();

  engine::Ref<Controller> upgradeableObjectController;
  Item upgradeableObject;

 private:
  std::string AnimationId() const;
};

}  // namespace RuzaduVaved
