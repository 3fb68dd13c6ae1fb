#pragma once

#include <functional>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

namespace kit {
struct CharacterRig;
}

// The player character of the game scene: the kit's player in the team's kit, without his
// helmet, with one outfit slot per category and his upgrade handler at the root, so that he
// wears the saved outfit from the first run on.
class PlayerCharacter {
 public:
  static constexpr const char* kName = "Player";

  // `dress` puts the uniform's parts on the rig before the character wakes. A render copy (a
  // picture of the player on a screen) leaves out the upgrade handler, so that the upgrade
  // service keeps dressing the player himself.
  static engine::GameObject* Add(engine::Transform* parent, const std::function<void(kit::CharacterRig&)>& dress = {},
                                 bool renderCopy = false);
};

}  // namespace content
