/*
 * Keeps a clamped value and shows it through the anchors of the fill and the handle. Setters and
 * pointer input meet in Set, which clamps, stores, redraws and then notifies. A press on the
 * handle only records where it was grabbed, while a press elsewhere moves the value at once; later
 * drags use the same path, less the grab offset.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Slider::OnCloned(const CloneMap& map) {
  // The base remaps its target graphic first; the two rectangles here are unknown to it.
  Selectable::OnCloned(map);
  fillRect_ = map.Remap(fillRect_.get());
  handleRect_ = map.Remap(handleRect_.get());
}

void Slider::SetFillRect(RectTransform* rect) {
  fillRect_ = rect;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
  handleRect_ = rect;
  UpdateVisuals();
}

void Slider::SetDirection(Direction value) {
  direction_ = value;
  UpdateVisuals();
}

void Slider::SetMinValue(float value) {
  minValue_ = value;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
  maxValue_ = value;
  Set(value_, true);
  // Needed even after Set, which returns early when the value stays the same. Raising the maximum
  // from 10 to 20 leaves a value of 5 alone, but its place moves from 0.5 to 0.25.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
  wholeNumbers_ = value;
  Set(value_, true);
  UpdateVisuals();
}

float Slider::ClampValue(float v) const {
  // Sorting the limits lets a minimum above the maximum still clamp.
  float lo = Mathf::Min(minValue_, maxValue_);
  float hi = Mathf::Max(minValue_, maxValue_);
  float c = Mathf::Clamp(v, lo, hi);
  if (wholeNumbers_) c = std::round(c);
  return c;
}

float Slider::value() const { return wholeNumbers_ ? std::round(value_) : value_; }

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::normalizedValue() const {
  // An empty range has no fraction to compute, so it reads as the start.
  if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
  return Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(minValue_, maxValue_, value)); }

void Slider::Set(float v, bool sendCallback) {
  float next = ClampValue(v);
  // An equal value neither redraws nor notifies, which also ends the loop when a listener sets the
  // same value again.
  if (value_ == next) return;
  value_ = next;
  UpdateVisuals();
  // Raised last, so listeners find the value and the visuals already up to date.
  if (sendCallback) onValueChanged_.Raise(next);
}

void Slider::UpdateVisuals() {
  int a = axis();
  float n = normalizedValue();
  if (RectTransform* fill = fillRect_.get()) {
    Vector2 amin = fill->anchorMin();
    Vector2 amax = fill->anchorMax();
    // At 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed. The anchors of the other axis
    // are kept.
    amin[a] = reversed() ? 1.0f - n : 0.0f;
    amax[a] = reversed() ? 1.0f : n;
    fill->SetAnchors(amin, amax);
  }
  if (RectTransform* handle = handleRect_.get()) {
    Vector2 amin = handle->anchorMin();
    Vector2 amax = handle->anchorMax();
    amin[a] = amax[a] = reversed() ? 1.0f - n : n;
    handle->SetAnchors(amin, amax);
  }
}

// Picks the rectangle that the handle, or else the fill, is anchored in, so a pointer position
// maps to the same fraction as the visuals. If that parent is the slider itself or is missing, the
// slider's own rectangle is the result.
RectTransform* Slider::clickRect() const {
  if (RectTransform* h = handleRect_.get()) {
    if (RectTransform* p = h->parentRectTransform(); p && p != rectTransform()) return p;
  }
  if (RectTransform* f = fillRect_.get()) {
    if (RectTransform* p = f->parentRectTransform(); p && p != rectTransform()) return p;
  }
  return rectTransform();
}

void Slider::UpdateDrag(const PointerEventData& eventData, const Camera* camera) {
  RectTransform* track = clickRect();
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(track, eventData.position, camera, local)) return;
  Rect r = track->rect();
  int a = axis();
  float length = r.size()[a];
  if (length <= 0.0f) return;
  // For a track starting at -100 with length 200, a pointer at 0 and a grab offset of 10 give 90 /
  // 200 = 0.45, or 0.55 when reversed. Past the ends it stays at 0 or 1.
  float t = Mathf::Clamp01((local[a] - run_->offset_[a] - r.position()[a]) / length);
  SetNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  // Runs before the check below, so the pressed flag is kept even when the slider is not
  // interactable.
  Selectable::OnPointerDown(eventData);
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  // Cleared so that a press on the track does not reuse the offset of an earlier grab.
  run_->offset_ = Vector2::zero();
  RectTransform* handle = handleRect_.get();
  const Camera* camera = eventData.pressEventCamera();
  if (handle && RectTransformUtility::RectangleContainsScreenPoint(handle, eventData.pointerPressRaycast.screenPosition,
                                                                   camera)) {
    // Grabbing the handle keeps it where the finger took it.
    Vector2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, eventData.pointerPressRaycast.screenPosition,
                                                                 camera, local)) {
      // The value does not change here; subtracting this offset in UpdateDrag keeps the handle
      // from jumping to centre on the pointer.
      run_->offset_ = local - handle->rect().center();
    }
  } else {
    UpdateDrag(eventData, camera);
  }
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  UpdateDrag(eventData, eventData.pressEventCamera());
}

// Lets the handle follow the smallest movement instead of waiting for the drag threshold.
void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Written directly rather than through Set, so correcting a stored value on enable raises no
  // event.
  value_ = ClampValue(value_);
  UpdateVisuals();
}

void Slider::OnRectTransformDimensionsChange() { UpdateVisuals(); }

}  // namespace engine
