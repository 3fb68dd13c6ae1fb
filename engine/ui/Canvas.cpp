/*
 * Works out which canvas governs a branch of UI, fits root canvases to the screen and flattens the
 * hierarchy into lists for drawing. Mode, camera and scale come from the outermost enabled canvas,
 * while sorting comes from the nearest one that overrides it, or else from the root. Changes of
 * mode, camera, sorting, parent or enabled state notify UiModule. The next call of elements() or
 * clips() compares structure versions and runs Rebuild if they differ, so the lists are only as
 * fresh as those notifications.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiModule.h"

namespace engine {

namespace {
// Disabled canvases count as absent in the searches for a root, so enabling or disabling one can
// change the root of canvases below it.
Canvas* EnabledCanvasOn(const Transform* t) {
  auto* rt = dynamic_cast<const RectTransform*>(t);
  Canvas* c = rt ? rt->canvasComponent() : nullptr;
  return (c && c->alive() && c->isActiveAndEnabled()) ? c : nullptr;
}
}  // namespace

void Canvas::OnCloned(const CloneMap& map) { worldCamera_ = map.Remap(worldCamera_.get()); }

void Canvas::SetPlaneDistance(float distance) {
  planeDistance_ = distance;
  UpdateRootRect();
}

Camera* Canvas::worldCamera() const { return worldCamera_.get(); }

void Canvas::SetWorldCamera(Camera* camera) {
  worldCamera_ = camera;
  UiModule::NotifyStructureChanged();
  UpdateRootRect();
}

const Camera* Canvas::eventCamera() const {
  Canvas* root = rootCanvas();
  switch (root->renderMode_) {
    case RenderMode::ScreenSpaceOverlay:
      return nullptr;
    case RenderMode::ScreenSpaceCamera:
      return root->worldCamera_.get();
    case RenderMode::WorldSpace:
      if (Camera* c = root->worldCamera_.get()) return c;
      return Camera::main();
  }
  return nullptr;
}

bool Canvas::drawsAsOverlay() const {
  Canvas* root = rootCanvas();
  return root->renderMode_ == RenderMode::ScreenSpaceOverlay ||
         (root->renderMode_ == RenderMode::ScreenSpaceCamera && !root->worldCamera_);
}

RenderMode Canvas::renderMode() const {
  Canvas* root = rootCanvas();
  // A nested canvas keeps its own stored mode, which takes effect once it has no enabled canvas
  // above it.
  return (root && root != this) ? root->renderMode_ : renderMode_;
}

void Canvas::SetRenderMode(RenderMode mode) {
  // Compares the stored field, not renderMode(), which would give the root's mode for a nested
  // canvas.
  if (renderMode_ == mode) return;
  renderMode_ = mode;
  UiModule::NotifyStructureChanged();
  UpdateRootRect();
}

int Canvas::sortingOrder() const {
  Canvas* root = sortingRoot();
  return (root && root != this) ? root->sortingOrder_ : sortingOrder_;
}

void Canvas::SetSortingOrder(int order) {
  if (sortingOrder_ == order) return;
  sortingOrder_ = order;
  UiModule::NotifyStructureChanged();
}

void Canvas::SetOverrideSorting(bool value) {
  if (overrideSorting_ == value) return;
  overrideSorting_ = value;
  UiModule::NotifyStructureChanged();
}

float Canvas::scaleFactor() const {
  Canvas* root = rootCanvas();
  return (root && root != this) ? root->scaleFactor_ : scaleFactor_;
}

void Canvas::SetScaleFactor(float factor) {
  // UpdateRootRect divides by the factor, so zero and negative values are ignored.
  if (factor <= 0.0f || factor == scaleFactor_) return;
  scaleFactor_ = factor;
  UpdateRootRect();
}

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform() ? transform()->parent() : nullptr; t; t = t->parent()) {
    if (EnabledCanvasOn(t)) return false;
  }
  return true;
}

Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  for (const Transform* t = transform() ? transform()->parent() : nullptr; t; t = t->parent()) {
    // There is no early exit: each enabled canvas further up replaces the last, so the outermost
    // wins.
    if (Canvas* c = EnabledCanvasOn(t)) root = c;
  }
  return root;
}

// Suppose C sits in B and B in root A. If B overrides sorting, C gets B; if not, B is neither
// overriding nor a root and the walk goes on to A.
Canvas* Canvas::sortingRoot() const {
  if (overrideSorting_) return const_cast<Canvas*>(this);
  for (const Transform* t = transform() ? transform()->parent() : nullptr; t; t = t->parent()) {
    if (Canvas* c = EnabledCanvasOn(t)) {
      if (c->overrideSorting_) return c;
      if (c->isRootCanvas()) return c;
    }
  }
  return const_cast<Canvas*>(this);
}

int Canvas::renderOrder() const {
  UiModule* m = UiModule::Current();
  // Without a module there is no drawing order to look in, so the answer is the same -1 as for a
  // root that isn't listed.
  if (!m) return -1;
  Canvas* root = sortingRoot();
  const auto& roots = m->SortingRoots();
  for (std::size_t i = 0; i < roots.size(); ++i) {
    if (roots[i] == root) return static_cast<int>(i);
  }
  return -1;
}

Rect Canvas::pixelRect() const {
  Canvas* root = rootCanvas();
  if (root->drawsAsOverlay()) {
    return Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  }
  // The camera can't be null here, because drawsAsOverlay() has already taken the case of a camera
  // canvas without one.
  if (root->renderMode_ == RenderMode::ScreenSpaceCamera) return root->worldCamera_->pixelRect();
  return RectTransformUtility::ScreenRect(root->rectTransform(), eventCamera());
}

bool Canvas::ScreenToCanvasPoint(Vector2 screenPoint, Vector2& canvasPoint) const {
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, eventCamera(),
                                                                  canvasPoint);
}

Vector2 Canvas::WorldToScreenPoint(Vector3 worldPoint) const {
  return RectTransformUtility::WorldToScreenPoint(drawsAsOverlay() ? nullptr : eventCamera(), worldPoint);
}

bool Canvas::WorldToCanvasPoint(Vector3 worldPoint, const Camera& sceneCamera, Vector2& canvasPoint) const {
  Vector3 screen = sceneCamera.WorldToScreenPoint(worldPoint);
  if (screen.z < 0.0f) return false;
  return ScreenToCanvasPoint({screen.x, screen.y}, canvasPoint);
}

void Canvas::ForceUpdateCanvases() { UiModule::Get().UpdateCanvases(); }

// On a 1920x1080 screen with scale factor 2, an overlay root becomes 960x540 units, scaled by 2
// and centred at (960, 540). Nested and world canvases keep the rectangle they have.
void Canvas::UpdateRootRect() {
  if (!isActiveAndEnabled() || !isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
  RectTransform* rt = rectTransform();
  Camera* camera = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.get() : nullptr;
  float w = static_cast<float>(Screen::width());
  float h = static_cast<float>(Screen::height());
  float s = scaleFactor_;
  // World units per canvas unit, where the canvas sits and how it turns.
  float unit = s;
  Vector3 centre{w / 2.0f, h / 2.0f, 0.0f};
  Quaternion rotation = Quaternion::identity();
  if (camera) {
    Rect pixels = camera->pixelRect();
    w = pixels.width;
    h = pixels.height;
    // The height visible at the canvas plane, in world units. A 60 degree field of view at
    // distance 100 shows about 115.5 units; over 1080 pixels at scale factor 1 that makes `unit`
    // about 0.107.
    float worldHeight = camera->orthographic()
                            ? 2.0f * camera->orthographicSize()
                            : 2.0f * planeDistance_ * std::tan(camera->fieldOfView() * 0.5f * Mathf::Deg2Rad);
    unit = h > 0.0f ? worldHeight / h * s : s;
    Transform* ct = camera->transform();
    centre = ct->position() + ct->forward() * planeDistance_;
    rotation = ct->rotation();
  }
  // The position set below is that of the pivot, so the pivot must be in the middle for the
  // rectangle to be centred. Each property is written only if it differs, so a repeated call with
  // nothing changed leaves the transform alone.
  if (rt->pivot() != Vector2(0.5f, 0.5f)) rt->SetPivot({0.5f, 0.5f});
  Vector2 size{w / s, h / s};
  if (rt->sizeDelta().x != size.x || rt->sizeDelta().y != size.y) rt->SetSizeDelta(size);
  Vector3 ls = rt->localScale();
  if (ls.x != unit || ls.y != unit || ls.z != unit) rt->SetLocalScale({unit, unit, unit});
  Vector3 p = rt->position();
  if (p.x != centre.x || p.y != centre.y || p.z != centre.z) rt->SetPosition(centre);
  if (rt->rotation() != rotation) rt->SetRotation(rotation);
}

// ---------------------------------------------------------------- drawing order

const std::vector<Canvas::Element>& Canvas::elements() {
  UiModule& m = UiModule::Get();
  // However many changes came since the last build, they cost one rebuild at the next read.
  if (run_->builtVersion_ != m.structureVersion()) Rebuild();
  return run_->elements_;
}

const std::vector<Canvas::Clip>& Canvas::clips() {
  // Called for its rebuild, so that the clip indices in the elements match the clips returned.
  elements();
  return run_->clips_;
}

void Canvas::Rebuild() {
  // Stamped before the early return below, so a canvas with empty lists also counts as built and
  // isn't rebuilt on each read.
  run_->builtVersion_ = UiModule::Get().structureVersion();
  run_->elements_.clear();
  run_->clips_.clear();
  // A canvas that sorts with another has empty lists, since its graphics are in its sorting
  // root's.
  if (!isActiveAndEnabled() || sortingRoot() != this) return;

  auto raycasterOn = [](const RectTransform* rt) -> GraphicRaycaster* {
    GraphicRaycaster* r = rt->raycasterComponent();
    return (r && r->alive() && r->isActiveAndEnabled()) ? r : nullptr;
  };
  // A pending node with what it inherits from above. The walk changes its own copy, so a canvas,
  // raycaster or clip found on a node reaches its descendants but not its siblings.
  struct Walk {
    const Transform* t;
    Canvas* canvas;
    GraphicRaycaster* raycaster;
    int clip;
  };
  std::vector<Walk> stack;
  RectTransform* self = rectTransform();
  stack.push_back({self, this, raycasterOn(self), -1});
  while (!stack.empty()) {
    Walk w = stack.back();
    stack.pop_back();
    // Skips the whole branch, as the children are pushed only at the end of the loop.
    if (!w.t->gameObject()->activeInHierarchy()) continue;
    if (auto* rt = dynamic_cast<const RectTransform*>(w.t)) {
      if (rt != self) {
        if (Canvas* c = rt->canvasComponent(); c && c->alive()) {
          // A disabled canvas hides its branch; one that sorts on its own draws it itself.
          if (!c->isActiveAndEnabled() || c->overrideSorting_) continue;
          w.canvas = c;
          if (GraphicRaycaster* r = raycasterOn(rt)) w.raycaster = r;
        }
      }
      if (Graphic* g = rt->graphicComponent(); g && g->alive() && g->isActiveAndEnabled()) {
        // The depth is the graphic's index in this list, so higher depths draw later, on top.
        g->run_->depth_ = static_cast<int>(run_->elements_.size());
        run_->elements_.push_back({g, w.canvas, w.raycaster, g->maskable() ? w.clip : -1});
      }
      // Comes after the graphic is recorded, so a mask clips its descendants but not the graphic
      // on its own object. A RectMask2D is preferred when both kinds are active.
      if (RectMask2D* m = rt->rectMaskComponent(); m && m->alive() && m->isActiveAndEnabled()) {
        // The parent is already in the list, so its index is lower: a mask at 0 holding another
        // gives that one index 1 and parent 0.
        run_->clips_.push_back({rt, m, w.clip});
        w.clip = static_cast<int>(run_->clips_.size()) - 1;
      } else if (Mask* mk = rt->maskComponent(); mk && mk->alive() && mk->MaskEnabled()) {
        run_->clips_.push_back({rt, nullptr, w.clip});
        w.clip = static_cast<int>(run_->clips_.size()) - 1;
      }
    }
    const auto& kids = w.t->children();
    // Pushed in reverse because the stack pops the last first: for children A and B, A and its
    // whole branch come out before B.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back({*it, w.canvas, w.raycaster, w.clip});
  }
}

// ---------------------------------------------------------------- lifecycle

void Canvas::Awake() {
  UIBehaviour::Awake();
  if (RectTransform* rt = rectTransform()) rt->canvas_ = this;
}

void Canvas::OnDestroy() {
  // Clears the link only if it still points here, so another canvas recorded since then is kept.
  if (auto* rt = dynamic_cast<RectTransform*>(transform()); rt && rt->canvas_ == this) rt->canvas_ = nullptr;
  UIBehaviour::OnDestroy();
}

void Canvas::OnEnable() {
  UiModule::Get().AddCanvas(this);
  UiModule::NotifyStructureChanged();
  UpdateRootRect();
}

void Canvas::OnDisable() {
  UiModule::Get().RemoveCanvas(this);
  UiModule::NotifyStructureChanged();
}

// A new parent can turn a root into a nested canvas or back, which changes both the drawing order
// and whether it is fitted to the screen.
void Canvas::OnTransformParentChanged() {
  UiModule::NotifyStructureChanged();
  UpdateRootRect();
}

}  // namespace engine
