#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen points and rectangles. A null camera means screen space is world
// space (overlay canvases): screen pixels are world x and y, looking along +z.
class RectTransformUtility {
 public:
  // The ray through a screen point: from the camera, or straight along +z without one.
  static void ScreenPointToRay(const Camera* camera, Vector2 screenPoint, Vector3& origin, Vector3& direction);
  // Where the ray through `screenPoint` meets the rectangle's plane, in world space; false when it
  // runs parallel to the plane or meets it behind the ray's origin.
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector3& worldPoint);
  // The same point in the rectangle's local space.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector2& localPoint);
  static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* camera);
  static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
  // The rectangle's screen-space bounding box.
  static Rect ScreenRect(const RectTransform* rect, const Camera* camera);
};

}  // namespace engine
