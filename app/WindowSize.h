#pragma once

namespace app {

// The window's first size: the portrait 540x960, or on a smaller screen the largest 9:16
// size that fits the screen's usable area with room for the window's title bar.
class WindowSize {
 public:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;
  static constexpr int kTitleBar = 40;

  struct Size {
    int width;
    int height;
  };
  static Size Fit(int usableWidth, int usableHeight);
  // Fit for the usable area of the first display (the full size when it cannot be asked).
  static Size ForDisplay();
};

}  // namespace app
