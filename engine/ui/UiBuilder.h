#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"

namespace engine {

class Button;
class Canvas;
class EventSystem;
class GameObject;
class Graphic;
class InputField;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;
class Transform;

// Builds common UI from code (for content written in C++, tools and the debug panel). Every
// element is an object with a RectTransform; sizes are in canvas units and can be changed after.
class UiBuilder {
 public:
  static RectTransform* CreateRect(std::string name, Transform* parent, Vector2 size = {100, 100});
  // A root overlay canvas with a scaler and a graphic raycaster.
  static Canvas* CreateCanvas(std::string name, int sortingOrder = 0);
  // An event system on an object of its own, unless one is current already.
  static EventSystem* CreateEventSystem();
  // An image without a picture: a plain coloured rectangle (give it a sprite to show one).
  static Image* CreatePanel(std::string name, Transform* parent, Color color, Vector2 size = {100, 100});
  static Text* CreateText(std::string name, Transform* parent, std::string text, float fontSize = 14.0f,
                          Vector2 size = {160, 30});
  // A background graphic with a label stretched over it (the button's child "Text").
  static Button* CreateButton(std::string name, Transform* parent, std::string label, Vector2 size = {160, 30});
  // A box with a check mark ("Checkmark") and a label ("Label") beside it.
  static Toggle* CreateToggle(std::string name, Transform* parent, std::string label, Vector2 size = {160, 30});
  // A horizontal track ("Background"), fill ("Fill Area/Fill") and handle ("Handle Slide Area/Handle").
  static Slider* CreateSlider(std::string name, Transform* parent, Vector2 size = {160, 20});
  // A box with the edited text ("Text") and a placeholder ("Placeholder") inside a padding.
  static InputField* CreateInputField(std::string name, Transform* parent, std::string placeholder,
                                      Vector2 size = {160, 30});
  // A clipped viewport ("Viewport") with a content rectangle ("Content") that grows downwards
  // with its children (a vertical layout and a fitter).
  static ScrollRect* CreateScrollView(std::string name, Transform* parent, Vector2 size = {200, 200});
};

}  // namespace engine
