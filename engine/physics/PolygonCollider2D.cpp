/*
 * Turns paths of corners into Box2D polygon fixtures. The setters store paths and then call
 * ShapeChanged(); AddShapes() walks the stored paths through AddPath(), which applies offset and
 * scale, makes the winding counter-clockwise, and adds either one convex polygon or the triangles
 * from ear clipping. Convex(), Inside() and Triangulate() rely on that winding, so it has to be
 * settled before they run. Each path is filled on its own, so a path inside another cuts no hole.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Shoelace sum: positive for counter-clockwise corners, negative for clockwise ones. The default
// square adds 0.5 per edge, 2 in all, which gives an area of 1.
float SignedArea(const std::vector<Vector2>& p) {
  float a = 0.0f;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vector2& u = p[i];
    const Vector2& v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a * 0.5f;
}

bool Convex(const std::vector<Vector2>& p) {
  for (std::size_t i = 0; i < p.size(); ++i) {
    // Three corners in line give zero and still pass; a single right turn fails the polygon.
    if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0.0f) return false;
  }
  return true;
}

bool Inside(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Ear clipping of a counter-clockwise simple polygon into triangles.
std::vector<std::array<Vector2, 3>> Triangulate(std::vector<Vector2> p) {
  std::vector<std::array<Vector2, 3>> out;
  std::size_t guard = p.size() * p.size();
  while (p.size() > 3 && guard-- > 0) {
    bool clipped = false;
    for (std::size_t i = 0; i < p.size(); ++i) {
      Vector2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
      // A reflex or straight corner cannot be an ear.
      if (Cross(a, b, c) <= 0.0f) continue;
      bool empty = true;
      for (std::size_t k = 0; k < p.size() && empty; ++k) {
        const Vector2& q = p[k];
        // Compared by value: Inside() counts the border, so a repeat of an ear's own corner would
        // otherwise block it.
        if (q == a || q == b || q == c) continue;
        empty = !Inside(q, a, b, c);
      }
      if (!empty) continue;
      out.push_back({a, b, c});
      p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // not a simple polygon: keep what was cut
  }
  if (p.size() == 3) out.push_back({p[0], p[1], p[2]});
  return out;
}

// Box2D refuses polygons thinner than its welding distance.
bool Solid(const b2Vec2* v, int n) {
  float area = 0.0f;
  for (int i = 0; i < n; ++i) area += b2Cross(v[i], v[(i + 1) % n]);
  if (std::fabs(area) * 0.5f < 1e-4f) return false;
  for (int i = 0; i < n; ++i) {
    // Both sides are squared, so an edge shorter than twice b2_linearSlop rejects the piece.
    if (b2DistanceSquared(v[i], v[(i + 1) % n]) < 4.0f * b2_linearSlop * b2_linearSlop) return false;
  }
  return true;
}

}  // namespace

PolygonCollider2D::PolygonCollider2D() : paths_{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}} {}
PolygonCollider2D::PolygonCollider2D(const PolygonCollider2D& other) = default;
PolygonCollider2D::~PolygonCollider2D() = default;

const std::vector<Vector2>& PolygonCollider2D::points() const {
  // Static, so the returned reference stays valid after the call.
  static const std::vector<Vector2> kNone;
  return paths_.empty() ? kNone : paths_.front();
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
  paths_.assign(1, std::move(points));
  ShapeChanged();
}

void PolygonCollider2D::SetPathCount(int count) {
  paths_.resize(static_cast<std::size_t>(std::max(0, count)));
  ShapeChanged();
}

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
  if (index < 0 || index >= pathCount()) return {};
  return paths_[static_cast<std::size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
  if (index < 0 || index >= pathCount()) return;
  paths_[static_cast<std::size_t>(index)] = std::move(points);
  ShapeChanged();
}

void PolygonCollider2D::AddShapes(b2Body& body, const b2Transform& frame, Vector2 scale) {
  for (const auto& path : paths_) AddPath(body, frame, scale, path);
}

void PolygonCollider2D::AddPath(b2Body& body, const b2Transform& frame, Vector2 scale,
                                const std::vector<Vector2>& path) {
  if (path.size() < 3) return;
  std::vector<Vector2> p;
  p.reserve(path.size());
  // The offset is added before scaling, so it scales with the corners.
  for (const Vector2& v : path) p.push_back(Vector2::Scale(v + offset(), scale));
  // A scale that is negative on one axis mirrors the path and flips its winding, so the test uses
  // the scaled corners.
  if (SignedArea(p) < 0.0f) std::reverse(p.begin(), p.end());
  auto add = [&](const Vector2* pts, int n) {
    b2Vec2 v[b2_maxPolygonVertices];
    for (int i = 0; i < n; ++i) v[i] = b2Mul(frame, b2Vec2(pts[i].x, pts[i].y));
    if (!Solid(v, n)) return;
    b2PolygonShape shape;
    shape.Set(v, n);
    AddFixture(body, shape);
  };
  // The corner limit is also the size of the buffer in add(), which must not be given more.
  if (Convex(p) && p.size() <= static_cast<std::size_t>(b2_maxPolygonVertices)) {
    add(p.data(), static_cast<int>(p.size()));
    return;
  }
  for (const auto& tri : Triangulate(p)) add(tri.data(), 3);
}

}  // namespace engine
