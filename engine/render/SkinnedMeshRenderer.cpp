/*
 * Deforms a mesh on the CPU in two cached stages: Reshape applies the blend shapes, then Rebake
 * moves the result by the bone matrices into this object's space. Each stage compares version
 * numbers with those it last used and returns early when they match, so the const getters can call
 * it on every read. The shaped vertices and skinMatrices() are also offered separately, for
 * callers that do the skinning themselves. Returned references point into these caches and change
 * with the next update.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  // The count comes from the new mesh, so mesh_ must be set first. All weights restart at zero.
  weights_.assign(static_cast<std::size_t>(blendShapeCount()), 0.0f);
  ++run_->weightsVersion_;
}

std::vector<Transform*> SkinnedMeshRenderer::bones() const {
  std::vector<Transform*> out;
  out.reserve(bones_.size());
  for (auto& b : bones_) out.push_back(b.get());
  return out;
}

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& bones) {
  bones_.assign(bones.begin(), bones.end());
  // Forces a new skin version at the next update, even if the matrices come out the same.
  run_->skinValid_ = false;
}

void SkinnedMeshRenderer::OnCloned(const CloneMap& map) {
  // Points the copy at the remapped bones, so it does not go on following the original's skeleton.
  for (auto& b : bones_) b = map.Remap(b.get());
  rootBone_ = map.Remap(rootBone_.get());
  run_->skinValid_ = false;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  if (index < 0 || index >= blendShapeCount()) {
    Log::Error("SkinnedMeshRenderer.GetBlendShapeWeight: blend shape index " + std::to_string(index) + " out of range");
    return 0.0f;
  }
  // The list can be shorter than the mesh's shape count; a weight not stored yet reads as zero.
  return index < static_cast<int>(weights_.size()) ? weights_[index] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (index < 0 || index >= blendShapeCount()) {
    Log::Error("SkinnedMeshRenderer.SetBlendShapeWeight: blend shape index " + std::to_string(index) + " out of range");
    return;
  }
  if (static_cast<int>(weights_.size()) < blendShapeCount()) weights_.resize(static_cast<std::size_t>(blendShapeCount()), 0.0f);
  // An unchanged weight leaves the version alone and so avoids a reshape and a rebake.
  if (weights_[index] == weight) return;
  weights_[index] = weight;
  ++run_->weightsVersion_;
}

bool SkinnedMeshRenderer::skinning() const { return mesh_ && mesh_->skinned() && !bones_.empty(); }

bool SkinnedMeshRenderer::deformed() const {
  return mesh_ && (skinning() || std::any_of(weights_.begin(), weights_.end(), [](float w) { return w != 0.0f; }));
}

// Each matrix reads right to left: the bind pose takes a mesh vertex into the bone's space, the
// bone takes it to the world, and toLocal brings it into this object's space. Needs mesh_ to be
// set.
void SkinnedMeshRenderer::UpdateSkinMatrices() const {
  const auto& bind = mesh_->bindposes();
  std::size_t n = bind.size();
  Matrix4x4 toLocal = transform()->worldToLocalMatrix();
  bool changed = !run_->skinValid_ || run_->skin_.size() != n;
  run_->skin_.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    // A bone that is missing or gone leaves its vertices where the bind pose has them.
    Transform* bone = i < bones_.size() ? bones_[i].get() : nullptr;
    Matrix4x4 m = bone ? toLocal * bone->localToWorldMatrix() * bind[i] : Matrix4x4::identity();
    // Compared byte for byte against the previous matrix, which must happen before the line below
    // overwrites it.
    if (!changed && std::memcmp(&m, &run_->skin_[i], sizeof(Matrix4x4)) != 0) changed = true;
    run_->skin_[i] = m;
  }
  run_->skinValid_ = true;
  // A skeleton at rest keeps its version, so the baked vertices stay valid.
  if (changed) run_->skinVersion_ = NextContentVersion();
}

void SkinnedMeshRenderer::Reshape() const {
  if (!mesh_) {
    run_->shapedVertices_.clear();
    run_->shapedNormals_.clear();
    return;
  }
  // The key is the mesh content and the weights; bones play no part, so a pure animation frame
  // reuses the shaped vertices.
  if (run_->shapedMesh_ == mesh_->version() && run_->shapedWeights_ == run_->weightsVersion_) return;
  mesh_->ApplyBlendShapes(weights_, run_->shapedVertices_, run_->shapedNormals_);
  run_->shapedMesh_ = mesh_->version();
  run_->shapedWeights_ = run_->weightsVersion_;
  run_->shapeVersion_ = NextContentVersion();
}

void SkinnedMeshRenderer::Rebake() const {
  if (!mesh_) {
    run_->bakedVertices_.clear();
    run_->bakedNormals_.clear();
    return;
  }
  bool skin = skinning();
  if (skin) UpdateSkinMatrices();
  Reshape();
  // The skin version counts only while skinning. The bakedSkinned_ test catches a switch between
  // the two modes, as when the bones are taken away.
  if (run_->bakedShape_ == run_->shapeVersion_ && (!skin || run_->bakedSkin_ == run_->skinVersion_) &&
      run_->bakedMesh_ == mesh_->version() && run_->bakedSkinned_ == skin) {
    return;
  }
  if (!skin) {
    run_->bakedVertices_ = run_->shapedVertices_;
    run_->bakedNormals_ = run_->shapedNormals_;
  } else {
    const auto& bw = mesh_->boneWeights();
    std::size_t count = run_->shapedVertices_.size();
    bool normals = run_->shapedNormals_.size() == count;
    run_->bakedVertices_.resize(count);
    run_->bakedNormals_.resize(normals ? count : 0);
    const int bones = static_cast<int>(run_->skin_.size());
    for (std::size_t v = 0; v < count; ++v) {
      const BoneWeight& w = bw[v];
      // With w = 1 a point takes the matrix's translation; normals get w = 0 and are only turned
      // and scaled.
      glm::vec4 p(run_->shapedVertices_[v].x, run_->shapedVertices_[v].y, run_->shapedVertices_[v].z, 1.0f);
      glm::vec4 n = normals ? glm::vec4(run_->shapedNormals_[v].x, run_->shapedNormals_[v].y, run_->shapedNormals_[v].z, 0.0f) : glm::vec4(0.0f);
      glm::vec4 sp(0.0f), sn(0.0f);
      float total = 0.0f;
      for (int s = 0; s < 4; ++s) {
        float k = w.weight(s);
        int b = w.boneIndex(s);
        // An influence without weight or with a bone outside the matrix list is left out, which is
        // why the used weights are summed.
        if (k <= 0.0f || b < 0 || b >= bones) continue;
        const glm::mat4& m = run_->skin_[static_cast<std::size_t>(b)].m;
        sp += k * (m * p);
        if (normals) sn += k * (m * n);
        total += k;
      }
      // With no usable influence the vertex stays at its blend-shaped place instead of collapsing
      // to the origin.
      if (total <= 0.0f) {
        sp = p;
        sn = n;
      } else if (total != 1.0f) {
        // Makes up for weights that do not sum to 1: with 0.5 and 0.25 used, the sum is divided by
        // 0.75. Normals need no such step because they are normalised below.
        sp /= total;
      }
      run_->bakedVertices_[v] = Vector3(sp.x, sp.y, sp.z);
      if (normals) run_->bakedNormals_[v] = Vector3(sn.x, sn.y, sn.z).normalized();
    }
  }
  run_->bakedMesh_ = mesh_->version();
  run_->bakedWeights_ = run_->weightsVersion_;
  run_->bakedShape_ = run_->shapeVersion_;
  run_->bakedSkin_ = run_->skinVersion_;
  run_->bakedSkinned_ = skin;
  run_->bakedVersion_ = NextContentVersion();
}

const std::vector<Vector3>& SkinnedMeshRenderer::deformedVertices() const {
  Rebake();
  return run_->bakedVertices_;
}

const std::vector<Vector3>& SkinnedMeshRenderer::deformedNormals() const {
  Rebake();
  return run_->bakedNormals_;
}

const std::vector<Vector3>& SkinnedMeshRenderer::shapedVertices() const {
  Reshape();
  return run_->shapedVertices_;
}

const std::vector<Vector3>& SkinnedMeshRenderer::shapedNormals() const {
  Reshape();
  return run_->shapedNormals_;
}

std::uint64_t SkinnedMeshRenderer::shapeVersion() const {
  Reshape();
  return run_->shapeVersion_;
}

const std::vector<Matrix4x4>& SkinnedMeshRenderer::skinMatrices() const {
  if (skinning()) {
    UpdateSkinMatrices();
  } else {
    run_->skin_.clear();
    // The cleared list holds nothing to compare with, so the next skinning update must count as
    // changed.
    run_->skinValid_ = false;
  }
  return run_->skin_;
}

// Bounds the skinned mesh without skinning its vertices: one box per bone is kept in mesh space
// and only its transformed box is merged on each call. The result encloses the vertices but can be
// larger than the exact box from localBounds().
Bounds SkinnedMeshRenderer::skinnedBounds(const std::vector<Matrix4x4>& skin) const {
  if (!mesh_) return Bounds();
  if (!skinning()) return localBounds();
  Reshape();
  const auto& verts = run_->shapedVertices_;
  const auto& bw = mesh_->boneWeights();
  const int bones = static_cast<int>(skin.size());
  constexpr float kHuge = std::numeric_limits<float>::max();
  // The boxes depend on the shaped vertices and the number of bones, not on the pose, so they
  // outlast animation.
  if (run_->boxesShape_ != run_->shapeVersion_ || run_->boneBoxes_.size() != skin.size() * 2) {
    // Two entries per bone, minimum then maximum: bone 3 uses 6 and 7.
    run_->boneBoxes_.assign(skin.size() * 2, Vector3());
    for (std::size_t b = 0; b < skin.size(); ++b) {
      // An inside-out box marks a bone without vertices; the first vertex merged in sets both
      // corners.
      run_->boneBoxes_[2 * b] = Vector3(kHuge, kHuge, kHuge);
      run_->boneBoxes_[2 * b + 1] = Vector3(-kHuge, -kHuge, -kHuge);
    }
    run_->fixedMin_ = Vector3(kHuge, kHuge, kHuge);
    run_->fixedMax_ = Vector3(-kHuge, -kHuge, -kHuge);
    for (std::size_t v = 0; v < verts.size(); ++v) {
      bool moved = false;
      if (v < bw.size()) {
        for (int s = 0; s < 4; ++s) {
          int b = bw[v].boneIndex(s);
          if (bw[v].weight(s) <= 0.0f || b < 0 || b >= bones) continue;
          auto i = static_cast<std::size_t>(b);
          run_->boneBoxes_[2 * i] = Vector3::Min(run_->boneBoxes_[2 * i], verts[v]);
          run_->boneBoxes_[2 * i + 1] = Vector3::Max(run_->boneBoxes_[2 * i + 1], verts[v]);
          moved = true;
        }
      }
      // Vertices no bone moves go into a fixed box, matching Rebake, which leaves them in place.
      if (!moved) {
        run_->fixedMin_ = Vector3::Min(run_->fixedMin_, verts[v]);
        run_->fixedMax_ = Vector3::Max(run_->fixedMax_, verts[v]);
      }
    }
    run_->boxesShape_ = run_->shapeVersion_;
  }
  // A skinned vertex is a weighted mean of where its bones carry it, so it lies in the box round
  // the carried boxes of its bones.
  Vector3 mn = run_->fixedMin_, mx = run_->fixedMax_;
  for (std::size_t b = 0; b < skin.size(); ++b) {
    const Vector3& lo = run_->boneBoxes_[2 * b];
    const Vector3& hi = run_->boneBoxes_[2 * b + 1];
    // Still inside out, so no vertex follows this bone; carrying such a box would spoil the
    // result.
    if (lo.x > hi.x) continue;
    Bounds box;
    box.SetMinMax(lo, hi);
    Bounds carried = TransformBounds(skin[b], box);
    mn = Vector3::Min(mn, carried.min());
    mx = Vector3::Max(mx, carried.max());
  }
  // Nothing was merged, as with a mesh that has no vertices.
  if (mn.x > mx.x) return mesh_->bounds();
  Bounds out;
  out.SetMinMax(mn, mx);
  return out;
}

std::uint64_t SkinnedMeshRenderer::deformVersion() const {
  Rebake();
  return run_->bakedVersion_;
}

Bounds SkinnedMeshRenderer::localBounds() const {
  if (!mesh_) return Bounds();
  if (!skinning()) return mesh_->bounds();
  // Bakes if needed and walks every vertex, so the box is exact for the current pose.
  const auto& v = deformedVertices();
  if (v.empty()) return mesh_->bounds();
  Vector3 mn = v[0], mx = v[0];
  for (const Vector3& p : v) {
    mn = Vector3::Min(mn, p);
    mx = Vector3::Max(mx, p);
  }
  Bounds b;
  b.SetMinMax(mn, mx);
  return b;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
  if (!mesh_) {
    out.Clear();
    return;
  }
  // Brings the cache up to date before it is copied. The copy holds the current pose as plain
  // vertices, with no bone weights or blend shapes set on it.
  Rebake();
  out.Clear();
  out.SetVertices(run_->bakedVertices_);
  out.SetNormals(run_->bakedNormals_);
  out.SetUVs(mesh_->uv());
  out.SetColors(mesh_->colors());
  // The submeshes must exist before the loop fills them by index.
  out.SetSubMeshCount(mesh_->subMeshCount());
  for (int i = 0; i < mesh_->subMeshCount(); ++i) out.SetTriangles(mesh_->GetTriangles(i), i);
}

}  // namespace engine
