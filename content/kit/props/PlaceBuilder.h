#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::kit {

// The kit's places, each a room (or street) of flat-shaded boxes with its props as objects of
// their own (named after the prop, so a scene can find and move them), open towards +z where a
// camera looks in. The floor is y = 0; the middle of the floor is the origin.
class PlaceBuilder {
 public:
  struct Place {
    engine::GameObject* root = nullptr;
    // Named points for content: where characters stand or sit, where a camera looks from.
    std::vector<std::pair<std::string, engine::Vector3>> spots;
    int triangles = 0;
    engine::Vector3 spot(const std::string& name) const;
  };

  // Lockers in the team colours, benches, a helmet and a ball; spots "player", "camera".
  static Place LockerRoom(engine::Transform* parent, int kit = 0);
  // Bench press with rack, barbell, plates, squat rack, dumbbells, treadmill, a mirror wall;
  // spots "bench", "squat", "treadmill", "camera".
  static Place Gym(engine::Transform* parent);
  // Treatment bed, mirror, shower, towels, cabinet, sink, x-ray light box; spots "bed",
  // "mirror", "shower", "camera".
  static Place CareRoom(engine::Transform* parent);
  // A road with sidewalks, buildings, lamps, trees, benches, a car and a traffic light; spots
  // "sidewalk", "crossing", "camera".
  static Place CityStreet(engine::Transform* parent);
  // A dance floor of coloured tiles, a DJ booth with speakers, a disco ball, sofa, table,
  // balloons; spots "dance", "sofa", "camera".
  static Place PartyRoom(engine::Transform* parent);

  static const std::vector<std::string>& Names();
  // The place of that name (as in Names), or a root without children for an unknown name.
  static Place Build(const std::string& name, engine::Transform* parent);
};

}  // namespace content::kit
