/*
 * Puts the game's look on plain widgets made by the engine's UI builder. Each function creates one
 * widget, sets its sprite, colours, text style and place, and returns it for the caller to adjust
 * further. Sizes inside a button follow from its height, so its text, icon and insets keep their
 * proportions at any size. The returned pointers belong to the scene objects and are not the
 * caller's to delete.
 */
#include "content/widgets/KitWidgets.h"

#include "content/kit/ui/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "ui/buttons/DefaultButton.h"

namespace content {

engine::Canvas* KitWidgets::ScreenCanvas(std::string name, int sortingOrder) {
  engine::Canvas* canvas = engine::UiBuilder::CreateCanvas(std::move(name), sortingOrder);
  // Used without a check, so it relies on CreateCanvas having added a scaler.
  auto* scaler = canvas->GetComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {540.0f, 960.0f};
  // Weighs width and height equally. A 1080x1920 screen is twice the reference both ways and gets
  // a scale of 2; at 1080x2400 the scale falls between 2 and 2.5.
  scaler->matchWidthOrHeight = 0.5f;
  return canvas;
}

engine::RectTransform* KitWidgets::FullScreen(std::string name, engine::Transform* parent) {
  engine::RectTransform* rect = engine::UiBuilder::CreateRect(std::move(name), parent);
  rect->FillParent();
  return rect;
}

engine::Image* KitWidgets::Card(std::string name, engine::Transform* parent, engine::Vector2 size,
                                engine::Vector2 position, engine::Color color) {
  engine::Image* card = engine::UiBuilder::CreatePanel(std::move(name), parent, color, size);
  card->SetSprite("panel_rounded");
  // Sliced drawing stretches the middle of the sprite and leaves its rounded corners undistorted
  // at any card size.
  card->SetType(engine::Image::Type::Sliced);
  card->rectTransform()->SetAnchoredPosition(position);
  return card;
}

engine::Button* KitWidgets::Button(std::string name, engine::Transform* parent, std::string label, engine::Color color,
                                   engine::Vector2 size, engine::Vector2 position, std::string_view icon) {
  // The label is copied here, not moved, because it is needed again below as the button's
  // description.
  engine::Button* button = engine::UiBuilder::CreateButton(std::move(name), parent, label, size);
  // The game's button: its sounds, haptic and click log line, and a little shrink while pressed.
  button->SetTransition(engine::Selectable::Transition::Scale);
  button->gameObject()->AddComponent<RuzaduVaved::DefaultButton>()->description = label;
  auto* face = button->GetComponent<engine::Image>();
  face->SetSprite("button_rounded");
  face->SetType(engine::Image::Type::Sliced);
  face->SetColor(color);
  button->GetComponent<engine::RectTransform>()->SetAnchoredPosition(position);
  if (auto* text = button->GetComponentInChildren<engine::Text>(true)) {
    // For a button 100 high the font size is 38 and the text's bottom edge is raised by 10; with
    // an icon its left edge moves in by 60.
    text->SetFontSize(size.y * 0.38f);
    text->SetFontStyle(engine::FontStyle::Bold);
    text->SetColor(kit::Palette::TextLight);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The label sits on the face, above the lip.
    text->rectTransform()->SetOffsetMin({icon.empty() ? 0.0f : size.y * 0.6f, size.y * 0.1f});
  }
  if (!icon.empty()) {
    float side = size.y * 0.5f;
    // On a 300x100 button the icon is 50 wide and centred at (-100, 5), leaving 25 units to the
    // left edge. The rise of 5 matches the label, whose centre moves up by half of its 10 unit
    // inset.
    Icon("Icon", button->transform(), icon, kit::Palette::TextLight, side, {-size.x * 0.5f + side, size.y * 0.05f});
  }
  return button;
}

engine::Text* KitWidgets::Label(std::string name, engine::Transform* parent, std::string text, float fontSize,
                                engine::Color color, engine::Vector2 size, engine::Vector2 position, bool bold) {
  engine::Text* label = engine::UiBuilder::CreateText(std::move(name), parent, std::move(text), fontSize, size);
  label->SetColor(color);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  if (bold) label->SetFontStyle(engine::FontStyle::Bold);
  label->rectTransform()->SetAnchoredPosition(position);
  return label;
}

engine::Image* KitWidgets::Icon(std::string name, engine::Transform* parent, std::string_view sprite,
                                engine::Color color, float size, engine::Vector2 position) {
  engine::Image* icon = engine::UiBuilder::CreatePanel(std::move(name), parent, color, {size, size});
  icon->SetSprite(sprite);
  // The box is square, so a sprite of another shape is fitted inside it without stretching.
  icon->SetPreserveAspect(true);
  icon->rectTransform()->SetAnchoredPosition(position);
  // Otherwise the icon on a button would be hit in place of the button's face.
  icon->SetRaycastTarget(false);
  return icon;
}

}  // namespace content
