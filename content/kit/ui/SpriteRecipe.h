#pragma once

#include <functional>
#include <string>

#include "content/kit/ui/ShapePainter.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace content::kit {

// How one named picture of the kit is made: its size, its nine-slice borders (left, bottom,
// right, top, in pixels) and the drawing, which may move the pivot (normalised) from the centre.
struct SpriteRecipe {
  std::string name;
  int width = 0;
  int height = 0;
  engine::Vector4 border{};
  std::function<void(ShapePainter&, engine::Vector2& pivot)> draw;
};

}  // namespace content::kit
