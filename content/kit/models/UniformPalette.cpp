/*
 * Maps cell numbers to places in the palette texture, row by row, for both painting and lookup;
 * the two methods must keep the same layout.
 */
#include "content/kit/models/UniformPalette.h"

namespace content::kit {

// Cell 9 is column 1 of row 1, giving (1.5 / 8, 1.5 / 2) = (0.1875, 0.75).
engine::Vector2 UniformPalette::Uv(Cell cell) {
  int c = static_cast<int>(cell);
  return {(static_cast<float>(c % kColumns) + 0.5f) / kColumns, (static_cast<float>(c / kColumns) + 0.5f) / kRows};
}

std::shared_ptr<engine::Texture2D> UniformPalette::MakeTexture(const std::array<engine::Color, Count>& colors, std::string name) {
  auto tex = std::make_shared<engine::Texture2D>(kColumns * kCellPixels, kRows * kCellPixels, std::move(name));
  // Point filtering keeps neighbouring cells from blending.
  tex->SetFilterMode(engine::FilterMode::Point);
  tex->SetWrapMode(engine::TextureWrapMode::Clamp);
  for (int c = 0; c < Count; ++c) {
    int x0 = (c % kColumns) * kCellPixels, y0 = (c / kColumns) * kCellPixels;
    for (int y = 0; y < kCellPixels; ++y) {
      for (int x = 0; x < kCellPixels; ++x) tex->SetPixel(x0 + x, y0 + y, colors[static_cast<std::size_t>(c)]);
    }
  }
  tex->Apply();
  return tex;
}

}  // namespace content::kit
