#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/GlApi.h"
#include "engine/render/RenderBackend.h"

namespace engine {

// The OpenGL 3.3 core backend. It draws every frame into its own framebuffer (multisampled
// at QualitySettings::antiAliasing), resolves it, and presents it by blitting it onto the
// default framebuffer and calling `present` (a window's swap; none for an offscreen context).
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

  struct Impl;

 private:
  GlBackend();
  std::unique_ptr<Impl> impl_;
  std::string description_;
};

}  // namespace engine
