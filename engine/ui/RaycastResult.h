#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class BaseRaycaster;
class GameObject;

// One object under a screen point, as a raycaster found it. Valid for the frame it was made in.
struct RaycastResult {
  GameObject* gameObject = nullptr;
  BaseRaycaster* module = nullptr;
  float distance = 0.0f;
  int index = 0;       // its place in its raycaster's own results
  int depth = 0;       // drawing order within its sorting root (later is in front)
  int sortingOrder = 0;
  Vector2 screenPosition;
  Vector3 worldPosition;

  bool isValid() const { return gameObject != nullptr && module != nullptr; }
  void Clear() { *this = RaycastResult(); }
};

}  // namespace engine
