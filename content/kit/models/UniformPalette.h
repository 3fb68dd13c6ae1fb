#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"

namespace content::kit {

// The colours of one kit as a small texture of cells. Every uniform mesh (jersey, pants,
// shoes, helmet, and the merged bodies of extras) points its faces at cells of this layout, so
// putting another team's palette on the uniform material dresses the same meshes in that team.
class UniformPalette {
 public:
  enum Cell {
    JerseyMain = 0,
    JerseyAccent,   // shoulder stripes, sleeve bands
    JerseyTrim,     // collar and cuffs
    PantsMain,
    PantsStripe,
    Socks,
    ShoeMain,
    ShoeSole,
    HelmetShell,
    HelmetStripe,
    Facemask,
    Belt,
    TrainingShirt,
    TrainingShorts,
    Skirt,        // cheerleaders
    Casual,       // coaches' polo, fans' shirts
    Count
  };
  static constexpr int kColumns = 8;
  static constexpr int kRows = 2;
  static constexpr int kCellPixels = 4;

  // The uv of a cell's centre.
  static engine::Vector2 Uv(Cell cell);
  static std::shared_ptr<engine::Texture2D> MakeTexture(const std::array<engine::Color, Count>& colors, std::string name);
};

}  // namespace content::kit
