#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transient.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Camera;
class Graphic;
class GraphicRaycaster;
class RectMask2D;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The area that UI elements are laid out in and drawn on. A root canvas in a screen-space mode
// covers the screen: its rectangle is the screen's size divided by the scale factor, so one
// canvas unit is `scaleFactor` pixels. An overlay canvas draws over everything, in screen
// pixels; a camera canvas sits `planeDistance` in front of its camera (and behaves as an overlay
// while it has none); a world canvas is an ordinary object in the scene.
//
// A canvas nested in another draws with its parent's order unless it overrides sorting; canvases
// that sort on their own draw by sorting order, lower first. Within a canvas, elements draw in
// hierarchy order, each after its parent and before its later siblings.
class Canvas : public UIBehaviour {
 public:
  Canvas() = default;
  Canvas(const Canvas&) = default;
  void OnCloned(const CloneMap& map) override;

  RenderMode renderMode() const;
  void SetRenderMode(RenderMode mode);
  // The order this canvas sorts with: its own when it sorts on its own, else its sorting root's.
  int sortingOrder() const;
  void SetSortingOrder(int order);
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool value);
  // Canvas units per screen pixel's inverse: set by a CanvasScaler, or by hand.
  float scaleFactor() const;
  void SetScaleFactor(float factor);
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }
  float planeDistance() const { return planeDistance_; }
  void SetPlaneDistance(float distance);
  // The camera a camera canvas sits in front of, and that a world canvas is seen through.
  Camera* worldCamera() const;
  void SetWorldCamera(Camera* camera);
  // The camera that screen points go through for this canvas: none for overlays (and camera
  // canvases without a camera), the world camera or else the main camera for world canvases.
  const Camera* eventCamera() const;
  // Draws straight in screen pixels: an overlay, or a camera canvas without a camera.
  bool drawsAsOverlay() const;

  bool isRootCanvas() const;
  // The outermost enabled canvas this one is inside (itself when it is a root).
  Canvas* rootCanvas() const;
  // The canvas whose order this one draws with: itself when it is a root or overrides sorting.
  Canvas* sortingRoot() const;
  // Where this canvas's sorting root comes among all sorting roots when drawn (0 first), or -1.
  int renderOrder() const;
  // The screen area the canvas covers, in pixels.
  Rect pixelRect() const;

  // Converts a screen point to a point in the canvas's own rectangle space (its RectTransform's
  // local space); false when the point's ray misses the canvas plane.
  bool ScreenToCanvasPoint(Vector2 screenPoint, Vector2& canvasPoint) const;
  // The screen point of a point in world space, through the canvas's camera for camera and world
  // canvases (without a camera, world space is screen space).
  Vector2 WorldToScreenPoint(Vector3 worldPoint) const;
  // Where a point of the 3D world, seen through `sceneCamera`, lies in the canvas's own rectangle
  // space (to put UI over an object); false when it is behind the camera or misses the canvas.
  bool WorldToCanvasPoint(Vector3 worldPoint, const Camera& sceneCamera, Vector2& canvasPoint) const;

  // Updates every canvas now: scalers, root rectangles, safe areas and pending layouts.
  static void ForceUpdateCanvases();

  // One drawn element of a sorting root, in drawing order.
  struct Element {
    Graphic* graphic;
    Canvas* canvas;             // the nearest canvas above the graphic
    GraphicRaycaster* raycaster;  // the raycaster that hits it: the nearest one up to its sorting root
    int clip;                   // index into clips(), or -1
  };
  // A clipping rectangle (a Mask's rectangle, or a RectMask2D's padded one) and the clip it sits in.
  struct Clip {
    const RectTransform* rect;
    const RectMask2D* rectMask;  // null for a Mask
    int parent;
  };
  // Elements and clips of this sorting root, rebuilt after any change of structure.
  const std::vector<Element>& elements();
  const std::vector<Clip>& clips();

  // Sizes and places a root canvas's rectangle for the screen (screen-space modes only).
  void UpdateRootRect();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTransformParentChanged() override;

 private:
  void Rebuild();

  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  float scaleFactor_ = 1.0f;
  float referencePixelsPerUnit_ = 100.0f;
  float planeDistance_ = 100.0f;
  Ref<Camera> worldCamera_;

  struct Runtime {
    std::vector<Element> elements_;
    std::vector<Clip> clips_;
    std::uint64_t builtVersion_ = 0;
  };
  Transient<Runtime> run_;
};

}  // namespace engine
