#include "app/WindowSize.h"

#include <gtest/gtest.h>

namespace {

using app::WindowSize;

TEST(WindowSize, ASmallScreenGetsTheLargestPortraitThatFits) {
  const struct {
    int usableWidth, usableHeight, width, height;
  } cases[] = {
      {1920, 1040, 540, 960},  // room enough: the phone size
      {1280, 984, 531, 944},   // a 1280x1024 screen less a panel: the title bar must fit too
      {1366, 728, 387, 688},   // a small laptop
      {360, 2000, 360, 640},   // narrow: the width decides
      {0, 0, 540, 960},        // unknown: the phone size
  };
  for (const auto& c : cases) {
    auto size = WindowSize::Fit(c.usableWidth, c.usableHeight);
    EXPECT_EQ(size.width, c.width) << c.usableWidth << "x" << c.usableHeight;
    EXPECT_EQ(size.height, c.height) << c.usableWidth << "x" << c.usableHeight;
    if (c.usableWidth > 0) {
      EXPECT_LE(size.width, c.usableWidth);
      EXPECT_LE(size.height + WindowSize::kTitleBar, c.usableHeight);
    }
  }
}

}  // namespace
