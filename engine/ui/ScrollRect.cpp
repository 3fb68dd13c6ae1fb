/*
 * Moves the content by its anchored position, but measures it in the view's local space.
 * UpdateBounds caches both boxes in the runtime state, and CalculateOffset reads them to tell how
 * far the content has left an edge, so the bounds must be fresh before it is called. Drag and
 * wheel events move the content directly. LateUpdate then springs it back or lets it glide,
 * samples the drag velocity, and raises the change event by comparing with the values kept by
 * UpdatePrevData.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiModule.h"

namespace engine {

void ScrollRect::OnCloned(const CloneMap& map) {
  content_ = map.Remap(content_.get());
  viewport_ = map.Remap(viewport_.get());
}

void ScrollRect::SetContent(RectTransform* content) {
  content_ = content;
  UpdateBounds();
  // Taking the new state as the previous one keeps the swap itself from counting as a change in
  // the next LateUpdate.
  UpdatePrevData();
}

void ScrollRect::SetViewport(RectTransform* viewport) {
  viewport_ = viewport;
  UpdateBounds();
  UpdatePrevData();
}

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport_.get()) return v;
  return rectTransform();
}

// Runs pending layouts first, so that the content is measured at its final size. It does nothing
// during a rebuild, which would otherwise be entered again from inside.
void ScrollRect::EnsureLayoutHasRebuilt() {
  if (UiModule* m = UiModule::Current(); m && !m->rebuildingLayout()) m->FlushLayouts();
}

// Takes the four corners through world space into the view's space, so a scaled or rotated content
// still yields an upright box around it.
ScrollRect::Bounds2 ScrollRect::ContentBoundsInView() const {
  RectTransform* c = content_.get();
  RectTransform* view = viewRect();
  if (!c || !view) return {};
  Vector3 corners[4];
  c->GetWorldCorners(corners);
  Matrix4x4 toView = view->worldToLocalMatrix();
  // Starting from inverted infinities lets the first corner set both limits.
  Vector2 mn{Mathf::Infinity, Mathf::Infinity};
  Vector2 mx{Mathf::NegativeInfinity, Mathf::NegativeInfinity};
  for (const Vector3& w : corners) {
    Vector3 p = toView.MultiplyPoint3x4(w);
    mn = Vector2::Min(mn, {p.x, p.y});
    mx = Vector2::Max(mx, {p.x, p.y});
  }
  return {mn, mx};
}

void ScrollRect::UpdateBounds() {
  RectTransform* view = viewRect();
  Rect vr = view ? view->rect() : Rect();
  run_->viewBounds_ = {vr.min(), vr.max()};
  run_->contentBounds_ = ContentBoundsInView();
  RectTransform* c = content_.get();
  if (!c) return;
  // Content smaller than the view counts as the view's size, kept at the content's pivot.
  Vector2 size = run_->contentBounds_.size();
  Vector2 centre = run_->contentBounds_.center();
  Vector2 pivot = c->pivot();
  // With a view from 0 to 100 and content from 0 to 40 with pivot 0, the excess is 60: the centre
  // moves from 20 to 50 and the size becomes 100, so the box is 0 to 100. Small content therefore
  // shows no gap to correct while it rests at its pivot's side.
  Vector2 excess = run_->viewBounds_.size() - size;
  for (int a = 0; a < 2; ++a) {
    if (excess[a] > 0.0f) {
      centre[a] -= excess[a] * (pivot[a] - 0.5f);
      size[a] = run_->viewBounds_.size()[a];
    }
  }
  run_->contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the correction that brings the content, once shifted by delta, back to the view's edge;
// an axis that is switched off gets none. With a view from 0 to 100, content from 10 to 310 gives
// -10, and content from -220 to 80 gives 20. Because UpdateBounds pads small content to the view's
// size, gaps on both sides do not occur together.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Vector2 mn = run_->contentBounds_.min + delta;
  Vector2 mx = run_->contentBounds_.max + delta;
  if (horizontal) {
    float maxOffset = run_->viewBounds_.max.x - mx.x;
    float minOffset = run_->viewBounds_.min.x - mn.x;
    if (minOffset < -0.001f) {
      offset.x = minOffset;
    } else if (maxOffset > 0.001f) {
      offset.x = maxOffset;
    }
  }
  if (vertical) {
    float maxOffset = run_->viewBounds_.max.y - mx.y;
    float minOffset = run_->viewBounds_.min.y - mn.y;
    if (maxOffset > 0.001f) {
      offset.y = maxOffset;
    } else if (minOffset < -0.001f) {
      offset.y = minOffset;
    }
  }
  return offset;
}

// Resistance grows with the pull, and the result stays below the view's size. For a view of 100, a
// pull of 100 gives about 35.5 and a pull of 1000 about 84.6. The sign follows the pull, and an
// empty view returns 0 before the division.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0.0f) return 0.0f;
  return (1.0f - (1.0f / ((std::fabs(overStretching) * 0.55f / viewSize) + 1.0f))) * viewSize *
         Mathf::Sign(overStretching);
}

// An axis that is switched off keeps its current position. The bounds are measured again after a
// move, so that a following CalculateOffset does not work from the old place.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content_.get();
  if (!c) return;
  Vector2 current = c->anchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position.x != current.x || position.y != current.y) {
    c->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

float ScrollRect::Normalized(int axis) {
  UpdateBounds();
  float content = run_->contentBounds_.size()[axis];
  float view = run_->viewBounds_.size()[axis];
  // Nothing is hidden here, so the division below would be by zero or nearly so; the answer is one
  // end or the other.
  if (content <= view || Mathf::Approximately(content, view)) {
    return run_->viewBounds_.min[axis] > run_->contentBounds_.min[axis] ? 1.0f : 0.0f;
  }
  // With content from -50 to 250 and a view from 0 to 100, this is 50 / 200 = 0.25. It is not
  // clamped, so content pulled past an edge reads below 0 or above 1.
  return (run_->viewBounds_.min[axis] - run_->contentBounds_.min[axis]) / (content - view);
}

void ScrollRect::SetNormalized(float value, int axis) {
  RectTransform* c = content_.get();
  if (!c) return;
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  float hidden = run_->contentBounds_.size()[axis] - run_->viewBounds_.size()[axis];
  // For content from -50 to 250, a view from 0 to 100 and a value of 0.5, 200 is hidden and the
  // content's minimum must land at -100, so it moves by -50. That distance is in view space and is
  // added to the local position as it is, which fits content parented directly to the view.
  float targetMin = run_->viewBounds_.min[axis] - value * hidden;
  Vector3 local = c->localPosition();
  float next = local[axis] + targetMin - run_->contentBounds_.min[axis];
  if (std::fabs(local[axis] - next) > 0.01f) {
    local[axis] = next;
    c->SetLocalPosition(local);
    // Otherwise a running glide would carry the content away from the position just set.
    run_->velocity_[axis] = 0.0f;
    UpdateBounds();
  }
}

Vector2 ScrollRect::normalizedPosition() { return {Normalized(0), Normalized(1)}; }
void ScrollRect::SetNormalizedPosition(Vector2 value) {
  SetNormalized(value.x, 0);
  SetNormalized(value.y, 1);
}
float ScrollRect::horizontalNormalizedPosition() { return Normalized(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalized(value, 0); }
float ScrollRect::verticalNormalizedPosition() { return Normalized(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalized(value, 1); }

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  // Ends a glide before the drag proper begins. An elastic spring-back can still run, because
  // dragging_ is not set yet.
  run_->velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content_) return;
  UpdateBounds();
  run_->pointerStartLocalCursor_ = Vector2::zero();
  RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, eventData.pressEventCamera(),
                                                           run_->pointerStartLocalCursor_);
  // OnDrag measures the whole way from these two starting points instead of adding up steps, so
  // rounding does not build up and pulled content returns along the same path.
  run_->contentStartPosition_ = content_->anchoredPosition();
  run_->dragging_ = true;
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  // The velocity is kept, and LateUpdate glides on from it.
  run_->dragging_ = false;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!run_->dragging_ || eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content_) return;
  Vector2 cursor;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position,
                                                                eventData.pressEventCamera(), cursor)) {
    return;
  }
  UpdateBounds();
  Vector2 position = run_->contentStartPosition_ + (cursor - run_->pointerStartLocalCursor_);
  // The bounds match the current position, so the delta passed is the target minus that position.
  Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    // The offset has already put the content at the edge, and this gives back the resisted part of
    // the pull. Pulled 100 past the left edge of a 100 wide view, the offset is -100 and the
    // content ends about 35.5 past the edge.
    if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, run_->viewBounds_.size().x);
    if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, run_->viewBounds_.size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  if (!isActiveAndEnabled() || !content_) return;
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  Vector2 delta = eventData.scrollDelta;
  // Wheel up scrolls the content down into view.
  delta.y *= -1.0f;
  // A view that scrolls one way takes whichever wheel axis moved more, so a sideways wheel still
  // drives a vertical list.
  if (vertical && !horizontal) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0.0f;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0.0f;
  }
  // Holds until the end of the next LateUpdate, where it makes the spring-back three times slower.
  if (eventData.IsScrolling()) run_->scrolling_ = true;
  Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity;
  // Elastic content may pass the edge here, and LateUpdate brings it back.
  if (movementType == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
  SetContentAnchoredPosition(position);
  UpdateBounds();
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content_.get();
  if (!c) return;
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  // Unscaled time keeps the content moving while the game's time is slowed or stopped.
  float dt = Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset(Vector2::zero());
  // A frame of no length is skipped, since the velocity below is divided by dt.
  if (dt > 0.0f) {
    if (!run_->dragging_ && (offset != Vector2::zero() || run_->velocity_ != Vector2::zero())) {
      Vector2 position = c->anchoredPosition();
      for (int a = 0; a < 2; ++a) {
        // Decided for each axis, so one can spring back while the other glides.
        if (movementType == MovementType::Elastic && offset[a] != 0.0f) {
          float speed = run_->velocity_[a];
          float smoothTime = run_->scrolling_ ? elasticity * 3.0f : elasticity;
          // Starts from the present velocity and updates it through speed, so a fling runs past
          // the edge before it turns back.
          position[a] = Mathf::SmoothDamp(c->anchoredPosition()[a], c->anchoredPosition()[a] + offset[a], speed,
                                          smoothTime, Mathf::Infinity, dt);
          if (std::fabs(speed) < 1.0f) speed = 0.0f;
          run_->velocity_[a] = speed;
        } else if (inertia) {
          // The power of dt makes the slowdown independent of the frame rate: at 0.135, a speed of
          // 1000 falls to about 367 after half a second, in however many frames.
          run_->velocity_[a] *= std::pow(decelerationRate, dt);
          if (std::fabs(run_->velocity_[a]) < 1.0f) run_->velocity_[a] = 0.0f;
          position[a] += run_->velocity_[a] * dt;
        } else {
          run_->velocity_[a] = 0.0f;
        }
      }
      if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
      SetContentAnchoredPosition(position);
    }
    if (run_->dragging_ && inertia) {
      // Measured from the position recorded at the last change and blended in by dt * 10, a fifth
      // at 0.02 seconds, so one jerky frame does not decide the glide.
      Vector2 newVelocity = (c->anchoredPosition() - run_->prevPosition_) / dt;
      run_->velocity_ = Vector2::Lerp(run_->velocity_, newVelocity, dt * 10.0f);
    }
  }
  if (!(run_->viewBounds_ == run_->prevViewBounds_) || !(run_->contentBounds_ == run_->prevContentBounds_) ||
      c->anchoredPosition() != run_->prevPosition_) {
    // Stored before the event is raised, so a listener that moves the content causes a new change
    // next frame instead of having it swallowed.
    UpdatePrevData();
    onValueChanged_.Raise(normalizedPosition());
  }
  run_->scrolling_ = false;
}

void ScrollRect::UpdatePrevData() {
  if (RectTransform* c = content_.get()) run_->prevPosition_ = c->anchoredPosition();
  run_->prevViewBounds_ = run_->viewBounds_;
  run_->prevContentBounds_ = run_->contentBounds_;
}

void ScrollRect::OnEnable() {
  UpdateBounds();
  UpdatePrevData();
}

void ScrollRect::OnDisable() {
  // Later OnDrag calls are ignored until a new OnBeginDrag, even if the drag's end never arrives.
  run_->dragging_ = false;
  run_->scrolling_ = false;
  run_->velocity_ = Vector2::zero();
}

}  // namespace engine
