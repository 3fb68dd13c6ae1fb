#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws its own mesh with the blend-shape weights applied and, when the mesh is skinned and
// bones are given (one per bind pose, in the mesh's order), bent by the bones: each vertex goes
// where its weighted bones carry it, seen from this renderer's transform.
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

  // True when the mesh is skinned and bones are set.
  bool skinning() const;

  Bounds localBounds() const override;

  void OnCloned(const CloneMap& map) override;

 private:
  void Rebake() const;
  // The matrices from bind pose to this renderer's space now; true when they changed.
  bool UpdateSkinMatrices() const;
  std::shared_ptr<Mesh> mesh_;
  std::vector<Ref<Transform>> bones_;
  Ref<Transform> rootBone_;
  std::vector<float> weights_;
  std::uint64_t weightsVersion_ = 1;
  mutable std::uint64_t bakedMesh_ = 0;  // mesh version and weights version of the cache
  mutable std::uint64_t bakedWeights_ = 0;
  mutable std::uint64_t bakedVersion_ = 0;
  mutable bool bakedSkinned_ = false;
  mutable std::vector<Vector3> bakedVertices_;
  mutable std::vector<Vector3> bakedNormals_;
  // Blend shapes applied, before skinning.
  mutable std::uint64_t shapedMesh_ = 0;
  mutable std::uint64_t shapedWeights_ = 0;
  mutable std::vector<Vector3> shapedVertices_;
  mutable std::vector<Vector3> shapedNormals_;
  mutable std::vector<Matrix4x4> skin_;
  mutable bool skinValid_ = false;
};

}  // namespace engine
