/*
 * Assembles menu parts from the kit's widgets and adds the game's own components to them. A panel
 * is made in two steps: its object comes back switched off, the caller adds the panel component
 * and the contents, and waking it comes last. Cards that pop are also entered in their panel's
 * extension list, while the buttons come back as the game's button component for the caller to
 * wire.
 */
#include "content/MenuWidgets.h"

#include "content/kit/ui/Palette.h"
#include "content/widgets/KitWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/buttons/DefaultButton.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/FadePanelExtension.h"
#include "ui/panels/ScalePanelExtension.h"

namespace content {

using kit::Palette;

engine::GameObject* MenuWidgets::PanelObject(std::string name, engine::Transform* parent, float fadeIn,
                                             float fadeOut) {
  engine::GameObject* go = KitWidgets::FullScreen(std::move(name), parent)->gameObject();
  // Switched off before any component is added, so they start up only on Wake, when the panel is
  // complete.
  go->SetActive(false);
  // Canvas and touches both start off, so a woken panel is neither drawn nor touchable until it is
  // shown.
  go->AddComponent<engine::Canvas>()->SetEnabled(false);
  go->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
  auto* fade = go->AddComponent<RuzaduVaved::PanelSystem::FadePanelExtension>();
  fade->appearDuration = fadeIn;
  fade->disappearDuration = fadeOut;
  return go;
}

engine::Image* MenuWidgets::Dim(engine::Transform* parent) {
  auto* dim = KitWidgets::FullScreen("Dim", parent)->gameObject()->AddComponent<engine::Image>();
  dim->SetColor(Palette::Dim);
  return dim;
}

engine::Image* MenuWidgets::PopCard(RuzaduVaved::PanelSystem::BasePanel* panel, engine::Transform* parent,
                                    engine::Vector2 size, engine::Vector2 position, engine::Color color) {
  engine::Image* card = KitWidgets::Card("Card", parent, size, position, color);
  auto* pop = card->gameObject()->AddComponent<RuzaduVaved::PanelSystem::ScalePanelExtension>();
  pop->appearEase = engine::Ease::OutBack;
  pop->disappearEase = engine::Ease::InBack;
  pop->appearDuration = 0.3f;
  pop->disappearDuration = 0.15f;
  pop->appearScale = engine::Vector3(1.0f, 1.0f, 1.0f);
  // The card starts and ends at 60% of its size; z stays 1, as a flat card has no depth to scale.
  pop->disappearScale = engine::Vector3(0.6f, 0.6f, 1.0f);
  // The panel learns of the animation through this list; with a null panel the card is made but
  // not entered anywhere.
  if (panel) panel->extensions.emplace_back(pop);
  return card;
}

void MenuWidgets::Badge(engine::Transform* parent, std::string_view icon, engine::Color color, float size,
                        engine::Vector2 position) {
  KitWidgets::Icon("Badge", parent, "circle", color, size, position);
  // The icon is 62% of the disc, so a badge of 110 carries an icon of about 68. It is made second
  // to lie on top of the disc.
  KitWidgets::Icon("Badge Icon", parent, icon, Palette::TextLight, size * 0.62f, position);
}

RuzaduVaved::DefaultButton* MenuWidgets::Button(std::string name, engine::Transform* parent, std::string label,
                                                engine::Color color, engine::Vector2 size, engine::Vector2 position,
                                                std::string_view icon) {
  engine::Button* button = KitWidgets::Button(std::move(name), parent, std::move(label), color, size, position, icon);
  // The kit's button and the game's button are components of the same object, so the one leads to
  // the other.
  return button->GetComponent<RuzaduVaved::DefaultButton>();
}

RuzaduVaved::DefaultButton* MenuWidgets::IconButton(std::string name, engine::Transform* parent, std::string caption,
                                                    std::string_view icon, engine::Color color, float size,
                                                    engine::Vector2 position) {
  engine::Button* button = KitWidgets::Button(name, parent, "", color, {size, size}, position);
  auto* game = button->GetComponent<RuzaduVaved::DefaultButton>();
  // The visible label is empty, so the caption serves as the description. It is copied here
  // because the string is moved away below.
  game->description = caption;
  KitWidgets::Icon("Icon", button->transform(), icon, Palette::TextLight, size * 0.52f, {0.0f, size * 0.06f});
  // For a size of 96 the caption is 112 wide and centred 70 below the button's centre; its top
  // edge at -54 leaves 6 under the button.
  Caption(button->transform(), std::move(caption), 20.0f, {size + 16.0f, 32.0f}, {0.0f, -size * 0.5f - 22.0f});
  return game;
}

engine::Text* MenuWidgets::Caption(engine::Transform* parent, std::string text, float fontSize, engine::Vector2 size,
                                  engine::Vector2 position) {
  engine::Image* back = KitWidgets::Card("Caption", parent, size, position,
                                         engine::Color(Palette::PanelDark.r, Palette::PanelDark.g, Palette::PanelDark.b, 0.8f));
  back->SetSprite("pill");
  // Neither the capsule nor its text takes touches, so a tap on the words reaches whatever lies
  // behind them.
  back->SetRaycastTarget(false);
  engine::Text* label =
      KitWidgets::Label("Text", back->transform(), std::move(text), fontSize, Palette::TextLight, size, {0.0f, 0.0f});
  label->SetRaycastTarget(false);
  return label;
}

RuzaduVaved::DefaultButton* MenuWidgets::InvisibleButton(std::string name, engine::Transform* parent) {
  engine::GameObject* go = KitWidgets::FullScreen(std::move(name), parent)->gameObject();
  // The image has no alpha but is not taken out of raycasts, which gives the button an area to be
  // pressed.
  go->AddComponent<engine::Image>()->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
  go->AddComponent<engine::Button>()->SetTransition(engine::Selectable::Transition::None);
  auto* game = go->AddComponent<RuzaduVaved::DefaultButton>();
  // A press here starts things; the click that follows is not a tap on a control.
  game->playClickSound = false;
  game->triggerHaptic = false;
  game->logEvent = false;
  return game;
}

}  // namespace content
