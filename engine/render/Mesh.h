#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/BoneWeight.h"

namespace engine {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

// Triangles over vertex streams (positions, normals, uvs, colours), in one or more sub-meshes
// (one per material slot), with blend shapes: named sets of per-vertex offsets, each with one
// or more frames at weights up to 100, and for skinning the bone weights of each vertex with
// one bind pose per bone (the bone's world-to-local matrix times the mesh's local-to-world one
// at binding). Front faces wind clockwise seen from outside.
class Mesh : public Asset {
 public:
  explicit Mesh(std::string name = "");
  Mesh(const Mesh& other);

  const std::vector<Vector3>& vertices() const { return vertices_; }
  void SetVertices(std::vector<Vector3> vertices);
  const std::vector<Vector3>& normals() const { return normals_; }
  void SetNormals(std::vector<Vector3> normals);
  const std::vector<Vector2>& uv() const { return uv_; }
  void SetUVs(std::vector<Vector2> uv);
  const std::vector<Color>& colors() const { return colors_; }
  void SetColors(std::vector<Color> colors);
  int vertexCount() const { return static_cast<int>(vertices_.size()); }

  int subMeshCount() const { return static_cast<int>(submeshes_.size()); }
  void SetSubMeshCount(int count);
  // Every sub-mesh's triangles, one after another.
  std::vector<int> triangles() const;
  // Replaces sub-mesh 0 and drops the others.
  void SetTriangles(std::vector<int> triangles);
  // False (and logged) when an index is out of range or the count is not a multiple of 3.
  bool SetTriangles(std::vector<int> triangles, int submesh);
  const std::vector<int>& GetTriangles(int submesh) const;

  const Bounds& bounds() const { return bounds_; }
  void SetBounds(const Bounds& bounds) { bounds_ = bounds; }
  void RecalculateBounds();
  void RecalculateNormals();
  void Clear();

  int blendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
  // "" and -1 for unknown shapes.
  std::string GetBlendShapeName(int shapeIndex) const;
  int GetBlendShapeIndex(std::string_view name) const;
  int GetBlendShapeFrameCount(int shapeIndex) const;
  float GetBlendShapeFrameWeight(int shapeIndex, int frameIndex) const;
  // Frames of one shape must come in rising weight order; the offsets match the vertex count.
  bool AddBlendShapeFrame(std::string name, float frameWeight, std::vector<Vector3> deltaVertices,
                          std::vector<Vector3> deltaNormals = {});
  void ClearBlendShapes();
  // Positions and normals with the shapes applied at `weights` (one per shape, 0..100 nominal;
  // a weight between two frames blends them, below the first frame scales it).
  void ApplyBlendShapes(const std::vector<float>& weights, std::vector<Vector3>& outVertices,
                        std::vector<Vector3>& outNormals) const;

  // One entry per vertex; empty for a mesh that bones do not move.
  const std::vector<BoneWeight>& boneWeights() const { return boneWeights_; }
  void SetBoneWeights(std::vector<BoneWeight> weights);
  const std::vector<Matrix4x4>& bindposes() const { return bindposes_; }
  void SetBindposes(std::vector<Matrix4x4> bindposes);
  // Bone weights for every vertex and at least one bind pose.
  bool skinned() const { return !bindposes_.empty() && !vertices_.empty() && boneWeights_.size() == vertices_.size(); }

  // Changes on every edit; unique across meshes, so backends can cache uploads by it.
  std::uint64_t version() const { return version_; }

  static std::shared_ptr<Mesh> CreatePrimitive(PrimitiveType type);

 private:
  struct BlendFrame {
    float weight;
    std::vector<Vector3> deltaVertices;
    std::vector<Vector3> deltaNormals;
  };
  struct BlendShape {
    std::string name;
    std::vector<BlendFrame> frames;
  };
  void Touch();

  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uv_;
  std::vector<Color> colors_;
  std::vector<std::vector<int>> submeshes_;
  std::vector<BlendShape> blendShapes_;
  std::vector<BoneWeight> boneWeights_;
  std::vector<Matrix4x4> bindposes_;
  Bounds bounds_;
  std::uint64_t version_ = 0;
};

}  // namespace engine
