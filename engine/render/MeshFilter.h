#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "engine/render/Mesh.h"

namespace engine {

// The mesh a MeshRenderer on the same object draws. `mesh` makes this object's own copy of
// the shared mesh on first read, as `Renderer::materials` does for materials.
class MeshFilter : public Component {
 public:
  MeshFilter() = default;
  MeshFilter(const MeshFilter&) = default;

  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    run_->owned_ = false;
  }
  const std::shared_ptr<Mesh>& mesh();
  void SetMesh(std::shared_ptr<Mesh> mesh) { SetSharedMesh(std::move(mesh)); }

 private:
  std::shared_ptr<Mesh> mesh_;
  struct Runtime {
    bool owned_ = false;
  };
  Transient<Runtime> run_;
};

}  // namespace engine
