/*
 * Turns a stack of polygonal rings into surface points and mesh faces. RingPoint finds a point on
 * one ring, At blends two neighbouring rings, and Emit and EmitPatch sample through At to fill a
 * MeshBuilder. Positions, muscle and fat offsets and bone weights travel together in a Sample, so
 * skin and clothes taken from the same tube deform alike. Ring positions may be fractional and
 * angles are in degrees, with 90 at the front.
 */
#include "content/kit/models/BodyTube.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace content::kit {

using engine::Vector2;
using engine::Vector3;

namespace {
float Rad(float degrees) { return degrees * engine::Mathf::Deg2Rad; }
}  // namespace

BodyTube::Sample BodyTube::RingPoint(const TubeRing& r, float angle, float inflate) const {
  // Points on the polygon: corners at phase + k * step, straight edges between them.
  float step = 360.0f / static_cast<float>(sides);
  // With 10 sides and phase 0, angle 90 gives k = 2 and t = 0.5, midway between the corners at 72
  // and 108. Using floor rather than truncation keeps t in range for negative angles too.
  float rel = angle - phase;
  float k = std::floor(rel / step);
  float t = (rel - k * step) / step;
  auto corner = [&](float index, Vector3& p, Vector3& m, Vector3& f) {
    float a = Rad(phase + index * step);
    float c = std::cos(a), s = std::sin(a);
    // Inflate widens the position only. The muscle and fat offsets below use the bare radii, so a
    // puffed garment moves by the same amount as the skin under it.
    p = r.centre + r.side * ((r.rx + inflate) * c) + r.front * ((r.rz + inflate) * s + r.shift);
    m = r.side * (r.rx * r.muscleX * c) + r.front * (r.rz * r.muscleZ * s);
    f = r.side * (r.rx * r.fatX * c) + r.front * (r.rz * (s > 0.0f ? r.fatFront : r.fatBack) * s);
  };
  Vector3 p0, m0, f0, p1, m1, f1;
  corner(k, p0, m0, f0);
  corner(k + 1.0f, p1, m1, f1);
  Sample out;
  out.position = Vector3::LerpUnclamped(p0, p1, t);
  out.muscle = Vector3::LerpUnclamped(m0, m1, t);
  out.fat = Vector3::LerpUnclamped(f0, f1, t);
  out.axis = r.centre + r.front * r.shift;
  out.weights = r.weights;
  return out;
}

BodyTube::Sample BodyTube::At(float ring, float angle, float inflate) const {
  int last = ringCount() - 1;
  ring = std::clamp(ring, 0.0f, static_cast<float>(last));
  // Stops one short of the last ring so that i + 1 exists: ring 7 of 8 becomes i = 6 with t = 1.
  // The tube needs at least one ring, and a single ring is returned unblended.
  int i = std::min(static_cast<int>(std::floor(ring)), std::max(0, last - 1));
  float t = ring - static_cast<float>(i);
  Sample a = RingPoint(rings[static_cast<std::size_t>(i)], angle, inflate);
  if (last == 0) return a;
  Sample b = RingPoint(rings[static_cast<std::size_t>(i + 1)], angle, inflate);
  Sample out;
  out.position = Vector3::LerpUnclamped(a.position, b.position, t);
  out.muscle = Vector3::LerpUnclamped(a.muscle, b.muscle, t);
  out.fat = Vector3::LerpUnclamped(a.fat, b.fat, t);
  out.axis = Vector3::LerpUnclamped(a.axis, b.axis, t);
  out.weights = MeshBuilder::Blend(a.weights, b.weights, t);
  return out;
}

// The indices must exist in this tube. Kept rings are renumbered from 0 in the order given, so
// ring positions of the full tube don't carry over.
BodyTube BodyTube::Thinned(std::initializer_list<int> keep, int sides, float phase) const {
  BodyTube t;
  for (int i : keep) t.rings.push_back(rings[static_cast<std::size_t>(i)]);
  t.sides = sides;
  t.phase = phase;
  return t;
}

BodyTube::Painter BodyTube::Plain(Vector2 uv) {
  // Captured by value, so the painter can outlive this call.
  return [uv](float, float) { return uv; };
}

void BodyTube::Emit(MeshBuilder& b, float from, float to, float inflate, const Painter& paint, bool capFrom, bool capTo,
                    float skipFrom, float skipTo, engine::Color color) const {
  to = std::min(to, static_cast<float>(ringCount() - 1));
  // An empty range emits nothing, caps included.
  if (to <= from) return;
  // Whole rings inside the range become stops so the shape keeps its bends: 0.5 to 3 gives 0.5, 1,
  // 2 and 3.
  std::vector<float> stops{from};
  for (int i = static_cast<int>(std::floor(from)) + 1; static_cast<float>(i) < to; ++i) {
    if (static_cast<float>(i) > from) stops.push_back(static_cast<float>(i));
  }
  stops.push_back(to);
  float step = 360.0f / static_cast<float>(sides);
  auto vertexAt = [&](float ring, float angle, Vector2 uv) {
    Sample s = At(ring, angle, inflate);
    MeshBuilder::Vertex v;
    v.position = s.position;
    v.muscle = s.muscle;
    v.fat = s.fat;
    v.weights = s.weights;
    v.uv = uv;
    v.color = color;
    return b.AddVertex(v);
  };
  for (std::size_t r = 0; r + 1 < stops.size(); ++r) {
    float r0 = stops[r], r1 = stops[r + 1];
    for (int k = 0; k < sides; ++k) {
      float a0 = phase + static_cast<float>(k) * step, a1 = a0 + step;
      float mid = a0 + step * 0.5f;
      // Brings the angle into 0 to 360 before the skip test. The skipped span can't cross 0: with
      // skipFrom above skipTo, no face is left out.
      float wrapped = std::fmod(mid + 720.0f, 360.0f);
      if (wrapped >= skipFrom && wrapped <= skipTo) continue;
      Vector2 uv = paint((r0 + r1) * 0.5f, wrapped);
      // Each face gets its own four vertices, because all four carry the one uv painted for its
      // middle; sharing them would smear colours between faces.
      int p = vertexAt(r0, a0, uv), q = vertexAt(r0, a1, uv), s = vertexAt(r1, a1, uv), t = vertexAt(r1, a0, uv);
      Vector3 axis = (At(r0, mid, inflate).axis + At(r1, mid, inflate).axis) * 0.5f;
      b.QuadAway(p, q, s, t, axis);
    }
  }
  auto cap = [&](float ring, bool start) {
    Sample c = At(ring, 0.0f, inflate);
    // A point half a ring inside the tube, so that out points away from the body at either end.
    Vector3 along = At(std::clamp(ring + (start ? 0.5f : -0.5f), 0.0f, static_cast<float>(ringCount() - 1)), 0.0f, inflate).axis;
    Vector3 out = c.axis - along;
    Vector2 uv = paint(ring, 90.0f);
    MeshBuilder::Vertex centre;
    // Puffed caps bulge outwards, so they cover the cap of the tube they are puffed from.
    centre.position = c.axis + out.normalized() * (inflate * 1.5f);
    centre.weights = c.weights;
    centre.uv = uv;
    centre.color = color;
    // The cap's centre swells with the rim around it.
    for (int k = 0; k < sides; ++k) {
      Sample rim = At(ring, phase + static_cast<float>(k) * step, inflate);
      // Averages the rim's offsets. Where front fat exceeds back fat, the centre moves forward
      // with the rim instead of leaving a dent.
      centre.muscle += rim.muscle / static_cast<float>(sides);
      centre.fat += rim.fat / static_cast<float>(sides);
    }
    for (int k = 0; k < sides; ++k) {
      float a0 = phase + static_cast<float>(k) * step;
      int cv = b.AddVertex(centre);
      b.Triangle(cv, vertexAt(ring, a0, uv), vertexAt(ring, a0 + step, uv), out);
    }
  };
  if (capFrom) cap(from, true);
  if (capTo) cap(to, false);
}

// Unlike Emit, this shares vertices between cells and runs uv from 0 to 1 across the whole patch,
// so one picture can span it. Columns and rows must be at least 1, as both are divisors.
void BodyTube::EmitPatch(MeshBuilder& b, float ringFrom, float ringTo, float angleFrom, float angleTo, int columns, int rows,
                         float inflate, bool flipU, engine::Color color) const {
  std::vector<int> grid;
  for (int y = 0; y <= rows; ++y) {
    float fy = static_cast<float>(y) / static_cast<float>(rows);
    for (int x = 0; x <= columns; ++x) {
      float fx = static_cast<float>(x) / static_cast<float>(columns);
      Sample s = At(ringFrom + (ringTo - ringFrom) * fy, angleFrom + (angleTo - angleFrom) * fx, inflate);
      MeshBuilder::Vertex v;
      v.position = s.position;
      v.muscle = s.muscle;
      v.fat = s.fat;
      v.weights = s.weights;
      v.uv = {flipU ? 1.0f - fx : fx, fy};
      v.color = color;
      grid.push_back(b.AddVertex(v));
    }
  }
  int w = columns + 1;
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      // Vertices are stored row by row. With 4 columns w is 5, so cell (1, 1) starts at 6 and uses
      // 6, 7, 12 and 11, in order around the cell.
      int i = y * w + x;
      float a = angleFrom + (angleTo - angleFrom) * (static_cast<float>(x) + 0.5f) / static_cast<float>(columns);
      float r = ringFrom + (ringTo - ringFrom) * (static_cast<float>(y) + 0.5f) / static_cast<float>(rows);
      b.QuadAway(grid[static_cast<std::size_t>(i)], grid[static_cast<std::size_t>(i + 1)], grid[static_cast<std::size_t>(i + w + 1)],
                 grid[static_cast<std::size_t>(i + w)], At(r, a, inflate).axis);
    }
  }
}

}  // namespace content::kit
