/*
 * Holds shared references to one mesh and one material under a string id, and hands them out
 * without changing them.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace RuzaduVaved {

// A body look by id: its mesh and material.
class Skin : public engine::Behaviour {
 public:
  std::string skinID;
  std::shared_ptr<engine::Mesh> mesh;
  std::shared_ptr<engine::Material> material;

  const std::string& SkinID() const { return skinID; }
  const std::shared_ptr<engine::Mesh>& Mesh() const { return mesh; }
  const std::shared_ptr<engine::Material>& Material() const { return material; }
  // Gives the same reference as Mesh(); a caller that must outlive this component should copy the
  // shared_ptr.
  const std::shared_ptr<engine::Mesh>& GetMesh() const { return mesh; }
  const std::shared_ptr<engine::Material>& GetMaterial() const { return material; }
};

}  // namespace RuzaduVaved
