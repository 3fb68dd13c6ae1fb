#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color32.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class Camera;
class CanvasRenderer;
class RenderBackend;
class RenderTexture;

// Drives the backend of one engine. In the Render phase of every frame it draws each base
// camera that renders into a texture, then the screen: base cameras by depth, each followed by
// its overlay stack (and the canvas hook for each), then the overlay canvases. Cameras in
// some base camera's stack are drawn only there. While a scene loads and no camera draws on the
// screen, the screen keeps the last picture a camera drew. Without a backend set it uses the null one.
class RenderSystem : public EngineModule {
 public:
  explicit RenderSystem(Engine& engine);
  ~RenderSystem() override;
  static RenderSystem& Get() { return Engine::current().Module<RenderSystem>(); }

  void SetBackend(std::unique_ptr<RenderBackend> backend);
  RenderBackend& backend() { return *backend_; }

  // The UI's canvas hooks, called in the order added.
  void AddCanvasRenderer(CanvasRenderer* renderer);
  void RemoveCanvasRenderer(CanvasRenderer* renderer);

  void RenderFrame();
  // Draws one camera with its stack into its target texture (or the screen) now.
  void RenderCamera(Camera& camera);
  bool ReadPixels(RenderTexture* source, int x, int y, int width, int height, std::vector<Color32>& out);

  Camera* currentCamera() const { return current_; }
  RenderTexture* activeTarget() const { return active_.get(); }
  void SetActiveTarget(RenderTexture* texture) { active_ = texture; }

  // Raised after a frame's screen is drawn and before it is shown.
  Event<>& frameDrawn() { return frameDrawn_; }
  std::int64_t framesDrawn() const { return framesDrawn_; }

 private:
  void DrawWithStack(Camera& camera, RenderTexture* target, int width, int height);
  void DrawOne(Camera& camera, bool overlay, RenderTexture* target, int width, int height);

  // One pass per camera, kept across frames so its lists keep their storage.
  CameraPass& PassFor(const Camera& camera, bool overlay);
  void DropStalePasses(const std::vector<Camera*>& cameras);

  std::unique_ptr<RenderBackend> backend_;
  std::vector<CanvasRenderer*> canvases_;
  struct KeptPass {
    const Camera* camera;
    bool overlay;
    std::unique_ptr<CameraPass> pass;
  };
  std::vector<KeptPass> passes_;
  // Lists reused every frame; the hooks' copies by nesting depth (a hook may render a camera).
  std::vector<Camera*> cameras_, stacked_;
  std::vector<std::vector<CanvasRenderer*>> hookCopies_;
  std::size_t hookDepth_ = 0;
  template <class Fn>
  void ForEachHook(Fn&& fn);
  Camera* current_ = nullptr;
  Ref<RenderTexture> active_;
  Event<> frameDrawn_;
  std::int64_t framesDrawn_ = 0;
  // The size of the screen when a camera last drew on it; 0 once something else has.
  int heldWidth_ = 0, heldHeight_ = 0;
};

}  // namespace engine
