#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/LayerMask.h"
#include "engine/gestures/Finger.h"
#include "engine/gestures/PickSpace.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class GameObject;

// The gesture layer of the running engine: it follows the touches of every frame as fingers
// (right after the input step, before the UI events) and raises, per frame, in this order:
// finger down (each finger that went down), finger update (each finger on the screen, the
// frame it went down included), for each finger that lifted its tap (when it was a tap), its
// swipe (when it was a swipe) and then its up, finger old, finger expired, and last the gesture
// of all fingers of the frame (those on the screen and those that lifted).
//
// A tap is a finger that lifts within the tap threshold, having moved less than the swipe
// threshold; a swipe one that lifts within the swipe time limit having moved at least the swipe
// threshold (scaled units). A finger going down within the tap threshold after a finger lifted
// near it continues that finger's tap count.
class Gestures {
 public:
  static Event<Finger*>& OnFingerDown();
  static Event<Finger*>& OnFingerUpdate();
  static Event<Finger*>& OnFingerUp();
  static Event<Finger*>& OnFingerTap();
  static Event<Finger*>& OnFingerSwipe();
  static Event<Finger*>& OnFingerOld();
  static Event<Finger*>& OnFingerExpired();
  static Event<const std::vector<Finger*>&>& OnGesture();

  // The whole touch layer. Switched off, it forgets its fingers without raising anything and
  // ignores every touch until it lifts, so only touches that begin while it is on count.
  static bool enabled();
  static void SetEnabled(bool enabled);

  static float tapThreshold();  // seconds, 0.2 unless set
  static void SetTapThreshold(float seconds);
  static float swipeThreshold();  // scaled pixels, 50 unless set
  static void SetSwipeThreshold(float scaledPixels);
  static float swipeTimeLimit();  // seconds, 0.5 unless set
  static void SetSwipeTimeLimit(float seconds);
  // Scaled values are pixels multiplied by referenceDpi / Screen::dpi(): pixels at 160 dpi.
  static float referenceDpi();
  static void SetReferenceDpi(float dpi);
  static float scalingFactor();

  // Fingers on the screen or lifted this frame, in the order they went down.
  static const std::vector<Finger*>& fingers();
  static std::vector<Finger*> GetFingers(bool ignoreStartedOverUi = false, bool ignoreUpFingers = false);

  // Whether the canvas UI is under a screen point: the current event system's answer (false
  // without one) unless a test is set.
  using OverUiTest = std::function<bool(Vector2 screenPoint)>;
  static void SetOverUiTest(OverUiTest test);
  static bool IsOverUi(Vector2 screenPoint);

  // The nearest object under a screen point in one space, or null: what SelectByFinger selects.
  // The camera is the one to look through (null: the main camera). Without a picker set, the
  // world searches hit the physics colliders (DefaultPick) and the UI search takes the front-most
  // UI object of the current event system's raycast.
  using Picker = std::function<GameObject*(Vector2 screenPoint, LayerMask mask, const Camera* camera)>;
  static void SetPicker(PickSpace space, Picker picker);
  static GameObject* Pick(PickSpace space, Vector2 screenPoint, LayerMask mask, const Camera* camera = nullptr);

  // Of a set of fingers: the change of their spread since the last frame as a ratio (1 with
  // fewer than two fingers or no spread), their turn about their centre since the last frame in
  // degrees (counter-clockwise positive; 0 with fewer than two), their centres (false for none),
  // and the movement of the centre since the last frame (zero for none).
  static float GetPinchScale(const std::vector<Finger*>& fingers);
  static float GetTwistDegrees(const std::vector<Finger*>& fingers);
  static bool GetScreenCenter(const std::vector<Finger*>& fingers, Vector2& center);
  static bool GetLastScreenCenter(const std::vector<Finger*>& fingers, Vector2& center);
  static bool GetStartScreenCenter(const std::vector<Finger*>& fingers, Vector2& center);
  static Vector2 GetScreenDelta(const std::vector<Finger*>& fingers);
  static Vector2 GetScaledDelta(const std::vector<Finger*>& fingers);
};

}  // namespace engine
