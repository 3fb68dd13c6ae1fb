/*
 * Turns pointer events into a stick direction kept in run_. A press is taken only while none is
 * held and stores its pointer id, and drags and releases count only when they carry that id. The
 * press ends by running the drag step, so the direction is set from the first touch. Both the
 * pointer going up and disabling the stick lead to Release, which puts it back to rest.
 */
#include "engine/joystick/Joystick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

// The copied references still name the original's ring and knob, so they are remapped through the
// clone map.
void Joystick::OnCloned(const CloneMap& map) {
  background = map.Remap(background.get());
  handle = map.Remap(handle.get());
}

void Joystick::Start() {
  if (mode == Mode::Floating) ShowBackground(false);
}

// Lets go of a held press, so Direction() and pressed() do not stay set on a disabled stick.
void Joystick::OnDisable() {
  if (run_->pressed_) Release();
}

void Joystick::OnPointerDown(PointerEventData& eventData) {
  if (run_->pressed_) return;  // one finger at a time
  run_->pressed_ = true;
  run_->pointerId_ = eventData.pointerId;
  if (mode == Mode::Floating) {
    if (RectTransform* ring = background.get()) {
      Vector3 at;
      // The ring is placed within its parent's rectangle, or the stick's own when it has no such
      // parent. If the conversion fails, it stays where it was.
      const RectTransform* area = ring->parentRectTransform() ? ring->parentRectTransform() : rectTransform();
      if (RectTransformUtility::ScreenPointToWorldPointInRectangle(area, eventData.position, eventData.pressEventCamera(),
                                                                   at)) {
        ring->SetPosition(at);
      }
    }
    ShowBackground(true);
  }
  // Runs after the ring has moved, because OnDrag measures from the ring's centre.
  OnDrag(eventData);
}

void Joystick::OnInitializePotentialDrag(PointerEventData& eventData) {
  eventData.useDragThreshold = false;  // the stick answers the first pixel of movement
}

void Joystick::OnDrag(PointerEventData& eventData) {
  if (!Tracks(eventData)) return;
  RectTransform* ring = background.get();
  if (!ring) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(ring, eventData.position, eventData.pressEventCamera(),
                                                                local)) {
    return;
  }
  const Rect area = ring->rect();
  const Vector2 radius = area.size() * 0.5f;
  if (radius.x <= 0.0f || radius.y <= 0.0f) return;
  const Vector2 offset = local - area.center();
  // For a ring of 200 by 100, an offset of (50, 50) gives (0.5, 1), which is cut to about (0.45,
  // 0.89).
  Vector2 input{offset.x / radius.x, offset.y / radius.y};
  if (input.sqrMagnitude() > 1.0f) input = input.normalized();
  // The dead zone cuts without rescaling: at 0.2, a length of 0.19 reads as zero and 0.21 stays
  // 0.21.
  run_->direction_ = input.magnitude() < deadZone ? Vector2::zero() : input;
  if (RectTransform* knob = handle.get()) knob->SetAnchoredPosition(Vector2::Scale(input, radius) * handleRange);
}

void Joystick::OnPointerUp(PointerEventData& eventData) {
  if (Tracks(eventData)) Release();
}

void Joystick::Release() {
  run_->pressed_ = false;
  run_->direction_ = Vector2::zero();
  if (RectTransform* knob = handle.get()) knob->SetAnchoredPosition(Vector2::zero());
  if (mode == Mode::Floating) ShowBackground(false);
}

void Joystick::ShowBackground(bool shown) {
  if (RectTransform* ring = background.get()) ring->gameObject()->SetActive(shown);
}

}  // namespace engine
