#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::kit {

class CrowdStand;

// The football stadium: a field of 120 yards (end zones included) by 53 1/3 along z, centred on
// the origin, with its lines, hash marks and yard numbers, end zones in the two teams'
// colours, goal posts on the end lines, stands on all four sides with a seated crowd (batched
// into a few meshes per stand), light towers and a scoreboard.
class StadiumBuilder {
 public:
  static constexpr float kYard = 0.9144f;
  static constexpr float kHalfWidth = 26.6667f * kYard;  // sideline
  static constexpr float kGoalLine = 50.0f * kYard;      // |z| of the goal lines
  static constexpr float kEndLine = 60.0f * kYard;       // |z| of the end lines

  struct Options {
    int homeKit = 0;  // TeamKits index: the end zone at -z and most of the crowd
    int awayKit = 9;  // the end zone at +z
    bool crowd = true;
    int rows = 7;  // crowd rows on each side
  };
  struct Stadium {
    engine::GameObject* root = nullptr;
    engine::GameObject* field = nullptr;
    std::vector<CrowdStand*> stands;
    int triangles = 0;
  };

  static Stadium Build(engine::Transform* parent, const Options& options);
  static Stadium Build(engine::Transform* parent) { return Build(parent, Options()); }
  // The ground with its stripes, lines, numbers and end zones (one mesh, vertex colours).
  static std::shared_ptr<engine::Mesh> FieldMesh(int homeKit, int awayKit);
  // z of a yard line: 0 at midfield, towards +z for positive yards.
  static float YardLine(float yardsFromMidfield) { return yardsFromMidfield * kYard; }
};

}  // namespace content::kit
