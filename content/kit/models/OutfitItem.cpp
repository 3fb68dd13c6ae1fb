/*
 * Picks the mesh and the matching materials for an item by its slot kind, leaving the shapes to
 * the mesh classes and the shared materials to KitMaterials.
 */
#include "content/kit/models/OutfitItem.h"

#include "content/kit/models/HumanoidMeshes.h"
#include "content/kit/models/KitMaterials.h"
#include "content/kit/models/OutfitMeshes.h"

namespace content::kit {

std::shared_ptr<engine::Mesh> OutfitItem::Mesh() const {
  switch (slot) {
    case SlotKind::SkinnedMesh: return HumanoidMeshes::Body(BodyType::Athlete, inked);
    case SlotKind::MaterialFade: return OutfitMeshes::Facials();
    default: return OutfitMeshes::Item(id);
  }
}

std::vector<std::shared_ptr<engine::Material>> OutfitItem::Materials() const {
  KitMaterials& mats = KitMaterials::Get();
  switch (slot) {
    case SlotKind::SkinnedMesh: return {mats.Skin(skinTone), mats.VertexColor()};
    case SlotKind::MaterialFade: {
      std::vector<std::shared_ptr<engine::Material>> list;
      for (int i = 0; i < OutfitMeshes::FacialCount(); ++i) {
        // Copied, because PutOn later changes the alpha in place and the kit's own material must
        // not change with it. The list follows the overlay's sub-mesh order: for materialNumber 2
        // of five, the alphas are 0, 0, 1, 0, 0.
        auto m = std::make_shared<engine::Material>(*mats.Facial(i));
        engine::Color a = m->GetColor("_AlbedoColor");
        a.a = i == materialNumber ? 1.0f : 0.0f;
        m->SetColor("_AlbedoColor", a);
        list.push_back(m);
      }
      return list;
    }
    default: return {mats.VertexColor()};
  }
}

}  // namespace content::kit
