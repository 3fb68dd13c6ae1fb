/*
 * Assembles ready-made UI elements out of plain objects, rectangles and components. CreateRect is
 * the base step: CreatePanel and CreateText each add one graphic to such a rectangle, and the
 * larger builders nest those pieces under a root. The controls set anchors and offsets on the
 * parts first and hand them to the control component at the end. Parts meant to follow their
 * parent's size are stretched by anchors, so resizing the root later carries them along.
 */
#include "engine/ui/UiBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// The RectTransform is added straight after the object is made, before any other component, so
// everything the callers add finds it in place.
RectTransform* UiBuilder::CreateRect(std::string name, Transform* parent, Vector2 size) {
  GameObject* go = GameObject::Create(std::move(name), parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(Vector2::zero());
  return rt;
}

Canvas* UiBuilder::CreateCanvas(std::string name, int sortingOrder) {
  GameObject* go = GameObject::Create(std::move(name));
  go->AddComponent<RectTransform>();
  auto* canvas = go->AddComponent<Canvas>();
  canvas->SetSortingOrder(sortingOrder);
  go->AddComponent<CanvasScaler>();
  go->AddComponent<GraphicRaycaster>();
  return canvas;
}

EventSystem* UiBuilder::CreateEventSystem() {
  // Returning the current system keeps repeated calls from piling up event systems while one is
  // current.
  if (EventSystem* current = EventSystem::current()) return current;
  return GameObject::Create("EventSystem")->AddComponent<EventSystem>();
}

Image* UiBuilder::CreatePanel(std::string name, Transform* parent, Color color, Vector2 size) {
  RectTransform* rt = CreateRect(std::move(name), parent, size);
  auto* g = rt->gameObject()->AddComponent<Image>();
  g->SetColor(color);
  return g;
}

Text* UiBuilder::CreateText(std::string name, Transform* parent, std::string text, float fontSize, Vector2 size) {
  RectTransform* rt = CreateRect(std::move(name), parent, size);
  auto* t = rt->gameObject()->AddComponent<Text>();
  t->SetText(std::move(text));
  t->SetFontSize(fontSize);
  t->SetColor(Color(0.196f, 0.196f, 0.196f, 1.0f));
  return t;
}

Button* UiBuilder::CreateButton(std::string name, Transform* parent, std::string label, Vector2 size) {
  Graphic* background = CreatePanel(std::move(name), parent, Color::white(), size);
  auto* button = background->gameObject()->AddComponent<Button>();
  button->SetTargetGraphic(background);
  Text* text = CreateText("Text", background->transform(), std::move(label), 14.0f);
  // Stretching over the background replaces the default text size, so the label follows the button
  // when it is resized.
  text->rectTransform()->FillParent();
  text->SetAlignment(TextAnchor::MiddleCenter);
  // The label covers the whole button, so it is taken out of raycasts and hits there go to the
  // background behind it.
  text->SetRaycastTarget(false);
  return button;
}

Toggle* UiBuilder::CreateToggle(std::string name, Transform* parent, std::string label, Vector2 size) {
  RectTransform* root = CreateRect(std::move(name), parent, size);
  auto* toggle = root->gameObject()->AddComponent<Toggle>();
  // The box is a square as high as the toggle. With the default height of 30 the box is 30 by 30,
  // the check mark is 18 by 18 (0.6 of it) and the label begins at x = 36.
  float box = size.y;
  Graphic* background = CreatePanel("Background", root, Color::white(), {box, box});
  background->rectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
  // Both anchors sit at the middle of the left edge, so moving by half the width (15 for a box of
  // 30) puts a centred box flush with that edge.
  background->rectTransform()->SetAnchoredPosition({box / 2.0f, 0});
  Graphic* check = CreatePanel("Checkmark", background->transform(), Color(0.196f, 0.196f, 0.196f, 1.0f),
                               {box * 0.6f, box * 0.6f});
  check->SetRaycastTarget(false);
  Text* text = CreateText("Label", root, std::move(label), 14.0f);
  RectTransform* trt = text->rectTransform();
  trt->SetAnchors({0, 0}, {1, 1});
  // The left offset leaves room for the box and a gap of 6. At the default width of 160 the label
  // gets 160 - 36 = 124 units.
  trt->SetOffsetMin({box + 6.0f, 0});
  trt->SetOffsetMax({0, 0});
  // The label takes taps too.
  text->SetAlignment(TextAnchor::MiddleLeft);
  toggle->SetTargetGraphic(background);
  toggle->SetGraphic(check);
  return toggle;
}

Slider* UiBuilder::CreateSlider(std::string name, Transform* parent, Vector2 size) {
  RectTransform* root = CreateRect(std::move(name), parent, size);
  auto* slider = root->gameObject()->AddComponent<Slider>();
  Graphic* background = CreatePanel("Background", root, Color(0.8f, 0.8f, 0.8f, 1.0f));
  // The track takes the middle half of the height, 10 of the default 20 units. The zero size delta
  // on the next line makes it exactly as large as its anchors span.
  background->rectTransform()->SetAnchors({0, 0.25f}, {1, 0.75f});
  background->rectTransform()->SetSizeDelta(Vector2::zero());
  RectTransform* fillArea = CreateRect("Fill Area", root);
  fillArea->FillParent();
  Graphic* fill = CreatePanel("Fill", fillArea, Color(0.4f, 0.6f, 1.0f, 1.0f));
  // Both x anchors start at 0, so with a zero size delta the fill has no width until the anchors
  // are moved apart.
  fill->rectTransform()->SetAnchors({0, 0.25f}, {0, 0.75f});
  fill->rectTransform()->SetSizeDelta(Vector2::zero());
  fill->SetRaycastTarget(false);
  RectTransform* handleArea = CreateRect("Handle Slide Area", root);
  handleArea->FillParent();
  Graphic* handle = CreatePanel("Handle", handleArea, Color::white(), {size.y, 0});
  handle->rectTransform()->SetAnchors({0, 0}, {0, 1});
  // The width is fixed at the slider's height, making a square handle (20 by 20 by default), while
  // the y anchors of 0 and 1 stretch it vertically.
  handle->rectTransform()->SetSizeDelta({size.y, 0});
  slider->SetFillRect(fill->rectTransform());
  slider->SetHandleRect(handle->rectTransform());
  slider->SetTargetGraphic(handle);
  return slider;
}

InputField* UiBuilder::CreateInputField(std::string name, Transform* parent, std::string placeholder, Vector2 size) {
  Graphic* background = CreatePanel(std::move(name), parent, Color::white(), size);
  auto* field = background->gameObject()->AddComponent<InputField>();
  // Both texts share this padding so that the placeholder and the typed text line up. A field of
  // 160 by 30 leaves them 148 by 26.
  auto inset = [](Text* t) {
    RectTransform* rt = t->rectTransform();
    rt->FillParent();
    rt->SetOffsetMin({6, 2});
    rt->SetOffsetMax({-6, -2});
    t->SetAlignment(TextAnchor::MiddleLeft);
    t->SetRaycastTarget(false);
  };
  Text* hint = CreateText("Placeholder", background->transform(), std::move(placeholder), 14.0f);
  // The same grey as normal text at half opacity sets the hint apart from typed text.
  hint->SetColor(Color(0.196f, 0.196f, 0.196f, 0.5f));
  hint->SetFontStyle(FontStyle::Italic);
  inset(hint);
  Text* text = CreateText("Text", background->transform(), "", 14.0f);
  inset(text);
  field->SetTargetGraphic(background);
  field->SetTextComponent(text);
  field->SetPlaceholder(hint);
  return field;
}

ScrollRect* UiBuilder::CreateScrollView(std::string name, Transform* parent, Vector2 size) {
  Graphic* root = CreatePanel(std::move(name), parent, Color(1, 1, 1, 0.4f), size);
  auto* scroll = root->gameObject()->AddComponent<ScrollRect>();
  RectTransform* viewport = CreateRect("Viewport", root->transform());
  viewport->FillParent();
  viewport->SetPivot({0, 1});
  viewport->gameObject()->AddComponent<RectMask2D>();
  RectTransform* content = CreateRect("Content", viewport, {0, 0});
  // Content is pinned to the viewport's top edge at full width. With the pivot at its top left
  // corner, added height extends downwards and the top stays put.
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0, 1});
  content->SetSizeDelta({0, 0});
  content->SetAnchoredPosition(Vector2::zero());
  auto* layout = content->gameObject()->AddComponent<VerticalLayoutGroup>();
  // Children keep the height the layout gives them and are not spread out to fill spare space.
  layout->SetChildForceExpandHeight(false);
  layout->SetChildControlHeight(true);
  auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
  // The fitter takes the content's height from the preferred height of the layout beside it,
  // replacing the zero height set above.
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  scroll->SetViewport(viewport);
  scroll->SetContent(content);
  scroll->horizontal = false;
  return scroll;
}

}  // namespace engine
