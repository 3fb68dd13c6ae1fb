/*
 * Collects vertices and per-submesh triangles and turns them into engine meshes. The shape methods
 * add vertices with the current paint and weights and send their faces through Triangle, which
 * settles the winding and drops those without area. Paint, weights and submesh apply only to what
 * is added later, so they are set before a shape. The build methods leave the collected data
 * unchanged: Build shades flat, BuildShared smooths over shared vertices, and BuildWelded also
 * merges equal vertices and joins all submeshes.
 */
#include "content/kit/models/MeshBuilder.h"

#include <algorithm>
#include <utility>
#include <vector>
#include <cmath>

#include "engine/math/Mathf.h"

namespace content::kit {

using engine::BoneWeight;
using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {
// Applied when a skinned mesh is built, since vertices can arrive with weights of the caller's
// own. Weights of 0.5 and 0.25 become 0.667 and 0.333; a total of zero is left as it is to avoid
// dividing by it.
BoneWeight SummingToOne(BoneWeight w) {
  float total = w.weight0 + w.weight1 + w.weight2 + w.weight3;
  if (total > 0.0f && total != 1.0f) {
    w.weight0 /= total;
    w.weight1 /= total;
    w.weight2 /= total;
    w.weight3 /= total;
  }
  return w;
}
}  // namespace

// At least one submesh exists even when zero or less is asked for, which gives SetSubmesh a valid
// range to clamp to. Until other weights are set, vertices follow bone 0 entirely.
MeshBuilder::MeshBuilder(int submeshes) : triangles_(static_cast<std::size_t>(std::max(1, submeshes))) {
  weights_ = Bone(0);
}

void MeshBuilder::SetSubmesh(int submesh) {
  submesh_ = std::clamp(submesh, 0, submeshCount() - 1);
}

void MeshBuilder::SetPaint(Vector2 uv, Color color) {
  uv_ = uv;
  color_ = color;
}

BoneWeight MeshBuilder::Bone(int bone) {
  BoneWeight w;
  w.Set(0, bone, 1.0f);
  return w;
}

// `weightOfB` is expected between 0 and 1, as it is not clamped: 0.25 leaves 0.75 to `a`, while
// 1.5 would give `a` a negative weight.
BoneWeight MeshBuilder::Bones(int a, int b, float weightOfB) {
  BoneWeight w;
  w.Set(0, a, 1.0f - weightOfB);
  w.Set(1, b, weightOfB);
  return w;
}

// Mixes two weightings by adding up the shares of each bone. With t = 0.5, bone 1 at 1.0 blended
// with bones 1 and 2 at 0.5 each gives bone 1 0.5 + 0.25 = 0.75 and bone 2 0.25.
BoneWeight MeshBuilder::Blend(const BoneWeight& a, const BoneWeight& b, float t) {
  std::vector<std::pair<int, float>> parts;
  auto add = [&](int bone, float w) {
    // Empty slots are skipped, so their bone index cannot take a place among the four.
    if (w <= 0.0f) return;
    for (auto& p : parts) {
      if (p.first == bone) {
        p.second += w;
        return;
      }
    }
    parts.emplace_back(bone, w);
  };
  for (int s = 0; s < 4; ++s) add(a.boneIndex(s), a.weight(s) * (1.0f - t));
  for (int s = 0; s < 4; ++s) add(b.boneIndex(s), b.weight(s) * t);
  // The four largest, renormalised.
  std::stable_sort(parts.begin(), parts.end(), [](const auto& x, const auto& y) { return x.second > y.second; });
  // Up to eight bones can meet here but a vertex holds four. The stable sort keeps equal shares in
  // the order they were added, so the bones of `a` win ties.
  if (parts.size() > 4) parts.resize(4);
  BoneWeight out;
  float total = 0.0f;
  for (const auto& p : parts) total += p.second;
  for (std::size_t i = 0; i < parts.size(); ++i) out.Set(static_cast<int>(i), parts[i].first, parts[i].second / total);
  // With no positive share the loop above did nothing, and the vertex follows the first bone of
  // `a` in full.
  if (parts.empty()) out.Set(0, a.boneIndex0, 1.0f);
  return out;
}

int MeshBuilder::AddVertex(const Vertex& vertex) {
  vertices_.push_back(vertex);
  return vertexCount() - 1;
}

// Takes paint and weights as they stand now; setting them later does not reach this vertex.
int MeshBuilder::AddVertex(Vector3 position) {
  Vertex v;
  v.position = position;
  v.uv = uv_;
  v.color = color_;
  v.weights = weights_;
  return AddVertex(v);
}

// The order of the corners is free, since `outward` decides the winding. For corners (0,0,0),
// (1,0,0), (0,1,0) the cross product points to +z; if `outward` points to -z, the last two are
// swapped. Only the sign of the dot product counts, so `outward` need not have unit length.
void MeshBuilder::Triangle(int a, int b, int c, Vector3 outward) {
  Vector3 pa = vertices_[static_cast<std::size_t>(a)].position, pb = vertices_[static_cast<std::size_t>(b)].position,
          pc = vertices_[static_cast<std::size_t>(c)].position;
  Vector3 face = Vector3::Cross(pb - pa, pc - pa);
  // The cross product is twice the area long. Dropping near-zero faces lets shapes collapse an
  // edge to a point, as a cylinder with one zero radius does, without leaving faces that have no
  // normal.
  if (face.sqrMagnitude() < 1e-16f) return;
  if (Vector3::Dot(face, outward) < 0.0f) std::swap(b, c);
  auto& tris = triangles_[static_cast<std::size_t>(submesh_)];
  tris.insert(tris.end(), {a, b, c});
}

// Takes the direction from `inside` to the middle of the face as outward. This holds for faces of
// a convex shape around that point; other shapes need Triangle with an explicit direction.
void MeshBuilder::TriangleAway(int a, int b, int c, Vector3 inside) {
  Vector3 centroid = (vertices_[static_cast<std::size_t>(a)].position + vertices_[static_cast<std::size_t>(b)].position +
                      vertices_[static_cast<std::size_t>(c)].position) / 3.0f;
  Triangle(a, b, c, centroid - inside);
}

// The corners must run around the edge, because the quad is split along a-c; a crossed order would
// make the halves overlap.
void MeshBuilder::Quad(int a, int b, int c, int d, Vector3 outward) {
  Triangle(a, b, c, outward);
  Triangle(a, c, d, outward);
}

void MeshBuilder::QuadAway(int a, int b, int c, int d, Vector3 inside) {
  TriangleAway(a, b, c, inside);
  TriangleAway(a, c, d, inside);
}

void MeshBuilder::Box(Vector3 centre, Vector3 size, Quaternion rotation) {
  Vector3 h = size * 0.5f;
  int first = vertexCount();
  for (int i = 0; i < 8; ++i) {
    // The bits of i choose the sign on x, y and z: corner 5 (binary 101) is at +x, -y, +z.
    Vector3 corner((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    AddVertex(centre + rotation * corner);
  }
  auto v = [&](int i) { return first + i; };
  // The last two corners are swapped against counting order so that each quad runs around its
  // edge.
  QuadAway(v(0), v(1), v(3), v(2), centre);  // -z
  QuadAway(v(4), v(5), v(7), v(6), centre);  // +z
  QuadAway(v(0), v(1), v(5), v(4), centre);  // -y
  QuadAway(v(2), v(3), v(7), v(6), centre);  // +y
  QuadAway(v(0), v(2), v(6), v(4), centre);  // -x
  QuadAway(v(1), v(3), v(7), v(5), centre);  // +x
}

void MeshBuilder::Cylinder(Vector3 from, Vector3 to, float radiusFrom, float radiusTo, int sides, bool caps) {
  Vector3 axis = to - from;
  float length = axis.magnitude();
  // Ends that coincide give no direction, so nothing is added.
  if (length < 1e-6f) return;
  Vector3 dir = axis / length;
  // The helper axis must not be parallel to the cylinder, or the cross product below would vanish;
  // steep cylinders therefore use x instead of y.
  Vector3 ref = std::fabs(dir.y) < 0.9f ? Vector3::up() : Vector3::right();
  Vector3 side = Vector3::Cross(ref, dir).normalized();
  Vector3 front = Vector3::Cross(dir, side).normalized();
  int first = vertexCount();
  for (int r = 0; r < 2; ++r) {
    Vector3 c = r == 0 ? from : to;
    float radius = r == 0 ? radiusFrom : radiusTo;
    for (int s = 0; s < sides; ++s) {
      // The half step puts flat sides, not edges, towards the `side` and `front` axes when there
      // are four sides: corners at 45, 135, 225 and 315 degrees. The radius reaches to the
      // corners.
      float a = 2.0f * engine::Mathf::PI * (static_cast<float>(s) + 0.5f) / static_cast<float>(sides);
      AddVertex(c + side * (radius * std::cos(a)) + front * (radius * std::sin(a)));
    }
  }
  for (int s = 0; s < sides; ++s) {
    int a = first + s, b = first + (s + 1) % sides;
    int c = b + sides, d = a + sides;
    // Two opposite corners minus both ends of the axis give twice the offset of the quad's middle
    // from the axis, which points outward even if one radius is zero.
    Vector3 out = vertices_[static_cast<std::size_t>(a)].position + vertices_[static_cast<std::size_t>(c)].position - from - to;
    Quad(a, b, c, d, out);
  }
  if (caps) {
    for (int r = 0; r < 2; ++r) {
      float radius = r == 0 ? radiusFrom : radiusTo;
      if (radius <= 0.0f) continue;
      int base = first + r * sides;
      Vector3 out = r == 0 ? -dir : dir;
      // A fan from the ring's first vertex: six sides make four triangles.
      for (int s = 1; s + 1 < sides; ++s) Triangle(base, base + s, base + s + 1, out);
    }
  }
}

// Two poles with rings - 1 rings between them, so 6 sides and 4 rings give 2 + 3 * 6 = 20
// vertices. `rings` must be at least 2, because the bottom fan reads the last ring made.
void MeshBuilder::Ball(Vector3 centre, Vector3 radii, int sides, int rings) {
  int top = AddVertex(centre + Vector3(0, radii.y, 0));
  int bottom = AddVertex(centre - Vector3(0, radii.y, 0));
  std::vector<int> prev;
  for (int r = 1; r < rings; ++r) {
    float phi = engine::Mathf::PI * static_cast<float>(r) / static_cast<float>(rings);
    std::vector<int> ring;
    for (int s = 0; s < sides; ++s) {
      // Odd rings are turned by half a step, which staggers the vertices of neighbouring rings.
      float a = 2.0f * engine::Mathf::PI * (static_cast<float>(s) + 0.5f * static_cast<float>(r % 2)) / static_cast<float>(sides);
      ring.push_back(AddVertex(centre + Vector3(radii.x * std::sin(phi) * std::cos(a), radii.y * std::cos(phi),
                                                radii.z * std::sin(phi) * std::sin(a))));
    }
    for (int s = 0; s < sides; ++s) {
      int n = (s + 1) % sides;
      // The first ring has no ring above it and closes onto the top pole instead.
      if (prev.empty()) {
        TriangleAway(top, ring[static_cast<std::size_t>(s)], ring[static_cast<std::size_t>(n)], centre);
      } else {
        QuadAway(prev[static_cast<std::size_t>(s)], prev[static_cast<std::size_t>(n)], ring[static_cast<std::size_t>(n)],
                 ring[static_cast<std::size_t>(s)], centre);
      }
    }
    prev = std::move(ring);
  }
  for (int s = 0; s < sides; ++s) {
    TriangleAway(bottom, prev[static_cast<std::size_t>(s)], prev[static_cast<std::size_t>((s + 1) % sides)], centre);
  }
}

// `right` and `up` are half extents: a `right` of length 0.5 makes a panel 1 wide. The corners get
// the full 0 to 1 texture range in place of the current uv, but keep the current colour and
// weights.
void MeshBuilder::Panel(Vector3 centre, Vector3 right, Vector3 up, bool twoSided) {
  Vector3 normal = Vector3::Cross(right, up);
  int a = AddVertex(centre - right - up), b = AddVertex(centre + right - up), c = AddVertex(centre + right + up),
      d = AddVertex(centre - right + up);
  vertex(a).uv = {0, 0};
  vertex(b).uv = {1, 0};
  vertex(c).uv = {1, 1};
  vertex(d).uv = {0, 1};
  Quad(a, b, c, d, normal);
  // The back uses the same four vertices with reversed winding; Build splits them, as the two
  // normals are opposite.
  if (twoSided) Quad(a, b, c, d, -normal);
}

// Moves the vertices from `first` on, so a caller can note vertexCount() before adding a shape and
// then place just that shape. Triangles keep their winding, so `m` must not mirror.
void MeshBuilder::Transform(int first, const engine::Matrix4x4& m) {
  for (int i = first; i < vertexCount(); ++i) {
    Vertex& v = vertices_[static_cast<std::size_t>(i)];
    v.position = m.MultiplyPoint3x4(v.position);
    // The muscle and fat values are offsets from the position, so they are turned and scaled but
    // not shifted.
    v.muscle = m.MultiplyVector(v.muscle);
    v.fat = m.MultiplyVector(v.fat);
  }
}

int MeshBuilder::triangleCount() const {
  std::size_t n = 0;
  for (const auto& t : triangles_) n += t.size() / 3;
  return static_cast<int>(n);
}

// Writes a vertex once for each distinct plane that meets there, giving every copy its face's
// normal. The eight corners of a Box each touch three perpendicular faces and so become 24
// vertices.
std::shared_ptr<engine::Mesh> MeshBuilder::Build(const std::string& name, const std::vector<engine::Matrix4x4>& bindposes,
                                                 bool shapes) const {
  auto mesh = std::make_shared<engine::Mesh>(name);
  std::vector<Vector3> pos, nor, dMuscle, dFat, nMuscle, nFat;
  std::vector<Vector2> uv;
  std::vector<Color> col;
  std::vector<BoneWeight> weights;
  std::vector<std::vector<int>> subs(triangles_.size());
  auto face = [](Vector3 a, Vector3 b, Vector3 c) { return Vector3::Cross(b - a, c - a).normalized(); };
  // Corners of one added vertex already written, with their face normals: a neighbouring
  // triangle in (nearly) the same plane, as the two halves of a quad, shares them, so the
  // shading stays flat while fewer vertices are skinned and drawn.
  struct Written {
    int index;
    Vector3 n, nm, nf;
  };
  // Indexed by added vertex and kept across submeshes: corners are shared only if they came from
  // the same added vertex, even when others lie at the same position.
  std::vector<std::vector<Written>> written(vertices_.size());
  // Two unit normals lie within the angle when their dot product is at least its cosine.
  const float kSamePlane = std::cos(engine::Mathf::Deg2Rad * kFlatAngle);
  for (std::size_t s = 0; s < triangles_.size(); ++s) {
    const auto& tris = triangles_[s];
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
      const Vertex* v[3] = {&vertices_[static_cast<std::size_t>(tris[t])], &vertices_[static_cast<std::size_t>(tris[t + 1])],
                            &vertices_[static_cast<std::size_t>(tris[t + 2])]};
      Vector3 n = face(v[0]->position, v[1]->position, v[2]->position);
      // The face is also measured with the full muscle and fat offsets. Two triangles flat at rest
      // may fold apart when a shape is applied, and one shared normal would then be wrong for
      // them.
      Vector3 nm = face(v[0]->position + v[0]->muscle, v[1]->position + v[1]->muscle, v[2]->position + v[2]->muscle);
      Vector3 nf = face(v[0]->position + v[0]->fat, v[1]->position + v[1]->fat, v[2]->position + v[2]->fat);
      for (int k = 0; k < 3; ++k) {
        const Vertex* x = v[k];
        auto& seen = written[static_cast<std::size_t>(tris[t + static_cast<std::size_t>(k)])];
        auto same = std::find_if(seen.begin(), seen.end(), [&](const Written& w) {
          return Vector3::Dot(w.n, n) >= kSamePlane && Vector3::Dot(w.nm, nm) >= kSamePlane && Vector3::Dot(w.nf, nf) >= kSamePlane;
        });
        if (same != seen.end()) {
          subs[s].push_back(same->index);
          continue;
        }
        // The size before the push is the index of the new vertex. The arrays below each gain one
        // entry here and must stay the same length.
        seen.push_back({static_cast<int>(pos.size()), n, nm, nf});
        subs[s].push_back(static_cast<int>(pos.size()));
        pos.push_back(x->position);
        nor.push_back(n);
        uv.push_back(x->uv);
        col.push_back(x->color);
        weights.push_back(SummingToOne(x->weights));
        dMuscle.push_back(x->muscle);
        dFat.push_back(x->fat);
        // Blend shapes store differences, so this is the shaped normal minus the rest normal. A
        // face that collapses under the shape has no normal and keeps the one at rest.
        nMuscle.push_back(nm.sqrMagnitude() > 0.0f ? nm - n : Vector3::zero());
        nFat.push_back(nf.sqrMagnitude() > 0.0f ? nf - n : Vector3::zero());
      }
    }
  }
  mesh->SetVertices(std::move(pos));
  mesh->SetNormals(std::move(nor));
  mesh->SetUVs(std::move(uv));
  mesh->SetColors(std::move(col));
  mesh->SetSubMeshCount(static_cast<int>(subs.size()));
  for (std::size_t s = 0; s < subs.size(); ++s) mesh->SetTriangles(std::move(subs[s]), static_cast<int>(s));
  // Without bind poses the mesh is rigid and the weights are left out.
  if (!bindposes.empty()) {
    mesh->SetBoneWeights(std::move(weights));
    mesh->SetBindposes(bindposes);
  }
  if (shapes) {
    mesh->AddBlendShapeFrame("Muscle", 100.0f, std::move(dMuscle), std::move(nMuscle));
    mesh->AddBlendShapeFrame("Fat", 100.0f, std::move(dFat), std::move(nFat));
  }
  return mesh;
}

// Writes each used vertex once, with a normal averaged over its faces, for smooth shading. Weights
// and body shapes are not carried over, and vertices that no triangle uses are left out.
std::shared_ptr<engine::Mesh> MeshBuilder::BuildShared(const std::string& name) const {
  auto mesh = std::make_shared<engine::Mesh>(name);
  std::vector<int> remap(vertices_.size(), -1);
  std::vector<Vector3> pos, nor;
  std::vector<Vector2> uv;
  std::vector<Color> col;
  std::vector<std::vector<int>> subs(triangles_.size());
  for (std::size_t s = 0; s < triangles_.size(); ++s) {
    const auto& tris = triangles_[s];
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
      Vector3 face = Vector3::Cross(vertices_[static_cast<std::size_t>(tris[t + 1])].position - vertices_[static_cast<std::size_t>(tris[t])].position,
                                    vertices_[static_cast<std::size_t>(tris[t + 2])].position - vertices_[static_cast<std::size_t>(tris[t])].position);
      for (int k = 0; k < 3; ++k) {
        int v = tris[t + static_cast<std::size_t>(k)];
        int& out = remap[static_cast<std::size_t>(v)];
        if (out < 0) {
          out = static_cast<int>(pos.size());
          pos.push_back(vertices_[static_cast<std::size_t>(v)].position);
          nor.push_back(Vector3::zero());
          uv.push_back(vertices_[static_cast<std::size_t>(v)].uv);
          col.push_back(vertices_[static_cast<std::size_t>(v)].color);
        }
        // The face vector is not normalised, so its length weighs the average by area: a face
        // twice as large pulls twice as hard.
        nor[static_cast<std::size_t>(out)] += face;
        subs[s].push_back(out);
      }
    }
  }
  for (auto& n : nor) n = n.normalized();
  mesh->SetVertices(std::move(pos));
  mesh->SetNormals(std::move(nor));
  mesh->SetUVs(std::move(uv));
  mesh->SetColors(std::move(col));
  mesh->SetSubMeshCount(static_cast<int>(subs.size()));
  for (std::size_t s = 0; s < subs.size(); ++s) mesh->SetTriangles(std::move(subs[s]), static_cast<int>(s));
  return mesh;
}

// Welds vertices that would move alike: equal within 0.00001 in position and shape offsets, with
// the same first two bones and weights. Colour and uv are not compared, so the first vertex met
// passes on its own.
std::shared_ptr<engine::Mesh> MeshBuilder::BuildWelded(const std::string& name, const std::vector<engine::Matrix4x4>& bindposes) const {
  auto same = [](const Vertex& a, const Vertex& b) {
    auto near = [](Vector3 x, Vector3 y) { return (x - y).sqrMagnitude() < 1e-10f; };
    const BoneWeight &u = a.weights, &w = b.weights;
    return near(a.position, b.position) && near(a.muscle, b.muscle) && near(a.fat, b.fat) && u.boneIndex0 == w.boneIndex0 &&
           u.boneIndex1 == w.boneIndex1 && std::abs(u.weight0 - w.weight0) < 1e-5f && std::abs(u.weight1 - w.weight1) < 1e-5f;
  };
  std::vector<int> kept, remap(vertices_.size(), -1), tris;
  std::vector<Vector3> nor;
  for (const auto& sub : triangles_) {
    for (std::size_t t = 0; t + 2 < sub.size(); t += 3) {
      const Vector3& a = vertices_[static_cast<std::size_t>(sub[t])].position;
      Vector3 face = Vector3::Cross(vertices_[static_cast<std::size_t>(sub[t + 1])].position - a,
                                    vertices_[static_cast<std::size_t>(sub[t + 2])].position - a);
      for (std::size_t k = 0; k < 3; ++k) {
        auto v = static_cast<std::size_t>(sub[t + k]);
        int& out = remap[v];
        if (out < 0) {
          auto it = std::find_if(kept.begin(), kept.end(), [&](int i) { return same(vertices_[static_cast<std::size_t>(i)], vertices_[v]); });
          // Without a match `it` is the end, and the distance equals the size of `kept`, which is
          // the place the push below fills: with five kept, the new one gets index 5.
          out = static_cast<int>(it - kept.begin());
          if (it == kept.end()) {
            kept.push_back(static_cast<int>(v));
            nor.push_back(Vector3::zero());
          }
        }
        nor[static_cast<std::size_t>(out)] += face;
        tris.push_back(out);
      }
    }
  }
  auto mesh = std::make_shared<engine::Mesh>(name);
  std::vector<Vector3> pos, dMuscle, dFat;
  std::vector<Vector2> uv;
  std::vector<Color> col;
  std::vector<BoneWeight> weights;
  for (int i : kept) {
    const Vertex& v = vertices_[static_cast<std::size_t>(i)];
    pos.push_back(v.position);
    uv.push_back(v.uv);
    col.push_back(v.color);
    weights.push_back(SummingToOne(v.weights));
    dMuscle.push_back(v.muscle);
    dFat.push_back(v.fat);
  }
  for (auto& n : nor) n = n.normalized();
  // The shapes move positions only and leave the normals as they are. It is sized here because
  // `pos` is moved away in the next step.
  std::vector<Vector3> noNormals(pos.size(), Vector3::zero());
  mesh->SetVertices(std::move(pos));
  mesh->SetNormals(std::move(nor));
  mesh->SetUVs(std::move(uv));
  mesh->SetColors(std::move(col));
  mesh->SetSubMeshCount(1);
  mesh->SetTriangles(std::move(tris), 0);
  // Weights and bind poses are always set, so this mesh is meant for a skeleton, and the caller
  // must pass its bind poses.
  mesh->SetBoneWeights(std::move(weights));
  mesh->SetBindposes(bindposes);
  // The zero normals are copied for the first shape and moved only into the second, which is their
  // last use.
  mesh->AddBlendShapeFrame("Muscle", 100.0f, std::move(dMuscle), noNormals);
  mesh->AddBlendShapeFrame("Fat", 100.0f, std::move(dFat), std::move(noNormals));
  return mesh;
}

}  // namespace content::kit
