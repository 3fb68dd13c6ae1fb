#pragma once

#include <vector>

#include "engine/math/Color32.h"
#include "engine/render/DrawList.h"

namespace engine {

class Painter2D;
class RenderTexture;

// Draws what RenderSystem plans. A frame is BeginFrame, then for each target (a render
// texture or the screen) BeginTarget, passes and 2D drawing through painter(), EndTarget;
// then EndFrame shows it.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual const char* name() const = 0;
  // False: ordinary frames are not drawn (only explicit camera renders are).
  virtual bool drawsFrames() const = 0;

  virtual void BeginFrame(int screenWidth, int screenHeight) = 0;
  // `target` none: the screen.
  virtual void BeginTarget(RenderTexture* target, int width, int height) = 0;
  virtual void DrawPass(const CameraPass& pass) = 0;
  virtual Painter2D& painter() = 0;
  virtual void EndTarget() = 0;
  virtual void EndFrame() = 0;

  // Pixels (bottom-left origin, rows bottom-up) of a render texture or, for none, of the last
  // drawn screen; false when there is nothing to read.
  virtual bool ReadPixels(RenderTexture* source, int x, int y, int width, int height, std::vector<Color32>& out) = 0;
};

}  // namespace engine
