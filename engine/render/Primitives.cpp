/*
 * Makes each built-in mesh and the default material on first request and keeps them in a
 * per-engine module, so objects created here share them. A change to a shared mesh or material
 * therefore shows on all its users.
 */
#include "engine/render/Primitives.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {
struct Builtins : EngineModule {
  explicit Builtins(Engine&) {}
  std::map<PrimitiveType, std::shared_ptr<Mesh>> meshes;
  std::shared_ptr<Material> material;
};
Builtins& B() { return Engine::current().Module<Builtins>(); }
}  // namespace

std::shared_ptr<Mesh> Primitives::SharedMesh(PrimitiveType type) {
  // A type not asked for before gets a null entry; `slot` is a reference, so the assignment below
  // fills the map itself.
  auto& slot = B().meshes[type];
  if (!slot) slot = Mesh::CreatePrimitive(type);
  return slot;
}

std::shared_ptr<Material> Primitives::DefaultMaterial() {
  auto& m = B().material;
  if (!m) m = std::make_shared<Material>("Standard", "Default-Material");
  return m;
}

GameObject* Primitives::CreateObject(PrimitiveType type, Transform* parent) {
  auto mesh = SharedMesh(type);
  GameObject* go = GameObject::Create(mesh->name(), parent);
  go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  go->AddComponent<MeshRenderer>()->SetSharedMaterial(DefaultMaterial());
  return go;
}

}  // namespace engine
