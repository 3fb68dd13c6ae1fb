#pragma once

#include <algorithm>
#include <string_view>

namespace RuzaduVaved::Framework::Common {

class Extensions {
 public:
  static void CopyToClipboard(std::string_view text);

  // Writes `second` into `combined` from row 0 and `first` from the top row of `second` up, so
  // the two share that row; the narrower of the two is centred (half the width difference, the
  // fraction dropped), the other sits at column 0. Pixels outside `combined` are left out.
  // Works on any texture with width(), height(), GetPixel(x, y) and SetPixel(x, y, colour).
  template <class Texture>
  static void CombineTextures(Texture& combined, const Texture& first, const Texture& second) {
    int difference = first.width() > second.width() ? first.width() - second.width() : second.width() - first.width();
    int firstColumn = first.width() < second.width() ? difference / 2 : 0;
    int secondColumn = second.width() < first.width() ? difference / 2 : 0;
    Blit(combined, second, secondColumn, 0);
    Blit(combined, first, firstColumn, second.height() - 1);
  }

 private:
  template <class Texture>
  static void Blit(Texture& target, const Texture& source, int column, int row) {
    int width = std::min(source.width(), target.width() - column);
    int height = std::min(source.height(), target.height() - row);
    for (int y = std::max(0, -row); y < height; ++y) {
      for (int x = std::max(0, -column); x < width; ++x) target.SetPixel(column + x, row + y, source.GetPixel(x, y));
    }
  }
};

}  // namespace RuzaduVaved::Framework::Common
