#pragma once

#include <cstdint>

#include "engine/gestures/SwipeDirection.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class GestureSystem;

// One finger as the gesture layer follows it, from the frame it goes down to the frame it
// lifts, and for a tap threshold after that (so a quick next touch near it continues its tap
// count). Positions are screen pixels, origin at the bottom-left; scaled values are multiplied
// by Gestures::scalingFactor() so that thresholds mean the same on every screen density.
// Records are reused: keep a finger only within the frame's handlers, or with its uid().
class Finger {
 public:
  // The touch's finger id.
  int index() const { return index_; }
  // Unique to this touch; a reused record gets a new one.
  std::uint64_t uid() const { return uid_; }

  Vector2 startScreenPosition() const { return start_; }
  Vector2 lastScreenPosition() const { return last_; }
  Vector2 screenPosition() const { return screen_; }
  // Movement since the last frame, and since it went down.
  Vector2 screenDelta() const { return screen_ - last_; }
  Vector2 scaledDelta() const;
  Vector2 swipeScreenDelta() const { return screen_ - start_; }
  Vector2 swipeScaledDelta() const;
  SwipeDirection swipeDirection() const { return SwipeDirectionOf(swipeScreenDelta()); }

  // Unscaled seconds since it went down (0 on that frame).
  float age() const { return age_; }
  // Taps in a row at this place, counting the one of this frame.
  int tapCount() const { return tapCount_; }

  // On the screen this frame (false on the frame it lifts).
  bool set() const { return set_; }
  // Went down / lifted / tapped / swiped this frame.
  bool down() const { return down_; }
  bool up() const { return up_; }
  bool tap() const { return tap_; }
  bool swipe() const { return swipe_; }
  // Held longer than the tap threshold: it can no longer tap.
  bool old() const { return old_; }
  // Lifted longer than the tap threshold ago: its tap count is over.
  bool expired() const { return expired_; }

  // Whether the UI was under it when it went down, and is under it now.
  bool startedOverUi() const { return startedOverUi_; }
  bool IsOverUi() const;

  // In the world, through a camera (see GestureCamera: null is the main camera): the ray under
  // it, its points `distance` in front of the camera now, last frame and when it went down, and
  // its movement at that distance since the last frame.
  Ray GetRay(const Camera* camera = nullptr) const;
  Vector3 GetWorldPosition(float distance, const Camera* camera = nullptr) const;
  Vector3 GetLastWorldPosition(float distance, const Camera* camera = nullptr) const;
  Vector3 GetStartWorldPosition(float distance, const Camera* camera = nullptr) const;
  Vector3 GetWorldDelta(float distance, const Camera* camera = nullptr) const;

 private:
  friend class GestureSystem;

  int index_ = 0;
  std::uint64_t uid_ = 0;
  Vector2 start_;
  Vector2 last_;
  Vector2 screen_;
  float age_ = 0.0f;
  double upTime_ = 0.0;
  int tapCount_ = 0;
  bool set_ = false;
  bool down_ = false;
  bool up_ = false;
  bool tap_ = false;
  bool swipe_ = false;
  bool old_ = false;
  bool expired_ = false;
  bool startedOverUi_ = false;
};

}  // namespace engine
