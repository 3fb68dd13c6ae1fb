#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Pose.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace RuzaduVaved {

// Placement helpers on world positions, and walks over the hierarchy.
class TransformExtensions {
 public:
  static void SetX(engine::Transform* t, float x);
  static void SetY(engine::Transform* t, float y);
  static void SetZ(engine::Transform* t, float z);
  static void SetXY(engine::Transform* t, float x, float y);
  static void SetXY(engine::Transform* t, engine::Vector2 v) { SetXY(t, v.x, v.y); }
  static void SetXZ(engine::Transform* t, float x, float z);
  // v.x and v.y become world x and z.
  static void SetXZ(engine::Transform* t, engine::Vector2 v) { SetXZ(t, v.x, v.y); }
  static void AddToPosition(engine::Transform* t, engine::Vector3 v);
  static engine::Pose Pose(const engine::Transform* t) { return {t->position(), t->rotation()}; }
  static engine::Pose LocalPose(const engine::Transform* t) { return {t->localPosition(), t->localRotation()}; }
  // World position 0, local rotation identity, local scale 1.
  static void ResetTransformation(engine::Transform* t);
  // Moves the parent to the mean world position of its direct children, which keep their
  // world poses and their order. Nothing happens without children.
  static void CenterOnChildren(engine::Transform* parent);
  // "/Root/Child/Grandchild"; empty for none.
  static std::string GetLongName(const engine::Transform* t);
  static std::vector<engine::Transform*> GetChildren(const engine::Transform* t);
  // Every active component of type T in the loaded scenes at most `proximity` away.
  template <class T>
  static std::vector<T*> GetObjectsWithinProximity(const engine::Transform* t, float proximity) {
    std::vector<T*> out;
    if (!t) return out;
    engine::Vector3 centre = t->position();
    for (T* found : engine::Object::FindObjectsOfType<T>()) {
      if (engine::Vector3::Distance(found->transform()->position(), centre) <= proximity) out.push_back(found);
    }
    return out;
  }
  // The layer of the root's object and of every object below it.
  static void SetLayer(engine::Transform* root, int layer);
  // Whether the object lies outside every built scene (its scene's build index is below 0).
  static bool IsTemplate(const engine::Transform* t);
  // False when either is none.
  static bool IsVisibleToCamera(const engine::Transform* t, const engine::Camera* camera);
  // The world position in the space of the root canvas above the nearest canvas on the object or
  // its parents; zero without a canvas.
  static engine::Vector3 GetRootCanvasPosition(const engine::Transform* t);
};

}  // namespace RuzaduVaved
