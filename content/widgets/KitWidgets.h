#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class Canvas;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace content {

// The game's screens built from the content kit: rounded cards, raised buttons and bold labels.
class KitWidgets {
 public:
  // A full-screen overlay canvas laid out for the portrait reference screen (540x960).
  static engine::Canvas* ScreenCanvas(std::string name, int sortingOrder);
  // An empty rectangle stretched over its parent.
  static engine::RectTransform* FullScreen(std::string name, engine::Transform* parent);
  // A rounded card, centred at `position` from the parent's centre.
  static engine::Image* Card(std::string name, engine::Transform* parent, engine::Vector2 size,
                             engine::Vector2 position, engine::Color color);
  // A raised button with a bold white label and, when given, an icon on its left.
  static engine::Button* Button(std::string name, engine::Transform* parent, std::string label, engine::Color color,
                                engine::Vector2 size, engine::Vector2 position, std::string_view icon = {});
  static engine::Text* Label(std::string name, engine::Transform* parent, std::string text, float fontSize,
                             engine::Color color, engine::Vector2 size, engine::Vector2 position, bool bold = true);
  static engine::Image* Icon(std::string name, engine::Transform* parent, std::string_view sprite, engine::Color color,
                             float size, engine::Vector2 position);
};

}  // namespace content
