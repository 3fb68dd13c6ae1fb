#pragma once

#include <memory>
#include <string>
#include <vector>

#include "character/slots/UpgradeableObjectParticle.h"
#include "character/slots/UpgradeableObjectSlotController.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transient.h"
#include "engine/render/Material.h"

namespace RuzaduVaved {

// A slot on one skinned mesh whose material list holds one material per item (face paint): it
// shows items by fading their materials in and out, so several can be worn together. Every
// owned item that is not taken off shows, and the previewed one while it is previewed.
class UpgradeableObjectControllerMaterialChange : public UpgradeSystem::UpgradeableObjectSlotController {
 public:
  using Handler = UpgradeSystem::UpgradeableObjectHandler;
  using Item = std::shared_ptr<UpgradeSystem::UpgradeableObject>;
  static constexpr const char* kFadeProperty = "_AlbedoColor";

  std::vector<Item> upgradeableObjects;
  std::vector<UpgradeableObjectParticle> UpgradeableObjectParticleList;
  std::vector<int> usedMaterialsNumbers;
  std::string currentPreviewObjectID;

  const std::vector<std::shared_ptr<engine::Material>>& Materials() const { return materials; }

  void Init() override;
  void SaveInitialDetails() override;
  void RevertInitialDetails() override;
  Handler* InstantiateActiveObject() override;
  Handler* InstantiatePreviewObject(std::string objectID, bool isInstant) override;
  // Takes the previewed item off for good (saved as taken off) and shows the rest.
  void Reset() override;

  void PlaySelectedParticle(const std::string& objectId);
  void DisableFade();
  void EnableUsedMaterialsFade();
  void EnableSelectedMaterialFade(int materialNumber);
  void DisableSelectedMaterialFade(int materialNumber);
  // Authoring: one entry per item of the category, without an effect.
  void AutoAddListForUpgradeableObjectParticle();

  void OnCloned(const engine::CloneMap& map) override;

 private:
  // The item's material slot, or -1 (logged) when it names none of `materials`.
  int MaterialNumberOf(const Handler* handler) const;
  // The material slot that an item's template names, read once from a copy that never wakes.
  int TemplateMaterialNumber(const UpgradeSystem::UpgradeableObject& item);
  void Fade(int materialNumber, float alpha);
  // Shows what is worn and, for a built handler, its own material too.
  void ShowWith(Handler* handler);

  std::vector<std::shared_ptr<engine::Material>> materials;
  struct KnownTemplate {
    engine::Prefab objectTemplate;
    int materialNumber = -1;
  };
  engine::Transient<std::vector<KnownTemplate>> knownTemplates;
};

}  // namespace RuzaduVaved
