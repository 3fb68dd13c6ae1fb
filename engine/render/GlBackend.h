#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/GlApi.h"
#include "engine/render/RenderBackend.h"

namespace engine {

// The OpenGL 3.3 core backend. It draws every frame into its own framebuffer (multisampled at
// QualitySettings::antiAliasing where the context can and is no software rasteriser; elsewhere
// the 3D picture is smoothed by a post pass), resolves it, and presents it by blitting it onto
// the default framebuffer and calling `present` (a window's swap; none for an offscreen context).
// Meshes are lit in linear space with a hemisphere ambient and the sun, whose shadows come from a
// small shadow map; cameras clearing to the sky draw its gradient; distance fog follows the
// render settings. Canvas drawing is batched by texture and clip, reordered where nothing overlaps.
// GL state and uniforms are set only when they change.
// The GL context must be current on the calling thread for the backend's whole life.
class GlBackend : public RenderBackend {
 public:
  // Null (with `error` set) when the context lacks what the backend needs.
  static std::unique_ptr<GlBackend> Create(GlApi::GetProc getProc, std::function<void()> present,
                                           std::function<void(int&, int&)> drawableSize, std::string& error);
  ~GlBackend() override;

  const char* name() const override { return "gl"; }
  bool drawsFrames() const override { return true; }
  void BeginFrame(int screenWidth, int screenHeight) override;
  void BeginTarget(RenderTexture* target, int width, int height) override;
  void DrawPass(const CameraPass& pass) override;
  Painter2D& painter() override;
  void EndTarget() override;
  void EndFrame() override;
  bool ReadPixels(RenderTexture* source, int x, int y, int width, int height, std::vector<Color32>& out) override;

  // "vendor / renderer / version" of the context.
  const std::string& description() const { return description_; }
  // The most samples a multisampled target may have here (1: none).
  int maxSamples() const;
  // Smooth the 3D picture with the post pass even where multisampling is there; on by default on
  // software GL, where multisampling costs far more than the post pass.
  void SetForcePostAntiAliasing(bool on);

  // What the last finished frame cost in GL traffic.
  struct FrameStats {
    unsigned long long glCalls = 0;
    int draws = 0;      // draw calls of meshes, shadows, sky and canvases
    int canvasDraws = 0;  // of those, the canvases' batches
  };
  const FrameStats& lastFrameStats() const;
  // Waits for the GPU to finish what it was given (for timings that include its work).
  void Finish();

  struct Impl;

 private:
  GlBackend();
  std::unique_ptr<Impl> impl_;
  std::string description_;
};

}  // namespace engine
