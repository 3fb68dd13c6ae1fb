/*
 * Gives a filter its own mesh copy on first `mesh` read; a null mesh stays null.
 */
#include "engine/render/MeshFilter.h"

namespace engine {

const std::shared_ptr<Mesh>& MeshFilter::mesh() {
  if (mesh_ && !run_->owned_) {
    auto copy = std::make_shared<Mesh>(*mesh_);
    copy->SetName(mesh_->name() + " Instance");
    mesh_ = std::move(copy);
    run_->owned_ = true;
  }
  return mesh_;
}

}  // namespace engine
