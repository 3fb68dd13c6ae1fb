#pragma once

#include <vector>

#include "content/kit/ui/GlyphRasterizer.h"
#include "content/kit/ui/SpriteRecipe.h"

namespace content::kit {

// The home menu's level strip, in full colour, 96 pixels square: the discs behind a level's
// number (done, current, to come) and the icons of VIP, draft and fitness levels, each lit
// ("_on") and dimmed ("_off").
class LevelStripArt {
 public:
  // The rasteriser must outlive the drawing of the recipes.
  static void AddTo(std::vector<SpriteRecipe>& recipes, const GlyphRasterizer& icons);
};

}  // namespace content::kit
