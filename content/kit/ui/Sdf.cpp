/*
 * Computes how far a point lies from a shape's outline, with the sign telling inside from outside.
 * The functions keep no state, so they can be called in any order and nested freely. Star builds a
 * vertex list for Polygon, Heart joins two circles and a polygon, and Stroke, Union, Intersect and
 * Subtract work on distances already computed.
 */
#include "content/kit/ui/Sdf.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace content::kit {

using engine::Vector2;

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
}  // namespace

float Sdf::Circle(Vector2 p, Vector2 centre, float radius) { return Length(p - centre) - radius; }

float Sdf::RoundedBox(Vector2 p, Vector2 centre, Vector2 halfSize, float radius) {
  const float radii[4] = {radius, radius, radius, radius};
  return RoundedBox(p, centre, halfSize, radii);
}

float Sdf::RoundedBox(Vector2 p, Vector2 centre, Vector2 halfSize, const float radii[4]) {
  Vector2 d = p - centre;
  // Picks the corner radius by the quadrant the point is in; a point exactly on a centre line
  // counts as right or top.
  float r = d.x < 0 ? (d.y < 0 ? radii[0] : radii[1]) : (d.y < 0 ? radii[3] : radii[2]);
  // A radius above the smaller half size would make corners overlap, so it is cut: half size 63 by
  // 32 with radius 36 gives 32, a pill.
  r = std::min({r, halfSize.x, halfSize.y});
  Vector2 q{std::abs(d.x) - halfSize.x + r, std::abs(d.y) - halfSize.y + r};
  Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  // The first term measures past the straight sides or round a corner, the second the depth
  // inside. At the centre of a 10 by 10 half size with radius 2, q is (-8, -8) and the result 0 -
  // 8 - 2 = -10.
  return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float Sdf::Capsule(Vector2 p, Vector2 a, Vector2 b, float radius) {
  Vector2 pa = p - a, ba = b - a;
  float len2 = Vector2::Dot(ba, ba);
  // Clamping keeps the nearest point on the segment, which makes the ends round. Coinciding ends
  // would divide by zero; h = 0 turns the shape into a circle about `a`.
  float h = len2 > 0.0f ? std::clamp(Vector2::Dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
  return Length(pa - ba * h) - radius;
}

float Sdf::Polygon(Vector2 p, std::span<const Vector2> v) {
  // Too few points enclose nothing, so the point is reported as far outside.
  if (v.size() < 3) return 1e9f;
  float d = Vector2::Dot(p - v[0], p - v[0]);
  bool inside = false;
  // `j` trails `i` and starts at the last vertex, which brings in the closing edge.
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    Vector2 e = v[j] - v[i], w = p - v[i];
    float len2 = Vector2::Dot(e, e);
    float t = len2 > 0.0f ? std::clamp(Vector2::Dot(w, e) / len2, 0.0f, 1.0f) : 0.0f;
    Vector2 b = w - e * t;
    d = std::min(d, Vector2::Dot(b, b));
    // Flips `inside` when a ray from the point crosses this edge. Pairing >= with < counts a
    // vertex shared by two edges once, not twice.
    bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) inside = !inside;
  }
  return (inside ? -1.0f : 1.0f) * std::sqrt(d);
}

float Sdf::Ellipse(Vector2 p, Vector2 centre, Vector2 radii) {
  Vector2 d = p - centre;
  Vector2 n{d.x / radii.x, d.y / radii.y};
  float k = Length(n);
  // At the centre the formula below would come to 0, an outline in the middle of the shape; the
  // smaller radius is the true depth there.
  if (k < 1e-6f) return -std::min(radii.x, radii.y);
  // The implicit function over its gradient's length: the distance to first order.
  Vector2 g{n.x / radii.x, n.y / radii.y};
  float gl = Length(g);
  // With both radii 10 and a point 12 away, k = 1.2 and gl = 0.12, giving 0.2 * 1.2 / 0.12 = 2.
  return (k - 1.0f) * k / std::max(gl, 1e-6f);
}

float Sdf::Star(Vector2 p, Vector2 centre, float outer, float inner, int points, float round, float degrees) {
  std::array<Vector2, 32> v;
  // Tips and notches alternate, so 5 points make 10 vertices; the clamp to 2 to 16 points keeps
  // them within the array.
  const int n = std::clamp(points, 2, static_cast<int>(v.size()) / 2) * 2;
  for (int i = 0; i < n; ++i) {
    // Taken off here and given back by the final `- round`, so a tip still reaches `outer`: 62
    // with round 6 puts the vertex at 56.
    float r = (i % 2 == 0 ? outer : inner) - round;
    float a = (90.0f + degrees + 360.0f * static_cast<float>(i) / static_cast<float>(n)) * kDegToRad;
    v[static_cast<std::size_t>(i)] = {centre.x + r * std::cos(a), centre.y + r * std::sin(a)};
  }
  return Polygon(p, std::span<const Vector2>(v.data(), static_cast<std::size_t>(n))) - round;
}

float Sdf::Arc(Vector2 p, Vector2 centre, float radius, float width, float fromDegrees, float toDegrees) {
  Vector2 d = p - centre;
  float a = std::atan2(d.y, d.x) / kDegToRad;
  float span = toDegrees - fromDegrees;
  // fmod keeps the sign of its first argument, hence the shift into 0 to 360. For an arc from 0 to
  // 270, a point at -45 degrees becomes 315, beyond the end, and is measured to the nearer round
  // cap.
  float rel = std::fmod(a - fromDegrees, 360.0f);
  if (rel < 0.0f) rel += 360.0f;
  if (rel <= span) return std::abs(Length(d) - radius) - width * 0.5f;
  Vector2 e0{centre.x + radius * std::cos(fromDegrees * kDegToRad), centre.y + radius * std::sin(fromDegrees * kDegToRad)};
  Vector2 e1{centre.x + radius * std::cos(toDegrees * kDegToRad), centre.y + radius * std::sin(toDegrees * kDegToRad)};
  return std::min(Length(p - e0), Length(p - e1)) - width * 0.5f;
}

float Sdf::Heart(Vector2 p, Vector2 centre, float size) {
  float s = size / 2.0f;
  float lobe = s * 0.5f;
  Vector2 left{centre.x - lobe, centre.y + s - lobe}, right{centre.x + lobe, centre.y + s - lobe};
  float lobes = std::min(Circle(p, left, lobe), Circle(p, right, lobe));
  // The lower part runs from the lobes' outer sides to the tip, along their tangents.
  const float k = 0.70710678f;
  const Vector2 tri[3] = {{left.x - lobe * k, left.y - lobe * k}, {centre.x, centre.y - s}, {right.x + lobe * k, right.y - lobe * k}};
  // The fourth vertex is where the two lobes touch, so the polygon closes the gap beneath them.
  const Vector2 body[4] = {tri[0], tri[1], tri[2], {centre.x, centre.y + s - lobe}};
  return std::min(lobes, Polygon(p, body));
}

float Sdf::Stroke(float distance, float width) { return std::abs(distance) - width * 0.5f; }
float Sdf::Union(float a, float b) { return std::min(a, b); }
float Sdf::Intersect(float a, float b) { return std::max(a, b); }
// Negating `b` swaps its inside and outside, leaving the part of `a` not covered by `b`.
float Sdf::Subtract(float a, float b) { return std::max(a, -b); }

Vector2 Sdf::Rotate(Vector2 p, Vector2 centre, float degrees) {
  float a = -degrees * kDegToRad;
  float c = std::cos(a), s = std::sin(a);
  Vector2 d = p - centre;
  return {centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c};
}

}  // namespace content::kit
