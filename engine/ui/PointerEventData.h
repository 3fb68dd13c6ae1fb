#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

// One pointer (a finger, or a mouse button) as the event system follows it from frame to frame,
// handed to the pointer handlers. Objects are held weakly: one destroyed reads as null.
class Camera;

class PointerEventData : public BaseEventData {
 public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };

  explicit PointerEventData(EventSystem* system = nullptr) : BaseEventData(system) {}

  // Finger id for touches; -1, -2, -3 for the left, right and middle mouse buttons.
  int pointerId = 0;
  InputButton button = InputButton::Left;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;
  // Unscaled time of the last click and how many clicks came in a row.
  float clickTime = 0.0f;
  int clickCount = 0;
  bool useDragThreshold = true;
  bool dragging = false;
  // The press may still end in a click (it has not been dragged away).
  bool eligibleForClick = false;

  // What the pointer is over now (the object that got enter), what got the press (the handler
  // of down, or of click when nothing handles down), what it hit when pressed, what drags.
  Ref<GameObject> pointerEnter;
  Ref<GameObject> pointerPress;
  Ref<GameObject> lastPress;
  Ref<GameObject> rawPointerPress;
  Ref<GameObject> pointerDrag;
  Ref<GameObject> pointerClick;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  // Every object that got enter and not yet exit, deepest first.
  std::vector<Ref<GameObject>> hovered;

  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
  bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }
  // The camera of the raycaster that found the current (or press) object, or null.
  const Camera* enterEventCamera() const;
  const Camera* pressEventCamera() const;
};

}  // namespace engine
