#pragma once

#include <vector>

#include "content/kit/ui/GlyphRasterizer.h"
#include "content/kit/ui/SpriteRecipe.h"

namespace content::kit {

// The kit's icons, 128 pixels square: glyphs of the icon font where it has them, the rest
// (coin, dumbbell, shirt, crown, vibration, the "off" slashes, football, cap, glasses, watch)
// drawn from shapes. All white for tinting, but for the coin, the ball and the tutorial hand,
// which carry their own colours.
class IconArt {
 public:
  // The rasterisers must outlive the drawing of the recipes.
  static void AddTo(std::vector<SpriteRecipe>& recipes, const GlyphRasterizer& icons, const GlyphRasterizer& heavyText);
};

}  // namespace content::kit
