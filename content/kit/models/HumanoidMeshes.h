#pragma once

#include <memory>

#include "content/kit/models/BodyType.h"
#include "content/kit/models/HairStyle.h"
#include "engine/render/Mesh.h"

namespace content::kit {

// The character meshes of the kit, built once and shared. Skinned meshes carry the rig's
// bone weights and bind poses and the blend shapes "Muscle" (0) and "Fat" (1); rigid ones are
// in the space of the bone they sit on. Sub-mesh n is drawn with material slot n:
//   Body            0 skin, 1 face (vertex colours)
//   Jersey          0 cloth (palette), 1 logo, 2 tens digit, 3 units digit
//   Pants, Shoes    0 cloth (palette)
//   Helmet (head)   0 logo, 1 shell and facemask (palette)
//   Hair (head)     0 hair
//   Opponent        0 skin, 1 kit (palette), 2 tens digit, 3 units digit, 4 face
//   Teammate        the same, and 5 logo (sleeves and helmet)
//   CrowdMember     0 kit (palette), 1 tens digit, 2 units digit, 3 skin, 4 hair
//   Cheerleader     0 skin, 1 kit (palette), 2 logo, 3 hair, 4 face
//   Coach           0 skin, 1 polo and cap (palette), 2 trousers, shoes and clipboard (vertex colours), 3 hair, 4 face
//   Pompon (hand)   0 (palette)
class HumanoidMeshes {
 public:
  static std::shared_ptr<engine::Mesh> Body(BodyType type, bool inked = false);
  static std::shared_ptr<engine::Mesh> Jersey(BodyType type, bool training = false);
  static std::shared_ptr<engine::Mesh> Pants(BodyType type, bool shorts = false);
  static std::shared_ptr<engine::Mesh> Shoes(BodyType type);
  static std::shared_ptr<engine::Mesh> Helmet(BodyType type);
  static std::shared_ptr<engine::Mesh> Hair(BodyType type, HairStyle style);
  // The uniforms drawn as one mesh, without the skin they cover; `far`: the copy with fewer
  // sides for figures seen from afar (same bones, shapes and slots).
  static std::shared_ptr<engine::Mesh> Opponent(BodyType type, bool far = false);
  static std::shared_ptr<engine::Mesh> Teammate(BodyType type, bool training = false, bool helmet = true, bool far = false);
  // The coarser copy of one of the meshes above, or null for a mesh that has none.
  static std::shared_ptr<engine::Mesh> FarCopy(const engine::Mesh& mesh);
  // A closed outline of the figure with few faces on the same bones and shapes, one sub-mesh,
  // which casts the figure's shadow in its place (`pads`: shoulder pads under the shirt).
  static std::shared_ptr<engine::Mesh> ShadowCaster(BodyType type, bool pads, bool helmet);
  // The outline that casts the shadow of one of the meshes above (its far copy too), or null.
  static std::shared_ptr<engine::Mesh> ShadowCopy(const engine::Mesh& mesh);
  static std::shared_ptr<engine::Mesh> CrowdMember(BodyType type);
  static std::shared_ptr<engine::Mesh> Cheerleader();
  static std::shared_ptr<engine::Mesh> Coach();
  static std::shared_ptr<engine::Mesh> Pompon();
};

}  // namespace content::kit
