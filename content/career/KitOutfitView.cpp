/*
 * Puts a character's worn or previewed outfit items onto its renderers. Bind has to fill the
 * references before Start, which subscribes to the slot controllers and shows what is worn. Each
 * event then ends in Show, which picks the item, applies it through the kit's catalogue and
 * finally settles the hair, since hats, helmet and body all affect it.
 */
#include "content/career/KitOutfitView.h"

#include "character/upgrades/UpgradeableObjectController.h"
#include "character/upgrades/UpgradeableObjectData.h"
#include "character/upgrades/UpgradeableObjectHandler.h"
#include "content/kit/models/OutfitCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace content {

using RuzaduVaved::UpgradeSystem::UpgradeableObjectHandler;

// Replaces the slot and hair lists, so binding again leaves no entries of the former rig. bodyHair
// is kept until a body is next shown.
void KitOutfitView::Bind(const kit::CharacterRig& rig) {
  body = rig.body;
  facials = rig.facials;
  helmet = rig.helmet;
  slots.clear();
  for (const auto& [category, go] : rig.slots) slots.emplace_back(category, go);
  hair.clear();
  for (const auto& [style, go] : rig.hair) hair.emplace_back(style, go);
}

// Rebuilds a plain rig from the held references on each call, leaving out slots and hair whose
// objects are gone.
kit::CharacterRig KitOutfitView::Rig() const {
  kit::CharacterRig rig;
  rig.root = gameObject();
  rig.body = body.get();
  rig.facials = facials.get();
  rig.helmet = helmet.get();
  for (const auto& [category, go] : slots) {
    if (go) rig.slots.emplace_back(category, go.get());
  }
  for (const auto& [style, go] : hair) {
    if (go) rig.hair.emplace_back(style, go.get());
  }
  return rig;
}

void KitOutfitView::Start() {
  // The handlers can outlive this view or a slot, so they hold Refs and test both before use.
  engine::Ref<KitOutfitView> self(this);
  // Passing true takes in inactive children, so a slot that is switched off is still followed.
  for (Controller* controller : GetComponentsInChildren<Controller>(true)) {
    engine::Ref<Controller> slot(controller);
    controller->OnObjectUpgraded.Subscribe([self, slot](UpgradeableObjectHandler*) {
      if (self && slot) self->ShowWorn(slot.get());
    });
    controller->OnObjectPreviewReset.Subscribe([self, slot](UpgradeableObjectHandler*) {
      if (self && slot) self->ShowWorn(slot.get());
    });
    controller->OnObjectPreviewed.Subscribe([self, slot](UpgradeableObjectHandler* shown) {
      if (self && slot && shown) self->ShowPreview(slot.get(), shown->objectID);
    });
    ShowWorn(controller);
  }
}

void KitOutfitView::ShowWorn(Controller* controller) { Show(controller, {}); }

void KitOutfitView::ShowPreview(Controller* controller, const std::string& objectID) { Show(controller, objectID); }

void KitOutfitView::Show(Controller* controller, const std::string& previewID) {
  auto* data = controller ? controller->UpgradeableObjectData() : nullptr;
  if (!data) return;
  kit::CharacterRig rig = Rig();
  const std::string& category = data->dataId;
  if (category == "facials") {
    // Face paint is worn together: every owned one not taken off, and the one on preview.
    if (facials) {
      // Paints are layered, so all are first made transparent and the shown ones put on again
      // below. Without this a paint taken off would stay visible.
      for (const auto& material : facials->sharedMaterials()) {
        engine::Color c = material->GetColor("_AlbedoColor");
        c.a = 0.0f;
        material->SetColor("_AlbedoColor", c);
      }
    }
    for (const auto& item : data->upgradeableObjects) {
      if (!item) continue;
      bool shown = item->objectID == previewID || (item->IsUnlocked() && !item->IsDisabled());
      const kit::OutfitItem* look = kit::OutfitCatalogue::Find(item->objectID);
      if (shown && look) kit::OutfitCatalogue::PutOn(rig, *look);
    }
    return;
  }
  std::string id = previewID;
  if (id.empty()) {
    auto worn = data->GetActiveObject();
    // Only the body has a default; another category with nothing worn ends in the branch below
    // that clears its mesh.
    id = worn ? worn->objectID : (category == "bodies" ? "bodybase" : "");
  }
  if (const kit::OutfitItem* look = kit::OutfitCatalogue::Find(id)) {
    kit::OutfitCatalogue::PutOn(rig, *look);
    // A previewed body also changes the hair; the reset event shows the worn body again and so
    // brings its hair back.
    if (look->slot == kit::SlotKind::SkinnedMesh) bodyHair = look->hair;
  } else if (engine::GameObject* slot = rig.slot(category)) {
    if (auto* filter = slot->GetComponent<engine::MeshFilter>()) filter->SetSharedMesh(nullptr);
  }
  ShowHair();
}

// Judges the hat by the mesh on its slot and not by the save, so a previewed hat counts too. It
// must therefore run after the slot was changed. An active helmet hides all hair.
void KitOutfitView::ShowHair() {
  bool hat = false;
  for (const auto& [category, go] : slots) {
    if (category != "hats" || !go) continue;
    auto* filter = go->GetComponent<engine::MeshFilter>();
    hat = filter && filter->sharedMesh();
  }
  bool helmetOn = helmet && helmet->gameObject()->activeSelf();
  kit::HairStyle wanted = hat ? kit::HairStyle::Buzz : bodyHair;
  for (const auto& [style, go] : hair) {
    if (go) go->SetActive(!helmetOn && style == wanted);
  }
}

}  // namespace content
