#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/kit/models/HairStyle.h"
#include "engine/animation/HumanBone.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace content::kit {

// How an item shows on the character: a body swaps the body's skinned mesh and materials; a
// bone item goes into the slot's mesh filter on its bone; a face paint item is one material
// of the face-paint overlay, faded in and out.
enum class SlotKind { SkinnedMesh, MeshFilter, MaterialFade };

// One outfit item of the kit's catalogue.
struct OutfitItem {
  std::string id;
  std::string name;
  std::string category;  // "bodies", "hats", "glass", "facials", "necklace", "wrists", "accessories"
  float price = 0.0f;
  bool canBeAlwaysActive = false;
  bool isFreeForChooseOutfitMiniGame = false;
  SlotKind slot = SlotKind::MeshFilter;
  engine::HumanBone bone = engine::HumanBone::Head;
  int materialNumber = -1;  // face paint: its sub-mesh and material slot in the overlay
  // Bodies: their skin, hair and ink.
  int skinTone = 1;
  HairStyle hair = HairStyle::Crop;
  int hairColor = 0;
  bool inked = false;

  // The body mesh, the bone item's mesh, or the face-paint overlay.
  std::shared_ptr<engine::Mesh> Mesh() const;
  // The materials to draw Mesh() with, from this engine's kit materials (face paint: one
  // fresh material per overlay slot, this item's shown and the others hidden).
  std::vector<std::shared_ptr<engine::Material>> Materials() const;
};

}  // namespace content::kit
