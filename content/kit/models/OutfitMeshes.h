#pragma once

#include <memory>
#include <string>

#include "engine/animation/HumanBone.h"
#include "engine/render/Mesh.h"

namespace content::kit {

// The meshes of the outfit items that sit on bones (hats, glasses, necklaces, wrist items,
// accessories), in the space of their bone on the athlete's build, coloured by their vertex
// colours; and the face-paint overlay, a skinned mesh with one sub-mesh per facial item.
class OutfitMeshes {
 public:
  // None for an id that is not a bone item.
  static std::shared_ptr<engine::Mesh> Item(const std::string& id);
  static engine::HumanBone BoneOf(const std::string& category);
  // Sub-mesh n is the facial item at position n of FacialIds().
  static std::shared_ptr<engine::Mesh> Facials();
  static const char* const* FacialIds();
  static int FacialCount();
};

}  // namespace content::kit
