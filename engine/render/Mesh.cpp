/*
 * Holds vertex streams, triangle lists, blend shapes and skinning data, and ends successful edits
 * of them with Touch, which gives the mesh a fresh version. Triangle indexes are checked against
 * the vertices held at that moment, so vertices go in first, then triangles, then
 * RecalculateNormals if normals are to be derived. Blend shape offsets are likewise matched to the
 * current vertex count. ApplyBlendShapes leaves the mesh as it is and writes the deformed
 * positions and normals to the caller's vectors.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

// The mesh starts with one empty sub-mesh, and no method here lets the count fall below one.
Mesh::Mesh(std::string name) : Asset(std::move(name)), submeshes_(1) { Touch(); }

Mesh::Mesh(const Mesh& other)
    : Asset(other),
      vertices_(other.vertices_),
      normals_(other.normals_),
      uv_(other.uv_),
      colors_(other.colors_),
      submeshes_(other.submeshes_),
      blendShapes_(other.blendShapes_),
      boneWeights_(other.boneWeights_),
      bindposes_(other.bindposes_),
      bounds_(other.bounds_) {
  // The copy takes a version of its own, so a cache keyed by version keeps it apart from the
  // source even while their contents are equal.
  Touch();
}

void Mesh::Touch() { version_ = NextContentVersion(); }

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  RecalculateBounds();
  Touch();
}
void Mesh::SetNormals(std::vector<Vector3> normals) {
  normals_ = std::move(normals);
  Touch();
}
void Mesh::SetUVs(std::vector<Vector2> uv) {
  uv_ = std::move(uv);
  Touch();
}
void Mesh::SetColors(std::vector<Color> colors) {
  colors_ = std::move(colors);
  Touch();
}

void Mesh::SetBoneWeights(std::vector<BoneWeight> weights) {
  boneWeights_ = std::move(weights);
  Touch();
}
void Mesh::SetBindposes(std::vector<Matrix4x4> bindposes) {
  bindposes_ = std::move(bindposes);
  Touch();
}

// Sub-meshes that remain keep their triangles, added ones start empty, and shrinking drops the
// last ones. A count of 0 or less becomes 1.
void Mesh::SetSubMeshCount(int count) {
  submeshes_.resize(static_cast<std::size_t>(count < 1 ? 1 : count));
  Touch();
}

std::vector<int> Mesh::triangles() const {
  std::vector<int> all;
  for (auto& s : submeshes_) all.insert(all.end(), s.begin(), s.end());
  return all;
}

void Mesh::SetTriangles(std::vector<int> triangles) {
  submeshes_.assign(1, {});
  SetTriangles(std::move(triangles), 0);
}

bool Mesh::SetTriangles(std::vector<int> triangles, int submesh) {
  if (submesh < 0 || submesh >= subMeshCount()) {
    Log::Error("Mesh.SetTriangles: sub-mesh index " + std::to_string(submesh) + " out of range");
    return false;
  }
  if (triangles.size() % 3 != 0) {
    Log::Error("Mesh.SetTriangles: the index count is not a multiple of 3");
    return false;
  }
  // The whole list is checked before it is stored, so a rejected list leaves the sub-mesh as it
  // was. With 4 vertices the valid indexes are 0 to 3.
  for (int i : triangles) {
    if (i < 0 || i >= vertexCount()) {
      Log::Error("Mesh.SetTriangles: index " + std::to_string(i) + " is out of the vertex range");
      return false;
    }
  }
  submeshes_[submesh] = std::move(triangles);
  Touch();
  return true;
}

const std::vector<int>& Mesh::GetTriangles(int submesh) const {
  // A static empty list keeps the returned reference valid when the index is out of range.
  static const std::vector<int> none;
  if (submesh < 0 || submesh >= subMeshCount()) return none;
  return submeshes_[submesh];
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  // Starting from the first vertex rather than from zero keeps the origin out of the box when no
  // vertex lies there.
  Vector3 mn = vertices_[0], mx = vertices_[0];
  for (const Vector3& v : vertices_) {
    mn = Vector3::Min(mn, v);
    mx = Vector3::Max(mx, v);
  }
  bounds_.SetMinMax(mn, mx);
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> n(vertices_.size());
  for (auto& s : submeshes_) {
    for (std::size_t t = 0; t + 2 < s.size(); t += 3) {
      Vector3 a = vertices_[s[t]], b = vertices_[s[t + 1]], c = vertices_[s[t + 2]];
      // The cross product is left unnormalised: its length is twice the triangle's area, so larger
      // faces weigh more in the normal of a shared vertex.
      Vector3 face = Vector3::Cross(b - a, c - a);  // outward for clockwise front faces
      n[s[t]] += face;
      n[s[t + 1]] += face;
      n[s[t + 2]] += face;
    }
  }
  for (auto& v : n) v = v.normalized();
  normals_ = std::move(n);
  Touch();
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  uv_.clear();
  colors_.clear();
  submeshes_.assign(1, {});
  blendShapes_.clear();
  boneWeights_.clear();
  bindposes_.clear();
  bounds_ = Bounds();
  Touch();
}

std::string Mesh::GetBlendShapeName(int shapeIndex) const {
  if (shapeIndex < 0 || shapeIndex >= blendShapeCount()) return "";
  return blendShapes_[shapeIndex].name;
}

int Mesh::GetBlendShapeIndex(std::string_view name) const {
  for (int i = 0; i < blendShapeCount(); ++i) {
    if (blendShapes_[i].name == name) return i;
  }
  return -1;
}

int Mesh::GetBlendShapeFrameCount(int shapeIndex) const {
  if (shapeIndex < 0 || shapeIndex >= blendShapeCount()) return 0;
  return static_cast<int>(blendShapes_[shapeIndex].frames.size());
}

float Mesh::GetBlendShapeFrameWeight(int shapeIndex, int frameIndex) const {
  // The frame count is 0 for an unknown shape, so this one test covers both indexes.
  if (frameIndex < 0 || frameIndex >= GetBlendShapeFrameCount(shapeIndex)) return 0.0f;
  return blendShapes_[shapeIndex].frames[frameIndex].weight;
}

bool Mesh::AddBlendShapeFrame(std::string name, float frameWeight, std::vector<Vector3> deltaVertices,
                              std::vector<Vector3> deltaNormals) {
  if (deltaVertices.size() != vertices_.size() || (!deltaNormals.empty() && deltaNormals.size() != vertices_.size())) {
    Log::Error("Mesh.AddBlendShapeFrame: the offsets of '" + name + "' do not match the vertex count");
    return false;
  }
  int index = GetBlendShapeIndex(name);
  if (index < 0) {
    blendShapes_.push_back({std::move(name), {}});
    index = blendShapeCount() - 1;
  }
  auto& frames = blendShapes_[index].frames;
  // Strictly rising weights keep the divisor in ApplyBlendShapes above zero. A shape added just
  // above has no frames yet, so it cannot fail here and be left empty.
  if (!frames.empty() && frameWeight <= frames.back().weight) {
    Log::Error("Mesh.AddBlendShapeFrame: frame weights of a shape must rise");
    return false;
  }
  frames.push_back({frameWeight, std::move(deltaVertices), std::move(deltaNormals)});
  Touch();
  return true;
}

void Mesh::ClearBlendShapes() {
  blendShapes_.clear();
  Touch();
}

void Mesh::ApplyBlendShapes(const std::vector<float>& weights, std::vector<Vector3>& outVertices,
                            std::vector<Vector3>& outNormals) const {
  outVertices = vertices_;
  outNormals = normals_;
  // Normals are blended only when there is one per vertex; otherwise they are passed on unchanged.
  bool hasNormals = outNormals.size() == outVertices.size();
  auto add = [&](const BlendFrame& f, float k) {
    if (k == 0.0f) return;
    for (std::size_t i = 0; i < outVertices.size(); ++i) outVertices[i] += f.deltaVertices[i] * k;
    if (hasNormals && !f.deltaNormals.empty()) {
      for (std::size_t i = 0; i < outNormals.size(); ++i) outNormals[i] += f.deltaNormals[i] * k;
    }
  };
  bool touchedNormals = false;
  for (int s = 0; s < blendShapeCount() && s < static_cast<int>(weights.size()); ++s) {
    float w = weights[s];
    const auto& frames = blendShapes_[s].frames;
    if (w == 0.0f || frames.empty()) continue;
    if (!frames[0].deltaNormals.empty()) touchedNormals = true;
    if (frames.size() == 1 || w <= frames[0].weight) {
      // A lone frame, or a weight up to the first frame's, scales that frame: with a frame at 100,
      // weight 25 adds a quarter of its offsets. A frame at weight 0 adds nothing, which avoids
      // the division.
      add(frames[0], frames[0].weight != 0.0f ? w / frames[0].weight : 0.0f);
      continue;
    }
    // Finds the pair of frames around w. With frames at 30, 60 and 100 and w = 80, hi ends at 2
    // and t is (80 - 60) / 40 = 0.5, half of each frame. Past the last frame t exceeds 1, so the
    // last pair is extrapolated.
    std::size_t hi = 1;
    while (hi + 1 < frames.size() && w > frames[hi].weight) ++hi;
    const BlendFrame& a = frames[hi - 1];
    const BlendFrame& b = frames[hi];
    float t = (w - a.weight) / (b.weight - a.weight);
    add(a, 1.0f - t);
    add(b, t);
  }
  if (hasNormals && touchedNormals) {
    for (auto& n : outNormals) n = n.normalized();
  }
}

}  // namespace engine
