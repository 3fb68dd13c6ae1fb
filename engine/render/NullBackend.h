#pragma once

#include <memory>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/SoftwareRasterizer.h"

namespace engine {

// The headless backend. Ordinary frames are not drawn; an explicit camera render (a capture
// into a render texture, or Camera::Render) is drawn with the CPU rasteriser, canvases
// included, so a capture shows the scene as the GL backend would, without its anti-aliasing.
class NullBackend : public RenderBackend {
 public:
  NullBackend();
  const char* name() const override { return "null"; }
  bool drawsFrames() const override { return false; }
  void BeginFrame(int, int) override {}
  void BeginTarget(RenderTexture* target, int width, int height) override;
  void DrawPass(const CameraPass& pass) override;
  Painter2D& painter() override { return painter_; }
  void EndTarget() override {}
  void EndFrame() override {}
  bool ReadPixels(RenderTexture* source, int x, int y, int width, int height, std::vector<Color32>& out) override;

 private:
  std::vector<Color32> screen_;
  int screenWidth_ = 0;
  int screenHeight_ = 0;
  SoftwareTarget target_;
  SoftwarePainter painter_;
};

// Copies a block out of a bottom-up pixel buffer; false when it does not fit.
bool CopyPixelBlock(const std::vector<Color32>& pixels, int width, int height, int x, int y, int blockWidth, int blockHeight,
                    std::vector<Color32>& out);

}  // namespace engine
