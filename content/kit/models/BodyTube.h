#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "content/kit/models/MeshBuilder.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/BoneWeight.h"

namespace content::kit {

// One cross-section of a tube: an ellipse (drawn as a polygon) about `centre` in the plane of
// `side` and `front`, with how much wider it gets at full muscle and at full fat.
struct TubeRing {
  engine::Vector3 centre;
  float rx = 0.1f;  // along `side`
  float rz = 0.1f;  // along `front`
  engine::Vector3 side = engine::Vector3::right();
  engine::Vector3 front = engine::Vector3::forward();
  float shift = 0.0f;  // the ellipse's centre moved along `front`
  float muscleX = 0.0f, muscleZ = 0.0f;
  float fatX = 0.0f, fatFront = 0.0f, fatBack = 0.0f;
  engine::BoneWeight weights;
};

// A lofted part of a body (torso, limb, head): rings joined by flat faces. Positions on it are
// named by a ring coordinate (0 at the first ring, fractions between rings) and an angle in
// degrees (0 along `side`, 90 along `front`). Clothes are the same tube puffed out, so they
// bend and swell with the body under them.
class BodyTube {
 public:
  struct Sample {
    engine::Vector3 position;
    engine::Vector3 muscle;
    engine::Vector3 fat;
    engine::Vector3 axis;  // the tube's centre line at that ring coordinate
    engine::BoneWeight weights;
  };
  using Painter = std::function<engine::Vector2(float ring, float angle)>;

  std::vector<TubeRing> rings;
  int sides = 8;
  float phase = 0.0f;  // angle of the first polygon corner

  int ringCount() const { return static_cast<int>(rings.size()); }
  // A copy of some of the rings (by index, in order) with fewer sides.
  BodyTube Thinned(std::initializer_list<int> keep, int sides, float phase = 0.0f) const;
  Sample At(float ring, float angle, float inflate = 0.0f) const;
  // The faces between two ring coordinates, painted per face; caps close either end. Faces
  // whose middle angle lies in [skipFrom, skipTo] are left open.
  void Emit(MeshBuilder& b, float from, float to, float inflate, const Painter& paint, bool capFrom = false,
            bool capTo = false, float skipFrom = 1.0f, float skipTo = 0.0f,
            engine::Color color = engine::Color::white()) const;
  // A grid laid on the surface (puffed out by `inflate`), with uvs 0..1 across (from
  // angleFrom) and up (from ringFrom). `flipU` runs u against the angle.
  void EmitPatch(MeshBuilder& b, float ringFrom, float ringTo, float angleFrom, float angleTo, int columns, int rows,
                 float inflate, bool flipU = false, engine::Color color = engine::Color::white()) const;
  // A painter of one cell everywhere.
  static Painter Plain(engine::Vector2 uv);

 private:
  Sample RingPoint(const TubeRing& r, float angle, float inflate) const;
};

}  // namespace content::kit
