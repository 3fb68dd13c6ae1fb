#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Camera;
class Canvas;
class UiModule;

// Draws the canvases through the render module's 2D painter: overlay canvases (and camera
// canvases without a camera) once per frame over everything, camera and world canvases after
// their camera's view. Canvases draw in sorting order; each element with its colour, the alpha of
// its canvas groups, and cut to the masks above it. World and camera canvases are projected onto
// the screen and drawn over the camera's picture.
class CanvasDrawer final : public CanvasRenderer {
 public:
  explicit CanvasDrawer(UiModule& module) : module_(module) {}

  void RenderForCamera(Camera& camera, Painter2D& painter) override;
  void RenderOverlay(Painter2D& painter) override;

  // What the overlay pass (null) or the pass of `camera` draws, into `list`.
  void Build(UiDrawList& list, const Camera* camera);
  static void Submit(const UiDrawList& list, Painter2D& painter);

 private:
  void BuildRoot(UiDrawList& list, Canvas& root, int order);

  UiModule& module_;
  UiDrawList list_;
  std::vector<Rect> clipRects_;
  std::vector<bool> clipDone_;
};

}  // namespace engine
