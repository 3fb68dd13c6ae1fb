#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace content::kit {

// The kit's props, low-poly and coloured by their vertex colours (drawn with
// KitMaterials::VertexColor(); a second sub-mesh, where there is one, is glass or an unlit
// light: Materials gives the list). Built once, shared. Each stands on its origin (y = 0) unless
// said otherwise; wall pieces (mirror, lightbox, towelrail) hang at their height above it;
// metres.
//   football (centre, long axis z), goalpost, bench, benchpress (bench with its rack),
//   barbell (centre, along x), plate, dumbbell (centre, along x), dumbbellrack, treadmill,
//   squatrack, lockers (a row of five), lockerbench, bed, mirror (glass), shower (glass),
//   towels (a folded stack), towelrail, cabinet, sink, lightbox (light), streetlamp (light),
//   building, car, tree, parkbench, trafficlight (light), sofa, coffeetable, djbooth (light),
//   speaker, discoball (hangs from its origin), balloon, trophy, bottle, microphone, suitcase,
//   scoreboard (light), lighttower (light).
class PropMeshes {
 public:
  // None for an unknown name.
  static std::shared_ptr<engine::Mesh> Get(const std::string& name);
  // The materials to draw it with, from this engine's kit materials.
  static std::vector<std::shared_ptr<engine::Material>> Materials(const std::string& name);
  static const std::vector<std::string>& Names();
};

}  // namespace content::kit
