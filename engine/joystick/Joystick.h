#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transient.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// An on-screen stick. Its own rectangle is where a press starts it (it needs a graphic that is
// a raycast target to receive the press); `background` is the stick's ring and `handle` the
// knob, a child of it anchored at its centre. One finger drives it from press to release.
//
// The direction is where the finger is relative to the ring's centre, in ring radii (each axis
// by its own half size), limited to length 1, and zero while shorter than the dead zone. The
// handle follows the finger up to `handleRange` radii (dead zone or not). Fixed, the ring stays
// where it was placed; floating, it is hidden until a press and then centred on it.
//
// The three pointer handlers are the stick's operations: a subclass overrides them and calls
// these to add to them.
class Joystick : public UIBehaviour,
                 public IPointerDownHandler,
                 public IInitializePotentialDragHandler,
                 public IDragHandler,
                 public IPointerUpHandler {
 public:
  enum class Mode { Fixed, Floating };

  Joystick() = default;
  Joystick(const Joystick&) = default;

  Mode mode = Mode::Fixed;
  float handleRange = 1.0f;
  float deadZone = 0.0f;
  Ref<RectTransform> background;
  Ref<RectTransform> handle;

  // Length 0 to 1; y up.
  Vector2 Direction() const { return run_->direction_; }
  float Horizontal() const { return run_->direction_.x; }
  float Vertical() const { return run_->direction_.y; }
  bool pressed() const { return run_->pressed_; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;

 protected:
  void OnCloned(const CloneMap& map) override;
  void Start() override;
  void OnDisable() override;

 private:
  bool Tracks(const PointerEventData& eventData) const { return run_->pressed_ && eventData.pointerId == run_->pointerId_; }
  void Release();
  void ShowBackground(bool shown);

  struct Runtime {
    Vector2 direction_;
    bool pressed_ = false;
    int pointerId_ = 0;
  };
  Transient<Runtime> run_;
};

}  // namespace engine
