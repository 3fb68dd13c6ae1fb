#pragma once

namespace engine {

class Camera;
class Painter2D;

// What the UI implements to draw its canvases; register it with RenderSystem. Backends call
// RenderForCamera after each camera's view (also for captures into a render texture) and
// RenderOverlay once per frame after every camera, with a painter on the same target.
class CanvasRenderer {
 public:
  virtual ~CanvasRenderer() = default;
  virtual void RenderForCamera(Camera& camera, Painter2D& painter) {
    (void)camera;
    (void)painter;
  }
  virtual void RenderOverlay(Painter2D& painter) = 0;
};

}  // namespace engine
