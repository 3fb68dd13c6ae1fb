#pragma once

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace RuzaduVaved::MenuSystem {
class HomeMenu;
}

namespace content {

// What the home menu shows of the way to the draft: the strip of the current draft group under
// the level title, the "Level n" label, and the daily fitness-level button on the left.
class HomeContent {
 public:
  // The strip and the fitness button, on the menu's object `parent`, handed to the menu.
  static void AddLevelStripAndFitnessButton(RuzaduVaved::MenuSystem::HomeMenu* menu, engine::Transform* parent);
  // Makes `label` the level label.
  static void AddLevelLabel(engine::Text* label);
};

}  // namespace content
