/*
 * Feeds the backend from the Render phase: one BeginTarget/EndTarget bracket for each lone camera
 * with a texture, then one for the screen, all between BeginFrame and EndFrame. Inside a bracket
 * DrawWithStack passes each camera to DrawOne, which refills a kept CameraPass, submits it and
 * then runs the canvas hooks. RenderCamera takes the same path on demand, with a target bracket of
 * its own but no frame calls around it. Because a hook may call RenderCamera, the current camera
 * and the hook lists are kept per nesting level.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Guarded.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/NullBackend.h"
#include "engine/render/PassBuilder.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTexture.h"

namespace engine {

RenderSystem::RenderSystem(Engine& engine) : backend_(std::make_unique<NullBackend>()) {
  engine.AddHook(Phase::Render, [this] { RenderFrame(); });
}

// Defined here because the header only forward-declares RenderBackend, and the unique_ptr needs
// the full type to delete it.
RenderSystem::~RenderSystem() = default;

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
  // Null brings back a NullBackend, so backend_ can be dereferenced unchecked everywhere else.
  backend_ = backend ? std::move(backend) : std::make_unique<NullBackend>();
}

void RenderSystem::AddCanvasRenderer(CanvasRenderer* renderer) {
  // A second add of the same renderer is ignored; it would otherwise be called twice per camera.
  if (renderer && std::find(canvases_.begin(), canvases_.end(), renderer) == canvases_.end()) canvases_.push_back(renderer);
}

void RenderSystem::RemoveCanvasRenderer(CanvasRenderer* renderer) { std::erase(canvases_, renderer); }

template <class Fn>
void RenderSystem::ForEachHook(Fn&& fn) {
  // Each depth has its own list: the outer walk uses index 0, and a walk started by one of its
  // hooks uses index 1. Growing the outer vector moves the inner ones without moving their
  // elements, so the outer loop's iterators hold.
  if (hookCopies_.size() <= hookDepth_) hookCopies_.resize(hookDepth_ + 1);
  auto& hooks = hookCopies_[hookDepth_];
  hooks = canvases_;  // a snapshot: hooks may come and go while they run
  ++hookDepth_;
  for (CanvasRenderer* c : hooks) fn(c);
  --hookDepth_;
}

// Finds the pass by camera and role, or adds one. The pass lives on the heap, so the returned
// reference outlasts growth of passes_.
CameraPass& RenderSystem::PassFor(const Camera& camera, bool overlay) {
  for (KeptPass& k : passes_) {
    if (k.camera == &camera && k.overlay == overlay) return *k.pass;
  }
  passes_.push_back({&camera, overlay, std::make_unique<CameraPass>()});
  return *passes_.back().pass;
}

// Compares camera addresses without reading through them, so an entry may belong to a camera that
// is already gone.
void RenderSystem::DropStalePasses(const std::vector<Camera*>& cameras) {
  std::erase_if(passes_, [&](const KeptPass& k) {
    return std::find(cameras.begin(), cameras.end(), k.camera) == cameras.end();
  });
}

void RenderSystem::DrawOne(Camera& camera, bool overlay, RenderTexture* target, int width, int height) {
  CameraPass& pass = PassFor(camera, overlay);
  // Saved and put back because a hook below may render another camera before this one is done.
  Camera* previous = current_;
  current_ = &camera;
  PassBuilder::Build(camera, overlay, target, width, height, pass);
  backend_->DrawPass(pass);
  ForEachHook([&](CanvasRenderer* c) {
    CallGuarded(typeid(*c), "RenderForCamera", [&] { c->RenderForCamera(camera, backend_->painter()); });
  });
  current_ = previous;
}

void RenderSystem::DrawWithStack(Camera& camera, RenderTexture* target, int width, int height) {
  DrawOne(camera, false, target, width, height);
  for (Camera* overlay : camera.cameraStack()) {
    // Calls DrawOne, not DrawWithStack: an overlay's own stack is not followed, so stacks that
    // name each other cannot recurse.
    if (overlay->isActiveAndEnabled()) DrawOne(*overlay, true, target, width, height);
  }
}

void RenderSystem::RenderFrame() {
  // Such a backend gets no frame: the counter stays and frameDrawn_ is not raised.
  if (!backend_->drawsFrames()) return;
  Camera::GetAllCameras(cameras_);
  std::vector<Camera*>& cameras = cameras_;
  std::vector<Camera*>& stacked = stacked_;
  stacked.clear();
  for (Camera* c : cameras) {
    if (c->renderType() != CameraRenderType::Base) continue;
    for (Camera* o : c->cameraStack()) stacked.push_back(o);
  }
  auto drawsAlone = [&](Camera* c) {
    return c->renderType() == CameraRenderType::Base && std::find(stacked.begin(), stacked.end(), c) == stacked.end();
  };
  DropStalePasses(cameras);
  int w = Screen::width(), h = Screen::height();
  backend_->BeginFrame(w, h);
  // Textures come before the screen, so screen cameras can show what was drawn into them this
  // frame.
  for (Camera* c : cameras) {
    if (!drawsAlone(c) || !c->targetTexture()) continue;
    RenderTexture* rt = c->targetTexture().get();
    backend_->BeginTarget(rt, rt->width(), rt->height());
    DrawWithStack(*c, rt, rt->width(), rt->height());
    backend_->EndTarget();
    rt->MarkRendered();
  }
  backend_->BeginTarget(nullptr, w, h);
  bool any = false;
  for (Camera* c : cameras) {
    if (!drawsAlone(c) || c->targetTexture()) continue;
    DrawWithStack(*c, nullptr, w, h);
    any = true;
  }
  // Between a scene going and the next one being built no camera draws: the last picture a
  // camera drew stays up whole instead of a black screen.
  bool hold = !any && heldWidth_ == w && heldHeight_ == h && SceneManager::IsLoading();
  if (any) {
    heldWidth_ = w;
    heldHeight_ = h;
  } else if (!hold) {
    // Forgets the held size, so later loading frames keep clearing to black. A resize ends a hold
    // too: 800x600 held against 1024x768 now does not match.
    heldWidth_ = heldHeight_ = 0;
    // Nothing renders: the screen shows black.
    CameraPass blank;
    blank.viewport = Rect(0, 0, static_cast<float>(w), static_cast<float>(h));
    blank.clearFlags = CameraClearFlags::SolidColor;
    blank.background = Color::black();
    blank.targetWidth = w;
    blank.targetHeight = h;
    backend_->DrawPass(blank);
  }
  // A held picture already carries its overlay canvases; painting them again would blend them over
  // themselves.
  if (!hold) {
    ForEachHook([&](CanvasRenderer* c) {
      CallGuarded(typeid(*c), "RenderOverlay", [&] { c->RenderOverlay(backend_->painter()); });
    });
  }
  backend_->EndTarget();
  ++framesDrawn_;
  frameDrawn_.Raise();
  backend_->EndFrame();
}

void RenderSystem::RenderCamera(Camera& camera) {
  RenderTexture* rt = camera.targetTexture().get();
  int w = rt ? rt->width() : Screen::width(), h = rt ? rt->height() : Screen::height();
  backend_->BeginTarget(rt, w, h);
  DrawWithStack(camera, rt, w, h);
  backend_->EndTarget();
  if (rt) rt->MarkRendered();
}

bool RenderSystem::ReadPixels(RenderTexture* source, int x, int y, int width, int height, std::vector<Color32>& out) {
  return backend_->ReadPixels(source, x, y, width, height, out);
}

}  // namespace engine
