#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transient.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws its own mesh with the blend-shape weights applied and, when the mesh is skinned and
// bones are given (one per bind pose, in the mesh's order), bent by the bones: each vertex goes
// where its weighted bones carry it, seen from this renderer's transform.
class SkinnedMeshRenderer : public Renderer {
 public:
  SkinnedMeshRenderer() = default;
  SkinnedMeshRenderer(const SkinnedMeshRenderer&) = default;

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

  // For drawing with the bones applied as the vertices are drawn: the mesh with only the blend
  // shapes applied (cached until the mesh or a weight changes), a version that changes with
  // those, and the matrices from each bind pose to this renderer's space now.
  const std::vector<Vector3>& shapedVertices() const;
  const std::vector<Vector3>& shapedNormals() const;
  std::uint64_t shapeVersion() const;
  const std::vector<Matrix4x4>& skinMatrices() const;

  Bounds localBounds() const override;
  // A box in this renderer's space that holds the skinned mesh as the bones hold it now, without
  // skinning a vertex: each bone's box of the vertices it moves, carried by that bone. Looser than
  // localBounds(), cheap enough for every frame's culling. `skin` is skinMatrices() as they are now.
  Bounds skinnedBounds(const std::vector<Matrix4x4>& skin) const;
  Bounds skinnedBounds() const { return skinnedBounds(skinMatrices()); }

  void OnCloned(const CloneMap& map) override;

 private:
  void Rebake() const;
  void Reshape() const;
  // The matrices from bind pose to this renderer's space now; a new skin version when they changed.
  void UpdateSkinMatrices() const;
  std::shared_ptr<Mesh> mesh_;
  std::vector<Ref<Transform>> bones_;
  Ref<Transform> rootBone_;
  std::vector<float> weights_;
  struct Runtime {
    std::uint64_t weightsVersion_ = 1;
    std::uint64_t bakedMesh_ = 0;  // mesh version and weights version of the cache
    std::uint64_t bakedWeights_ = 0;
    std::uint64_t bakedVersion_ = 0;
    std::uint64_t bakedShape_ = 0;  // shape and skin versions the baked streams were made from
    std::uint64_t bakedSkin_ = 0;
    bool bakedSkinned_ = false;
    std::vector<Vector3> bakedVertices_;
    std::vector<Vector3> bakedNormals_;
    std::uint64_t shapedMesh_ = 0;
    std::uint64_t shapedWeights_ = 0;
    std::uint64_t shapeVersion_ = 0;
    std::uint64_t skinVersion_ = 0;
    std::vector<Vector3> shapedVertices_;
    std::vector<Vector3> shapedNormals_;
    std::vector<Matrix4x4> skin_;
    bool skinValid_ = false;
    // Per bone, the shaped vertices it moves (min, max; empty when min > max), and the vertices no
    // bone moves; made from shape version boxesShape_.
    std::uint64_t boxesShape_ = 0;
    std::vector<Vector3> boneBoxes_;
    Vector3 fixedMin_, fixedMax_;
  };
  mutable Transient<Runtime> run_;
  // Blend shapes applied, before skinning.
};

}  // namespace engine
