#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

SkinnedMeshRenderer::SkinnedMeshRenderer(const SkinnedMeshRenderer& other)
    : Renderer(other), mesh_(other.mesh_), bones_(other.bones_), rootBone_(other.rootBone_), weights_(other.weights_) {}

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  weights_.assign(static_cast<std::size_t>(blendShapeCount()), 0.0f);
  ++weightsVersion_;
}

std::vector<Transform*> SkinnedMeshRenderer::bones() const {
  std::vector<Transform*> out;
  out.reserve(bones_.size());
  for (auto& b : bones_) out.push_back(b.get());
  return out;
}

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& bones) {
  bones_.assign(bones.begin(), bones.end());
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  if (index < 0 || index >= blendShapeCount()) {
    Log::Error("SkinnedMeshRenderer.GetBlendShapeWeight: blend shape index " + std::to_string(index) + " out of range");
    return 0.0f;
  }
  return index < static_cast<int>(weights_.size()) ? weights_[index] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (index < 0 || index >= blendShapeCount()) {
    Log::Error("SkinnedMeshRenderer.SetBlendShapeWeight: blend shape index " + std::to_string(index) + " out of range");
    return;
  }
  if (static_cast<int>(weights_.size()) < blendShapeCount()) weights_.resize(static_cast<std::size_t>(blendShapeCount()), 0.0f);
  if (weights_[index] == weight) return;
  weights_[index] = weight;
  ++weightsVersion_;
}

bool SkinnedMeshRenderer::deformed() const {
  return mesh_ && std::any_of(weights_.begin(), weights_.end(), [](float w) { return w != 0.0f; });
}

void SkinnedMeshRenderer::Rebake() const {
  if (!mesh_) {
    bakedVertices_.clear();
    bakedNormals_.clear();
    return;
  }
  if (bakedMesh_ == mesh_->version() && bakedWeights_ == weightsVersion_) return;
  mesh_->ApplyBlendShapes(weights_, bakedVertices_, bakedNormals_);
  bakedMesh_ = mesh_->version();
  bakedWeights_ = weightsVersion_;
  bakedVersion_ = NextContentVersion();
}

const std::vector<Vector3>& SkinnedMeshRenderer::deformedVertices() const {
  Rebake();
  return bakedVertices_;
}

const std::vector<Vector3>& SkinnedMeshRenderer::deformedNormals() const {
  Rebake();
  return bakedNormals_;
}

std::uint64_t SkinnedMeshRenderer::deformVersion() const {
  Rebake();
  return bakedVersion_;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
  if (!mesh_) {
    out.Clear();
    return;
  }
  Rebake();
  out.Clear();
  out.SetVertices(bakedVertices_);
  out.SetNormals(bakedNormals_);
  out.SetUVs(mesh_->uv());
  out.SetColors(mesh_->colors());
  out.SetSubMeshCount(mesh_->subMeshCount());
  for (int i = 0; i < mesh_->subMeshCount(); ++i) out.SetTriangles(mesh_->GetTriangles(i), i);
}

}  // namespace engine
