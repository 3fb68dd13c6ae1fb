#pragma once

#include <vector>

#include "engine/math/Color32.h"
#include "engine/render/Texture.h"

namespace engine {

// A texture a camera renders into. The GL backend keeps it on the GPU and reads it back on
// request; the CPU rasteriser of the null backend draws straight into its pixels.
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height, int depthBits = 24, std::string name = "");

  int width() const override { return width_; }
  int height() const override { return height_; }
  int depth() const { return depthBits_; }
  int antiAliasing() const { return antiAliasing_; }
  void SetAntiAliasing(int samples) { antiAliasing_ = samples < 1 ? 1 : samples; }
  // Changes the size; the contents are lost.
  void SetSize(int width, int height);

  // The target Texture2D::ReadPixels reads from (none: the screen).
  static RenderTexture* active();
  static void SetActive(RenderTexture* texture);

  // CPU copy of the contents, written by the software rasteriser and by read-backs.
  std::vector<Color32>& pixels() { return pixels_; }
  const std::vector<Color32>& pixels() const { return pixels_; }
  // Called by a backend after it drew into this texture.
  void MarkRendered() { BumpVersion(); }

 private:
  int width_;
  int height_;
  int depthBits_;
  int antiAliasing_ = 1;
  std::vector<Color32> pixels_;
};

}  // namespace engine
