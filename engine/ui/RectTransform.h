#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class UIBehaviour;
class Canvas;
class CanvasGroup;
class Graphic;
class GraphicRaycaster;
class Mask;
class RectMask2D;

// The transform of a canvas UI element: a rectangle placed relative to its parent's rectangle.
// Anchors are points of the parent's rectangle (0..1 on each axis); with both anchors at one
// point the element keeps its size, with them apart it stretches with the parent. The pivot is
// the point of the element's own rectangle (0..1) that sits at the anchored position, and that
// rotation and scale turn about. Replacing an object's Transform with AddComponent<RectTransform>()
// keeps where the object is.
//
// Setting the local position moves the anchored position with it; moving the element under a
// new parent keeps its anchored position when its local position was kept, and keeps its
// local position when the world position was kept.
class RectTransform : public Transform {
 public:
  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };

  RectTransform() = default;
  RectTransform(const RectTransform& other);

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 value);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 value);
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 value);
  // The size relative to the distance between the anchors.
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 value);
  // The pivot's position relative to the reference point between the anchors.
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 value);
  Vector3 anchoredPosition3D() const;
  void SetAnchoredPosition3D(Vector3 value);
  // The lower-left and upper-right corners relative to the lower-left and upper-right anchors.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 value);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 value);

  // The rectangle in local space (the pivot is the origin).
  Rect rect() const;
  // Corners in local or world space: bottom-left, top-left, top-right, bottom-right.
  void GetLocalCorners(Vector3 (&corners)[4]) const;
  void GetWorldCorners(Vector3 (&corners)[4]) const;

  // Sets the size along one axis keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the element to one edge of the parent, `inset` from it, `size` long along that axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  // Stretches over the whole parent: anchors at the parent's corners, no offsets.
  void FillParent();

  // The parent as a RectTransform, or null.
  RectTransform* parentRectTransform() const;

  // The UI components on this object, in the order they woke.
  const std::vector<UIBehaviour*>& behaviours() const { return behaviours_; }
  Canvas* canvasComponent() const { return canvas_; }
  CanvasGroup* canvasGroup() const { return group_; }
  Graphic* graphicComponent() const { return graphic_; }
  GraphicRaycaster* raycasterComponent() const { return raycaster_; }
  Mask* maskComponent() const { return mask_; }
  RectMask2D* rectMaskComponent() const { return rectMask_; }

 protected:
  void OnTransformChanged() override;
  void OnParentChanged() override;

 private:
  friend class UIBehaviour;
  friend class LayoutQueue;
  friend class Canvas;
  friend class CanvasGroup;
  friend class Graphic;
  friend class GraphicRaycaster;
  friend class Mask;
  friend class RectMask2D;

  void EnsureValid() const;
  Rect ParentRect() const;
  void Recompute(const Rect& parentRect) const;
  void PrepareChildren() const;
  template <class Fn>
  void Modify(Fn&& change);
  void PlaceAt(Vector2 anchored);
  void ParentRectChanged();
  void DimensionsChanged();
  void PlacedByHand();
  void NotifyHierarchyChanged();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};

  // Derived from the parent's rectangle: the local rectangle and the point the anchored position
  // is measured from. The anchored position itself is the local position minus that point.
  mutable Rect rect_;
  mutable Vector2 anchorRef_;
  mutable Vector2 syncedLocal_;  // the local position last seen outside a parent change
  mutable const Transform* knownParent_ = nullptr;
  mutable bool valid_ = false;
  // A copy keeps its source's anchored position until it first knows its parent.
  Vector2 pendingAnchored_;
  bool hasPending_ = false;
  int siblingHint_ = -1;

  // What layout last read of this element along each axis, and the marks of the pending layout
  // update it takes part in (see LayoutQueue).
  struct LayoutMemo {
    float values[2][6] = {};
    bool known[2] = {false, false};
    bool queued = false;
    bool placed = false;
    std::uint32_t marks[4] = {0, 0, 0, 0};
    std::uint8_t reach[4] = {0, 0, 0, 0};
  };
  LayoutMemo layoutMemo_;

  std::vector<UIBehaviour*> behaviours_;
  Canvas* canvas_ = nullptr;
  CanvasGroup* group_ = nullptr;
  Graphic* graphic_ = nullptr;
  GraphicRaycaster* raycaster_ = nullptr;
  Mask* mask_ = nullptr;
  RectMask2D* rectMask_ = nullptr;
};

}  // namespace engine
