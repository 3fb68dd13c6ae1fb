/*
 * Gives static access to the running engine's GestureSystem and computes pinch, twist and movement
 * from lists of fingers. Settings, events, pickers and the UI test are looked up through S() on
 * each call, so they belong to whichever engine is current. The finger calculations compare this
 * frame's positions with the last frame's, which GestureSystem stores before it reads new touches.
 */
#include "engine/gestures/Gestures.h"

#include "engine/core/Screen.h"
#include "engine/gestures/GestureCamera.h"
#include "engine/gestures/GestureSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/gestures/DefaultPick.h"

namespace engine {

namespace {
GestureSystem& S() { return GestureSystem::Get(); }

template <class Pick>
bool Center(const std::vector<Finger*>& fingers, Vector2& center, Pick pick) {
  // Leaves center untouched for an empty list, so callers must check the result or know that the
  // list has fingers.
  if (fingers.empty()) return false;
  Vector2 sum;
  for (const Finger* f : fingers) sum += pick(f);
  center = sum / static_cast<float>(fingers.size());
  return true;
}
Vector2 Now(const Finger* f) { return f->screenPosition(); }
Vector2 Last(const Finger* f) { return f->lastScreenPosition(); }
Vector2 Start(const Finger* f) { return f->startScreenPosition(); }
}  // namespace

Event<Finger*>& Gestures::OnFingerDown() { return S().fingerDown; }
Event<Finger*>& Gestures::OnFingerUpdate() { return S().fingerUpdate; }
Event<Finger*>& Gestures::OnFingerUp() { return S().fingerUp; }
Event<Finger*>& Gestures::OnFingerTap() { return S().fingerTap; }
Event<Finger*>& Gestures::OnFingerSwipe() { return S().fingerSwipe; }
Event<Finger*>& Gestures::OnFingerOld() { return S().fingerOld; }
Event<Finger*>& Gestures::OnFingerExpired() { return S().fingerExpired; }
Event<const std::vector<Finger*>&>& Gestures::OnGesture() { return S().gesture; }

bool Gestures::enabled() { return S().enabled; }
void Gestures::SetEnabled(bool enabled) { S().enabled = enabled; }
float Gestures::tapThreshold() { return S().tapThreshold; }
void Gestures::SetTapThreshold(float seconds) { S().tapThreshold = seconds; }
float Gestures::swipeThreshold() { return S().swipeThreshold; }
void Gestures::SetSwipeThreshold(float scaledPixels) { S().swipeThreshold = scaledPixels; }
float Gestures::swipeTimeLimit() { return S().swipeTimeLimit; }
void Gestures::SetSwipeTimeLimit(float seconds) { S().swipeTimeLimit = seconds; }
float Gestures::referenceDpi() { return S().referenceDpi; }
void Gestures::SetReferenceDpi(float dpi) {
  // Zero and negative values are ignored: a factor of zero would shrink every scaled distance to
  // nothing, and no movement could reach a positive swipe threshold.
  if (dpi > 0.0f) S().referenceDpi = dpi;
}

float Gestures::scalingFactor() {
  const float dpi = Screen::dpi();
  // A 320 dpi screen with reference 160 gives 0.5, so 100 pixels count as 50. When the screen
  // reports no dpi, scaled values equal pixels.
  return dpi > 0.0f ? S().referenceDpi / dpi : 1.0f;
}

const std::vector<Finger*>& Gestures::fingers() { return S().fingers(); }

std::vector<Finger*> Gestures::GetFingers(bool ignoreStartedOverUi, bool ignoreUpFingers) {
  // Builds a separate list, which callers may filter freely, unlike fingers(), which refers to the
  // live one.
  std::vector<Finger*> out;
  for (Finger* f : fingers()) {
    if (ignoreStartedOverUi && f->startedOverUi()) continue;
    if (ignoreUpFingers && f->up()) continue;
    out.push_back(f);
  }
  return out;
}

void Gestures::SetOverUiTest(OverUiTest test) { S().overUiTest = std::move(test); }

bool Gestures::IsOverUi(Vector2 screenPoint) {
  // A test that is set replaces the event system's answer rather than adding to it.
  if (const auto& test = S().overUiTest) return test(screenPoint);
  EventSystem* events = EventSystem::current();
  return events && events->IsScreenPointOverGameObject(screenPoint);
}

// Setting an empty function brings the default search for that space back.
void Gestures::SetPicker(PickSpace space, Picker picker) { S().pickers[static_cast<std::size_t>(space)] = std::move(picker); }

GameObject* Gestures::Pick(PickSpace space, Vector2 screenPoint, LayerMask mask, const Camera* camera) {
  const auto& picker = S().pickers[static_cast<std::size_t>(space)];
  // A custom picker receives the camera as given, possibly null; only the default world searches
  // get the main camera filled in.
  if (picker) return picker(screenPoint, mask, camera);
  switch (space) {
    case PickSpace::World3D:
      return DefaultPick::World3D(screenPoint, mask, GestureCamera::Resolve(camera));
    case PickSpace::World2D:
      return DefaultPick::World2D(screenPoint, mask, GestureCamera::Resolve(camera));
    case PickSpace::Ui:
      return DefaultPick::Ui(screenPoint, mask);
  }
  return nullptr;
}

// Compares the summed distances of the fingers from their centre, now and last frame. Fingers at x
// 100 and 200 that move to 50 and 250 go from 50 + 50 to 100 + 100, which gives 2. Both sums cover
// the same fingers, so no averaging is needed. A finger that went down this frame has equal last
// and current positions, so its arrival causes no jump.
float Gestures::GetPinchScale(const std::vector<Finger*>& fingers) {
  if (fingers.size() < 2) return 1.0f;
  Vector2 center, lastCenter;
  GetScreenCenter(fingers, center);
  GetLastScreenCenter(fingers, lastCenter);
  float spread = 0.0f, lastSpread = 0.0f;
  for (const Finger* f : fingers) {
    spread += Vector2::Distance(f->screenPosition(), center);
    lastSpread += Vector2::Distance(f->lastScreenPosition(), lastCenter);
  }
  // Guards against dividing by zero, and against a result of 0 that would collapse whatever is
  // multiplied by it.
  if (spread <= 0.0f || lastSpread <= 0.0f) return 1.0f;
  return spread / lastSpread;
}

// Averages how far each finger turned about the centre. Each direction is taken from its own
// frame's centre, so moving all fingers together adds no twist. Two fingers that each turn 10
// degrees give 20 / 2 = 10.
float Gestures::GetTwistDegrees(const std::vector<Finger*>& fingers) {
  if (fingers.size() < 2) return 0.0f;
  Vector2 center, lastCenter;
  GetScreenCenter(fingers, center);
  GetLastScreenCenter(fingers, lastCenter);
  float total = 0.0f;
  int counted = 0;
  for (const Finger* f : fingers) {
    const Vector2 from = f->lastScreenPosition() - lastCenter;
    const Vector2 to = f->screenPosition() - center;
    // A finger exactly on the centre has no direction, so it is left out of both the total and the
    // count.
    if (from.sqrMagnitude() <= 0.0f || to.sqrMagnitude() <= 0.0f) continue;
    total += Vector2::SignedAngle(from, to);
    ++counted;
  }
  return counted > 0 ? total / static_cast<float>(counted) : 0.0f;
}

bool Gestures::GetScreenCenter(const std::vector<Finger*>& fingers, Vector2& center) {
  return Center(fingers, center, Now);
}
bool Gestures::GetLastScreenCenter(const std::vector<Finger*>& fingers, Vector2& center) {
  return Center(fingers, center, Last);
}
bool Gestures::GetStartScreenCenter(const std::vector<Finger*>& fingers, Vector2& center) {
  return Center(fingers, center, Start);
}

Vector2 Gestures::GetScreenDelta(const std::vector<Finger*>& fingers) {
  Vector2 now, last;
  if (!GetScreenCenter(fingers, now)) return Vector2::zero();
  // The result needs no check, as the same list has just proved not to be empty.
  GetLastScreenCenter(fingers, last);
  return now - last;
}

Vector2 Gestures::GetScaledDelta(const std::vector<Finger*>& fingers) { return GetScreenDelta(fingers) * scalingFactor(); }

}  // namespace engine
