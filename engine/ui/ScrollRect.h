#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transient.h"
#include "engine/core/UiEvent.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectTransform;

// A view that shows part of a larger content rectangle and lets the pointer drag (or the wheel
// scroll) the content, horizontally and/or vertically. Elastic movement lets the content be
// pulled past its edges with resistance and springs it back; clamped movement stops it at the
// edges; unrestricted leaves it anywhere. After a drag the content glides on with its velocity,
// slowing down, when inertia is on. The normalized position is 0 at the left (bottom) edge and 1
// at the right (top). The content should be a child of the viewport (its own rectangle unless set).
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  ScrollRect() = default;
  ScrollRect(const ScrollRect&) = default;

  RectTransform* content() const { return content_.get(); }
  void SetContent(RectTransform* content);
  RectTransform* viewport() const { return viewport_.get(); }
  void SetViewport(RectTransform* viewport);
  // The viewport, else the scroll view's own rectangle.
  RectTransform* viewRect() const;

  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  // Seconds the content takes to spring back (elastic).
  float elasticity = 0.1f;
  bool inertia = true;
  // The share of the velocity left after one second.
  float decelerationRate = 0.135f;
  float scrollSensitivity = 1.0f;

  Vector2 velocity() const { return run_->velocity_; }
  void SetVelocity(Vector2 value) { run_->velocity_ = value; }
  bool dragging() const { return run_->dragging_; }

  Vector2 normalizedPosition();
  void SetNormalizedPosition(Vector2 value);
  float horizontalNormalizedPosition();
  void SetHorizontalNormalizedPosition(float value);
  float verticalNormalizedPosition();
  void SetVerticalNormalizedPosition(float value);

  void StopMovement() { run_->velocity_ = Vector2::zero(); }

  // Raised with the normalized position when the content moved or the bounds changed.
  UiEvent<Vector2>& onValueChanged() { return onValueChanged_; }

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;
  void OnCloned(const CloneMap& map) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Bounds2 {
    Vector2 min;
    Vector2 max;
    Vector2 size() const { return max - min; }
    Vector2 center() const { return (min + max) * 0.5f; }
    friend bool operator==(const Bounds2& a, const Bounds2& b) { return a.min == b.min && a.max == b.max; }
  };
  void UpdateBounds();
  Bounds2 ContentBoundsInView() const;
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  void SetNormalized(float value, int axis);
  float Normalized(int axis);
  void EnsureLayoutHasRebuilt();
  void UpdatePrevData();
  static float RubberDelta(float overStretching, float viewSize);

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  UiEvent<Vector2> onValueChanged_;

  struct Runtime {
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    Bounds2 viewBounds_;
    Bounds2 contentBounds_;
    Vector2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 prevPosition_;
    Bounds2 prevContentBounds_;
    Bounds2 prevViewBounds_;
  };
  Transient<Runtime> run_;
};

}  // namespace engine
