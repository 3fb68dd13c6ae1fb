/*
 * Walks through the kit's mesh, texture and clip sources, asking each for its items so that they
 * get built, and counts what comes back. The totals are counts of requests that gave a result, not
 * of memory used.
 */
#include "content/kit/props/KitBuild.h"

#include "content/kit/animation/KitClips.h"
#include "content/kit/models/HumanoidMeshes.h"
#include "content/kit/models/OutfitCatalogue.h"
#include "content/kit/models/OutfitMeshes.h"
#include "content/kit/models/TeamKits.h"
#include "content/kit/props/PropMeshes.h"
#include "content/kit/props/StadiumBuilder.h"

namespace content::kit {

KitBuild::Summary KitBuild::BuildAll() {
  Summary s;
  // Sources may return null, which is left out of the totals. Three indices make one triangle.
  auto add = [&](const std::shared_ptr<engine::Mesh>& m) {
    if (!m) return;
    ++s.meshes;
    s.triangles += static_cast<int>(m->triangles().size() / 3);
  };
  for (int t = 0; t < static_cast<int>(BodyType::Count); ++t) {
    auto type = static_cast<BodyType>(t);
    add(HumanoidMeshes::Body(type));
    add(HumanoidMeshes::Jersey(type));
    add(HumanoidMeshes::Jersey(type, true));
    add(HumanoidMeshes::Pants(type));
    add(HumanoidMeshes::Pants(type, true));
    add(HumanoidMeshes::Shoes(type));
    add(HumanoidMeshes::Helmet(type));
    add(HumanoidMeshes::Opponent(type));
    add(HumanoidMeshes::CrowdMember(type));
    for (int h = 0; h < static_cast<int>(HairStyle::Count); ++h) add(HumanoidMeshes::Hair(type, static_cast<HairStyle>(h)));
  }
  add(HumanoidMeshes::Body(BodyType::Athlete, true));
  add(HumanoidMeshes::Cheerleader());
  add(HumanoidMeshes::Coach());
  add(HumanoidMeshes::Pompon());
  add(OutfitMeshes::Facials());
  for (const OutfitItem& item : OutfitCatalogue::Items()) {
    // Only items in the MeshFilter slot are asked for a mesh of their own; the face paint was
    // added above as one mesh.
    if (item.slot == SlotKind::MeshFilter) add(item.Mesh());
  }
  for (const std::string& name : PropMeshes::Names()) add(PropMeshes::Get(name));
  add(StadiumBuilder::FieldMesh(0, 9));
  // Per kit this counts the palette, the logo and ten digits, so 12 each and 132 for the 11 kits.
  for (int k = 0; k < TeamKits::kKits; ++k) s.textures += 2 + static_cast<int>(TeamKits::Get(k).digits.size());
  for (const std::string& name : KitClips::Names()) s.clips += KitClips::Get(name) ? 1 : 0;
  return s;
}

}  // namespace content::kit
