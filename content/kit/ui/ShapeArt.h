#pragma once

#include <vector>

#include "content/kit/ui/SpriteRecipe.h"

namespace content::kit {

// The kit's plain shapes, white so that an image's colour tints them: rounded panels and buttons
// (nine-sliced), pills, circles, rings, stars, bar frames and fills, a shine, soft shadows and
// gradients.
class ShapeArt {
 public:
  static void AddTo(std::vector<SpriteRecipe>& recipes);
};

}  // namespace content::kit
