#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/kit/models/OutfitItem.h"
#include "content/kit/models/PreviewRenderer.h"
#include "engine/render/Sprite.h"

namespace content::kit {

struct CharacterRig;

// The kit's outfit items, several per category, with ids, names, suggested prices and preview
// pictures, for the upgrade screens and the dressing room to list. "bodybase" is the default
// body; the face paint items can be worn together.
class OutfitCatalogue {
 public:
  static const std::vector<std::string>& Categories();
  static const std::vector<OutfitItem>& Items();
  static std::vector<const OutfitItem*> InCategory(const std::string& category);
  static const OutfitItem* Find(const std::string& id);

  // The item worn by a kit mannequin, rendered once per engine (128 pixels square).
  static std::shared_ptr<engine::Sprite> Preview(const std::string& id);
  // Puts the item on a character the kit spawned (player or teammate), as its slot shows it.
  static void PutOn(CharacterRig& rig, const OutfitItem& item);
  // The camera shot that frames an item's category on a standing athlete.
  static PreviewRenderer::Shot Framing(const std::string& category, int size);
};

}  // namespace content::kit
