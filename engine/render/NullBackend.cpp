/*
 * Draws passes on the CPU into a render texture's pixels or the backend's own screen buffer.
 * BeginTarget selects the buffer and must precede DrawPass. ReadPixels picks its source by the
 * same rule, null meaning the screen, and needs no target to be selected.
 */
#include "engine/render/NullBackend.h"

#include "engine/render/RenderTexture.h"

namespace engine {

NullBackend::NullBackend() : painter_(target_) {}

void NullBackend::BeginTarget(RenderTexture* target, int width, int height) {
  if (target) {
    target_.Resize(target->width(), target->height(), &target->pixels());
  } else {
    screenWidth_ = width;
    screenHeight_ = height;
    target_.Resize(width, height, &screen_);
  }
}

void NullBackend::DrawPass(const CameraPass& pass) { SoftwareRasterizer::DrawPass(pass, target_); }

bool CopyPixelBlock(const std::vector<Color32>& pixels, int width, int height, int x, int y, int blockWidth, int blockHeight,
                    std::vector<Color32>& out) {
  // A block that does not fit is refused whole rather than clipped, and `out` stays untouched.
  if (x < 0 || y < 0 || blockWidth <= 0 || blockHeight <= 0 || x + blockWidth > width || y + blockHeight > height ||
      pixels.size() != static_cast<std::size_t>(width) * height) {
    return false;
  }
  out.resize(static_cast<std::size_t>(blockWidth) * blockHeight);
  for (int j = 0; j < blockHeight; ++j) {
    // In a buffer 10 wide, x = 2, y = 3 and j = 1 start at pixel 42.
    const Color32* row = pixels.data() + static_cast<std::size_t>(y + j) * width + x;
    std::copy(row, row + blockWidth, out.begin() + static_cast<std::ptrdiff_t>(j) * blockWidth);
  }
  return true;
}

bool NullBackend::ReadPixels(RenderTexture* source, int x, int y, int width, int height, std::vector<Color32>& out) {
  if (source) return CopyPixelBlock(source->pixels(), source->width(), source->height(), x, y, width, height, out);
  return CopyPixelBlock(screen_, screenWidth_, screenHeight_, x, y, width, height, out);
}

}  // namespace engine
