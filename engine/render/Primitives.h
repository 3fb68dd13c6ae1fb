#pragma once

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class GameObject;
class Transform;

// Built-in meshes and materials of the current engine, and objects made of them.
class Primitives {
 public:
  // One mesh per type, shared by every object made here.
  static std::shared_ptr<Mesh> SharedMesh(PrimitiveType type);
  // White lit "Standard" material shared by primitives.
  static std::shared_ptr<Material> DefaultMaterial();
  // An object named after the type with a MeshFilter and a MeshRenderer.
  static GameObject* CreateObject(PrimitiveType type, Transform* parent = nullptr);
};

}  // namespace engine
