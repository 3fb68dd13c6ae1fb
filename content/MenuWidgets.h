#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace RuzaduVaved {
class DefaultButton;
}

namespace RuzaduVaved::PanelSystem {
class BasePanel;
}

namespace content {

// The parts the menus and popups are made of, from the content kit.
class MenuWidgets {
 public:
  // A full-screen panel object under `parent` with a canvas (off) and a canvas group that does
  // not block touches, fading in and out; left inactive so that the caller adds the panel
  // component and fills it before Wake.
  static engine::GameObject* PanelObject(std::string name, engine::Transform* parent, float fadeIn = 0.2f,
                                         float fadeOut = 0.15f);
  // Makes the panel object active, which initialises and registers its panel.
  static void Wake(engine::GameObject* panelObject) { panelObject->SetActive(true); }

  // A dimmed backdrop over the whole screen that catches touches.
  static engine::Image* Dim(engine::Transform* parent);
  // A rounded white card that pops in (grows with an overshoot) as `panel` appears.
  static engine::Image* PopCard(RuzaduVaved::PanelSystem::BasePanel* panel, engine::Transform* parent, engine::Vector2 size,
                                engine::Vector2 position, engine::Color color);
  // A coloured disc with a white icon on it.
  static void Badge(engine::Transform* parent, std::string_view icon, engine::Color color, float size,
                    engine::Vector2 position);
  // The kit's raised button; its game button (sounds, haptic, click event) is returned.
  static RuzaduVaved::DefaultButton* Button(std::string name, engine::Transform* parent, std::string label,
                                            engine::Color color, engine::Vector2 size, engine::Vector2 position,
                                            std::string_view icon = {});
  // A square raised button with a big icon and a caption under it.
  static RuzaduVaved::DefaultButton* IconButton(std::string name, engine::Transform* parent, std::string caption,
                                                std::string_view icon, engine::Color color, float size,
                                                engine::Vector2 position);
  // A white label on a dark translucent capsule, for words over the 3D world.
  static engine::Text* Caption(engine::Transform* parent, std::string text, float fontSize, engine::Vector2 size,
                               engine::Vector2 position);
  // A plain full-screen standard button with a game button on it, drawn as nothing.
  static RuzaduVaved::DefaultButton* InvisibleButton(std::string name, engine::Transform* parent);
};

}  // namespace content
