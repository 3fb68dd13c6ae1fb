/*
 * Chooses the window's size: the full size if the display has room for it and a title bar, or if
 * its bounds are unknown, else a smaller 9:16 one.
 */
#include "app/WindowSize.h"

#include <SDL.h>

#include <algorithm>

namespace app {

WindowSize::Size WindowSize::Fit(int usableWidth, int usableHeight) {
  if (usableWidth <= 0 || usableHeight <= 0 || (usableWidth >= kWidth && usableHeight >= kHeight + kTitleBar)) {
    return {kWidth, kHeight};
  }
  int height = std::min(kHeight, usableHeight - kTitleBar);
  int width = std::min(usableWidth, height * 9 / 16);
  // Recomputed from the width, which may be the tighter limit: 450 wide gives 800 high.
  height = width * 16 / 9;
  return {std::max(width, 90), std::max(height, 160)};
}

WindowSize::Size WindowSize::ForDisplay() {
  // Left up for the window, which opens right after.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {kWidth, kHeight};
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {kWidth, kHeight};
  return Fit(usable.w, usable.h);
}

}  // namespace app
