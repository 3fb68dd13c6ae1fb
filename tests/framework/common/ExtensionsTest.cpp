/*
 * Checks how two textures are stacked into a third, using letters as pixels so that a row reads as
 * a string, and that text copied to the clipboard can be read back.
 */
#include "framework/common/Extensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Clipboard.h"
#include "tests/support/GameTestContext.h"

namespace {

using RuzaduVaved::Framework::Common::Extensions;

// A texture of letters, row 0 first.
struct Grid {
  // Offers the size and pixel methods that the combining code calls, in place of a real texture.
  // Pixels are stored row by row and indices are not checked.
  int w, h;
  std::vector<char> pixels;
  Grid(int width, int height, char fill) : w(width), h(height), pixels(static_cast<std::size_t>(width * height), fill) {}
  int width() const { return w; }
  int height() const { return h; }
  char GetPixel(int x, int y) const { return pixels[static_cast<std::size_t>(y * w + x)]; }
  void SetPixel(int x, int y, char c) { pixels[static_cast<std::size_t>(y * w + x)] = c; }
  std::string Row(int y) const { return std::string(pixels.begin() + y * w, pixels.begin() + (y + 1) * w); }
};

TEST(ExtensionsTest, CombineTexturesStacksFirstOnSecondSharingOneRowAndCentresTheNarrower) {
  Grid first(2, 2, 'f');
  Grid second(4, 3, 's');
  Grid combined(4, 4, '.');
  // The second fills rows 0 to 2 and the first rows 2 to 3, so the height is 3 + 2 - 1 = 4. The
  // narrower one starts at column (4 - 2) / 2 = 1.
  Extensions::CombineTextures(combined, first, second);
  EXPECT_EQ(combined.Row(0), "ssss");
  EXPECT_EQ(combined.Row(1), "ssss");
  EXPECT_EQ(combined.Row(2), "sffs") << "the shared row takes the first texture";
  EXPECT_EQ(combined.Row(3), ".ff.");

  Grid small(3, 3, '.');
  Extensions::CombineTextures(small, first, second);
  EXPECT_EQ(small.Row(2), "sff") << "what does not fit is left out";
}

TEST(ExtensionsTest, CopyToClipboard) {
  duz::test::GameTestContext ctx;
  Extensions::CopyToClipboard("account-42");
  EXPECT_EQ(engine::Clipboard::text(), "account-42");
}

}  // namespace
