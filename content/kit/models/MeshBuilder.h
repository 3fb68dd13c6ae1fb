#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/BoneWeight.h"
#include "engine/render/Mesh.h"

namespace content::kit {

// Collects the triangles of a low-poly model and makes a flat-shaded mesh of them: every
// triangle gets vertices of its own with its face normal. Vertices carry a texture coordinate,
// a colour, bone weights and two shape offsets (muscle and fat, at full weight), which become
// the mesh's bone weights and its blend shapes "Muscle" (0) and "Fat" (1).
class MeshBuilder {
 public:
  struct Vertex {
    engine::Vector3 position;
    engine::Vector2 uv;
    engine::Color color = engine::Color::white();
    engine::BoneWeight weights;
    engine::Vector3 muscle;
    engine::Vector3 fat;
  };

  explicit MeshBuilder(int submeshes = 1);

  void SetSubmesh(int submesh);
  int submesh() const { return submesh_; }
  int submeshCount() const { return static_cast<int>(triangles_.size()); }

  // The uv, colour and bone weights that plain shape calls give their vertices.
  void SetPaint(engine::Vector2 uv, engine::Color color = engine::Color::white());
  void SetWeights(engine::BoneWeight weights) { weights_ = weights; }
  static engine::BoneWeight Bone(int bone);
  static engine::BoneWeight Bones(int a, int b, float weightOfB);
  static engine::BoneWeight Blend(const engine::BoneWeight& a, const engine::BoneWeight& b, float t);

  int AddVertex(const Vertex& vertex);
  int AddVertex(engine::Vector3 position);
  const Vertex& vertex(int index) const { return vertices_[static_cast<std::size_t>(index)]; }
  Vertex& vertex(int index) { return vertices_[static_cast<std::size_t>(index)]; }
  int vertexCount() const { return static_cast<int>(vertices_.size()); }

  // A triangle whose front face looks along `outward` (its winding is chosen to match).
  void Triangle(int a, int b, int c, engine::Vector3 outward);
  // The same with the front facing away from `inside`.
  void TriangleAway(int a, int b, int c, engine::Vector3 inside);
  void Quad(int a, int b, int c, int d, engine::Vector3 outward);
  void QuadAway(int a, int b, int c, int d, engine::Vector3 inside);

  // Closed shapes in the current paint and weights; `rotation` turns them about `centre`.
  void Box(engine::Vector3 centre, engine::Vector3 size, engine::Quaternion rotation = engine::Quaternion::identity());
  // A prism of `sides` faces between two end points (radii at each end), capped.
  void Cylinder(engine::Vector3 from, engine::Vector3 to, float radiusFrom, float radiusTo, int sides, bool caps = true);
  // A faceted ball: `rings` bands of `sides` faces.
  void Ball(engine::Vector3 centre, engine::Vector3 radii, int sides, int rings);
  // A flat panel (both faces when `twoSided`).
  void Panel(engine::Vector3 centre, engine::Vector3 right, engine::Vector3 up, bool twoSided = false);

  // Moves every vertex added since `first` by the matrix (shape offsets turn with it).
  void Transform(int first, const engine::Matrix4x4& m);

  int triangleCount() const;
  // Neighbouring faces within this many degrees of one plane share their corners.
  static constexpr float kFlatAngle = 2.0f;
  // The flat-shaded mesh; with `skinned`, the bone weights and `bindposes` go with it, and
  // with `shapes`, the blend shapes "Muscle" and "Fat".
  std::shared_ptr<engine::Mesh> Build(const std::string& name, const std::vector<engine::Matrix4x4>& bindposes = {},
                                      bool shapes = false) const;
  // A smooth mesh of the same triangles sharing their vertices (normals averaged at corners),
  // for things seen from afar, where a third of the vertices draws faster.
  std::shared_ptr<engine::Mesh> BuildShared(const std::string& name) const;
  // One sub-mesh of every triangle, corners at one place (with the same weights and shape
  // offsets) welded into one vertex: for what only casts a shadow, drawn with the fewest
  // vertices; skinned on `bindposes`, with the blend shapes.
  std::shared_ptr<engine::Mesh> BuildWelded(const std::string& name, const std::vector<engine::Matrix4x4>& bindposes) const;

 private:
  std::vector<Vertex> vertices_;
  std::vector<std::vector<int>> triangles_;
  int submesh_ = 0;
  engine::Vector2 uv_;
  engine::Color color_ = engine::Color::white();
  engine::BoneWeight weights_;
};

}  // namespace content::kit
