#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws its own mesh with the blend-shape weights applied, at its own transform. The bones
// and root bone are kept as given; the mesh carries no bone weights, so bones do not bend it.
class SkinnedMeshRenderer : public Renderer {
 public:
  SkinnedMeshRenderer() = default;
  SkinnedMeshRenderer(const SkinnedMeshRenderer& other);

  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);

  std::vector<Transform*> bones() const;
  void SetBones(const std::vector<Transform*>& bones);
  Transform* rootBone() const { return rootBone_.get(); }
  void SetRootBone(Transform* bone) { rootBone_ = bone; }

  // Weights are kept per shape of the current mesh (0..100 nominal, not clamped); an index
  // outside the mesh's shapes is logged and ignored (reads as 0).
  int blendShapeCount() const { return mesh_ ? mesh_->blendShapeCount() : 0; }
  float GetBlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);

  // This renderer's mesh as drawn now, blend shapes applied, written into `out`.
  void BakeMesh(Mesh& out) const;
  // The deformed positions and normals, cached until the mesh or a weight changes.
  const std::vector<Vector3>& deformedVertices() const;
  const std::vector<Vector3>& deformedNormals() const;
  // True when some weight is not zero (otherwise the mesh is drawn as it is).
  bool deformed() const;
  // Changes when the deformed streams change.
  std::uint64_t deformVersion() const;

  Bounds localBounds() const override { return mesh_ ? mesh_->bounds() : Bounds(); }

 private:
  void Rebake() const;
  std::shared_ptr<Mesh> mesh_;
  std::vector<Ref<Transform>> bones_;
  Ref<Transform> rootBone_;
  std::vector<float> weights_;
  std::uint64_t weightsVersion_ = 1;
  mutable std::uint64_t bakedMesh_ = 0;  // mesh version and weights version of the cache
  mutable std::uint64_t bakedWeights_ = 0;
  mutable std::uint64_t bakedVersion_ = 0;
  mutable std::vector<Vector3> bakedVertices_;
  mutable std::vector<Vector3> bakedNormals_;
};

}  // namespace engine
