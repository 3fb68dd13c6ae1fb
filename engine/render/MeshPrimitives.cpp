/*
 * Builds the primitive meshes around the origin by collecting vertices and triangles in a Builder,
 * which Make then turns into a Mesh. Round shapes come from a profile of (radius, y) points that
 * Revolve turns about the y axis, with Disc closing the cylinder's ends. Flat shapes add their
 * corners directly. All triangles pass through Tri, which settles their winding from the vertex
 * normals, so normals must be right before triangles are added.
 */
#include <cmath>

#include "engine/render/Mesh.h"

namespace engine {

namespace {
struct Builder {
  std::vector<Vector3> v, n;
  std::vector<Vector2> uv;
  std::vector<int> tris;

  int Add(Vector3 p, Vector3 normal, Vector2 t) {
    v.push_back(p);
    n.push_back(normal);
    uv.push_back(t);
    return static_cast<int>(v.size()) - 1;
  }
  // Adds the triangle wound so that its front (clockwise) face looks along the vertex normals;
  // degenerate triangles are dropped.
  void Tri(int a, int b, int c) {
    // Swapping two corners reverses the face, so callers may list corners in either direction.
    // Triangles with almost no area, such as those where a sphere's ring shrinks to its pole, have
    // no usable direction and are skipped.
    Vector3 face = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
    if (face.sqrMagnitude() < 1e-14f) return;
    if (Vector3::Dot(face, n[a] + n[b] + n[c]) < 0.0f) std::swap(b, c);
    tris.insert(tris.end(), {a, b, c});
  }
  // The corners must follow the outline, since the split runs along the diagonal from a to c.
  void Quad(int a, int b, int c, int d) {
    Tri(a, b, c);
    Tri(a, c, d);
  }
  // A surface of revolution about y from a profile of (radius, y) points with normals (nr, ny).
  void Revolve(const std::vector<Vector2>& profile, const std::vector<Vector2>& profileNormals, int segments) {
    int base = static_cast<int>(v.size());
    int rings = static_cast<int>(profile.size());
    for (int r = 0; r < rings; ++r) {
      float vCoord = rings > 1 ? static_cast<float>(r) / (rings - 1) : 0.0f;
      // The first and last columns share positions but not texture coordinates: u is 1 at one and
      // 0 at the other, so the texture closes at the seam without running backwards.
      for (int s = 0; s <= segments; ++s) {
        float a = 2.0f * Mathf::PI * s / segments;
        float ca = std::cos(a), sa = std::sin(a);
        Vector3 p(profile[r].x * ca, profile[r].y, profile[r].x * sa);
        Vector3 nn(profileNormals[r].x * ca, profileNormals[r].y, profileNormals[r].x * sa);
        Add(p, nn.normalized(), {1.0f - static_cast<float>(s) / segments, vCoord});
      }
    }
    int stride = segments + 1;
    for (int r = 0; r + 1 < rings; ++r) {
      for (int s = 0; s < segments; ++s) {
        // Each ring holds segments + 1 vertices. With base 0 and 24 segments, r = 1 and s = 2 give
        // a = 27 and the quad 27, 28, 53, 52.
        int a = base + r * stride + s;
        Quad(a, a + 1, a + stride + 1, a + stride);
      }
    }
  }
  void Disc(float y, float radius, Vector3 normal, int segments) {
    int centre = Add({0, y, 0}, normal, {0.5f, 0.5f});
    int first = static_cast<int>(v.size());
    // The rim's first point is repeated at the end, so the last triangle needs no wrap-around
    // index.
    for (int s = 0; s <= segments; ++s) {
      float a = 2.0f * Mathf::PI * s / segments;
      Add({radius * std::cos(a), y, radius * std::sin(a)}, normal, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (int s = 0; s < segments; ++s) Tri(centre, first + s, first + s + 1);
  }
  std::shared_ptr<Mesh> Make(std::string name) {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    // Vertices must be set before triangles, because SetTriangles rejects indexes beyond the
    // vertex count. The streams are moved out, so a Builder makes one mesh.
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    mesh->SetUVs(std::move(uv));
    mesh->SetTriangles(std::move(tris));
    return mesh;
  }
};

// Appends steps + 1 points, both ends included, so several arcs can form one profile. Angle -90 is
// the bottom, 0 the widest point and 90 the top; each normal points away from the arc's centre.
void ArcProfile(std::vector<Vector2>& p, std::vector<Vector2>& pn, float centreY, float radius, float fromDeg,
                float toDeg, int steps) {
  for (int i = 0; i <= steps; ++i) {
    float a = (fromDeg + (toDeg - fromDeg) * i / steps) * Mathf::Deg2Rad;
    Vector2 dir(std::cos(a), std::sin(a));
    p.push_back({radius * dir.x, centreY + radius * dir.y});
    pn.push_back(dir);
  }
}
}  // namespace

std::shared_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveType type) {
  Builder b;
  switch (type) {
    case PrimitiveType::Cube: {
      const Vector3 axes[6] = {Vector3::right(), Vector3::left(), Vector3::up(), Vector3::down(), Vector3::forward(), Vector3::back()};
      for (const Vector3& nrm : axes) {
        // u must not be parallel to the normal, so the top and bottom faces use right instead of
        // up. Each face has four vertices of its own, 24 in all, which keeps the edges sharp.
        Vector3 u = std::fabs(nrm.y) > 0.5f ? Vector3::right() : Vector3::up();
        Vector3 w = Vector3::Cross(u, nrm);
        Vector3 c = nrm * 0.5f;
        int i0 = b.Add(c - u * 0.5f - w * 0.5f, nrm, {0, 0});
        int i1 = b.Add(c - u * 0.5f + w * 0.5f, nrm, {1, 0});
        int i2 = b.Add(c + u * 0.5f + w * 0.5f, nrm, {1, 1});
        int i3 = b.Add(c + u * 0.5f - w * 0.5f, nrm, {0, 1});
        b.Quad(i0, i1, i2, i3);
      }
      return b.Make("Cube");
    }
    case PrimitiveType::Sphere: {
      std::vector<Vector2> p, pn;
      ArcProfile(p, pn, 0.0f, 0.5f, -90.0f, 90.0f, 16);
      b.Revolve(p, pn, 24);
      return b.Make("Sphere");
    }
    case PrimitiveType::Capsule: {
      std::vector<Vector2> p, pn;
      ArcProfile(p, pn, -0.5f, 0.5f, -90.0f, 0.0f, 8);
      // The first arc ends at y = -0.5 and this one starts at 0.5, both at radius 0.5, so the band
      // Revolve puts between them is the straight side. The whole capsule spans y from -1 to 1.
      ArcProfile(p, pn, 0.5f, 0.5f, 0.0f, 90.0f, 8);
      b.Revolve(p, pn, 24);
      return b.Make("Capsule");
    }
    case PrimitiveType::Cylinder: {
      b.Revolve({{0.5f, -1.0f}, {0.5f, 1.0f}}, {{1, 0}, {1, 0}}, 24);
      b.Disc(1.0f, 0.5f, Vector3::up(), 24);
      b.Disc(-1.0f, 0.5f, Vector3::down(), 24);
      return b.Make("Cylinder");
    }
    case PrimitiveType::Plane: {
      const int cells = 10;
      for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
          b.Add({5.0f - x, 0.0f, 5.0f - z}, Vector3::up(),
                {1.0f - static_cast<float>(x) / cells, 1.0f - static_cast<float>(z) / cells});
        }
      }
      for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
          // A row has 11 vertices, so the cell at z = 1, x = 2 starts at 13 and uses 13, 14, 25
          // and 24.
          int a = z * (cells + 1) + x;
          b.Quad(a, a + 1, a + cells + 2, a + cells + 1);
        }
      }
      return b.Make("Plane");
    }
    case PrimitiveType::Quad: {
      int i0 = b.Add({-0.5f, -0.5f, 0}, Vector3::back(), {0, 0});
      int i1 = b.Add({0.5f, -0.5f, 0}, Vector3::back(), {1, 0});
      int i2 = b.Add({0.5f, 0.5f, 0}, Vector3::back(), {1, 1});
      int i3 = b.Add({-0.5f, 0.5f, 0}, Vector3::back(), {0, 1});
      b.Quad(i0, i1, i2, i3);
      return b.Make("Quad");
    }
  }
  return std::make_shared<Mesh>();
}

}  // namespace engine
