#pragma once

#include "engine/render/DrawList.h"

namespace engine {

class Camera;
class RenderTexture;

// Turns what one camera sees into a CameraPass: its matrices, clear, light, and the draws of
// the renderers on its culling layers (opaque front to back, then transparent back to front,
// both within render queue order), with sprites, lines, trails and particles built as world
// geometry facing the camera.
class PassBuilder {
 public:
  static void Build(Camera& camera, bool overlay, RenderTexture* target, int targetWidth, int targetHeight,
                    CameraPass& pass);
};

}  // namespace engine
