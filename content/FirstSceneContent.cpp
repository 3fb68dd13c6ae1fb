/*
 * Puts together the first scene from two independent halves. One is an injector object that
 * carries the service bindings as a function and the framework and analytics objects as templates.
 * The other is the loading screen, whose handler is told to load the main scene and whose progress
 * bar is made of layered images. The templates are builder functions too: they create the objects,
 * then connect popups, installers and buttons through public fields.
 */
#include "content/FirstSceneContent.h"

#include <string>

#include "content/FrameworkServicesContent.h"
#include "content/MainSceneContent.h"
#include "content/kit/ui/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/di/FunctionInstaller.h"
#include "engine/di/ObjectContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "framework/facade/ZorvikFrameworkHandler.h"
#include "framework/injection/SdkObjectCreator.h"
#include "framework/injection/ZorvikFrameworkInjector.h"
#include "framework/injection/ZorvikFrameworkInjectorInstaller.h"
#include "framework/injection/ZorvikFrameworkInstaller.h"
#include "framework/popup/UpdatePopup.h"
#include "framework/popup/ZorvikPopupHandlerInstaller.h"
#include "framework/ui/LoadingSceneHandler.h"
#include "framework/ui/ProgressBar.h"
#include "framework/ui/ProgressBarShineEffect.h"

namespace content {

namespace {

using kit::Palette;
using namespace RuzaduVaved::Framework;

// Above every canvas of the game: the loading screen, and the framework's popups over it.
constexpr int kLoadingScreenOrder = 900;
// Has to stay above kLoadingScreenOrder, or a popup shown during loading would lie behind the
// loading screen.
constexpr int kFrameworkPopupOrder = 1000;
constexpr float kBarWidth = 420.0f;
constexpr float kBarHeight = 34.0f;

// Changes the given image and returns that same image, so a call can wrap a CreatePanel and be
// followed by further calls. The type is set every time: leaving it out makes the image Simple.
engine::Image* Sprite(engine::Image* image, const char* sprite, engine::Image::Type type = engine::Image::Type::Simple) {
  image->SetSprite(sprite);
  image->SetType(type);
  return image;
}

// Labels start bold and centred; a caller that wants another style changes the returned text, as
// the popup's message does.
engine::Text* Label(const char* name, engine::Transform* parent, std::string text, float size, engine::Color color,
                    engine::Vector2 box) {
  engine::Text* label = engine::UiBuilder::CreateText(name, parent, std::move(text), size, box);
  label->SetColor(color);
  label->SetFontStyle(engine::FontStyle::Bold);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  return label;
}

// The root is switched off first and is still off when the builder ends, so an instance starts
// hidden and has to be activated by whoever shows it.
engine::Prefab UpdatePopupTemplate() {
  return engine::Prefab("UpdatePopup", [](engine::GameObject& root) {
    root.SetActive(false);
    root.AddComponent<engine::RectTransform>()->FillParent();
    auto* popup = root.AddComponent<Main::Scripts::Popup::UpdatePopup>();
    engine::Image* dim = engine::UiBuilder::CreatePanel("Background", root.transform(), Palette::Dim);
    dim->rectTransform()->FillParent();

    engine::Image* panel = Sprite(engine::UiBuilder::CreatePanel("Content", root.transform(), Palette::Panel, {440, 420}),
                                  "panel_rounded", engine::Image::Type::Sliced);
    engine::Transform* content = panel->transform();
    engine::Image* icon =
        Sprite(engine::UiBuilder::CreatePanel("Icon", content, engine::Color::white(), {110, 110}), "football");
    icon->rectTransform()->SetAnchoredPosition({0, 130});
    Label("Title", content, "Update available", 34, Palette::Text, {400, 48})
        ->rectTransform()
        ->SetAnchoredPosition({0, 45});
    // The numbered placeholders stay in the text as it is built. The label goes to the popup as
    // `content`, next to a store name that differs by platform.
    engine::Text* message = Label("Message", content, "A new version of {0} ({1}) is waiting for you on {2}.", 22,
                                  Palette::TextMuted, {380, 90});
    message->SetFontStyle(engine::FontStyle::Normal);
    message->rectTransform()->SetAnchoredPosition({0, -30});

    engine::Button* button = engine::UiBuilder::CreateButton("Update Button", content, "UPDATE", {260, 84});
    button->rectTransform()->SetAnchoredPosition({0, -135});
    // The button's image and label are looked up, not returned by CreateButton, so each is
    // restyled only if it is found.
    if (auto* face = button->GetComponent<engine::Image>()) {
      Sprite(face, "button_rounded", engine::Image::Type::Sliced);
      face->SetColor(Palette::Positive);
    }
    if (auto* text = button->GetComponentInChildren<engine::Text>(true)) {
      text->SetFontSize(30);
      text->SetColor(Palette::TextLight);
      text->SetFontStyle(engine::FontStyle::Bold);
    }
    // Wired to the popup component of this very root, so each instance's button calls its own
    // popup.
    button->onClick().Wire(popup, &Main::Scripts::Popup::UpdatePopup::UpdateApp);

    // The popup gets the dim layer and the panel separately; they are siblings under the root, so
    // one can change without the other.
    popup->background = dim;
    popup->popupContent = panel->gameObject();
    popup->content = message;
    popup->storeText = ZorvikPlatformSpecificString("the App Store", "Google Play");
  });
}

engine::Prefab FrameworkTemplate() {
  return engine::Prefab("ZorvikFramework", [](engine::GameObject& root) {
    // The canvas is created without a parent and then moved under the root, which makes the popups
    // part of the framework object and not of the scene's loading screen.
    engine::Canvas* popups = engine::UiBuilder::CreateCanvas("Framework Popups", kFrameworkPopupOrder);
    popups->transform()->SetParent(root.transform(), false);
    // The run's event system lives with the framework object, so that it outlasts the first scene.
    engine::GameObject::Create("EventSystem", root.transform())->AddComponent<engine::EventSystem>();
    auto* framework = root.AddComponent<ZorvikFrameworkInstaller>();
    auto* popupInstaller = root.AddComponent<Popup::Installers::ZorvikPopupHandlerInstaller>();
    // Both popup settings are filled in before the object context is handed the installers, so the
    // context receives a popup installer that already knows its parent transform and its
    // templates.
    popupInstaller->popupHandlerSettings.transform = popups->transform();
    // Ties the popup's type to the template that builds it. A further popup type needs an entry of
    // its own in this list.
    popupInstaller->popupHandlerSettings.popupTemplates.push_back(
        Popup::ZorvikPopupTemplate::Of<Main::Scripts::Popup::UpdatePopup>(UpdatePopupTemplate()));
    // The context takes the framework installer first and the popup installer second, and the
    // handler is added only after both are in place.
    root.AddComponent<engine::ObjectContext>()->SetInstallers({framework, popupInstaller});
    root.AddComponent<ZorvikFrameworkHandler>();
  });
}

engine::Prefab GameAnalyticsTemplate() {
  return engine::Prefab("GameAnalytics", [](engine::GameObject& root) { root.AddComponent<SdkObjectCreator>(); });
}

// Nothing is bound or built from the templates by these lines. BindFrameworkServices is passed as
// a function, and the installer component receives the two templates in its fields.
void BuildInjector() {
  engine::GameObject* go = engine::GameObject::Create("ZorvikFrameworkInjector");
  go->AddComponent<engine::FunctionInstaller>()->SetInstall(BindFrameworkServices);
  go->AddComponent<ZorvikFrameworkInjector>();
  auto* installer = go->AddComponent<ZorvikFrameworkInjectorInstaller>();
  installer->zorvikFrameworkTemplate = FrameworkTemplate();
  installer->gameAnalyticsTemplate = GameAnalyticsTemplate();
}

// Three siblings make up the bar, in this order: the back, the clipped area with fill and shine,
// and the frame.
void BuildProgressBar(engine::Transform* parent) {
  engine::RectTransform* bar = engine::UiBuilder::CreateRect("Progress Bar", parent, {kBarWidth, kBarHeight});
  bar->SetAnchoredPosition({0, -150});
  Sprite(engine::UiBuilder::CreatePanel("Back", bar, Palette::PanelDark), "bar_back", engine::Image::Type::Sliced)
      ->rectTransform()
      ->FillParent();
  // The fill and its shine are clipped to the inside of the bar's rounded frame.
  engine::RectTransform* clip = engine::UiBuilder::CreateRect("Clip", bar);
  clip->FillParent();
  // The clip is inset by 10 on the left and right and by 5 at the top and bottom. From a bar of
  // 420 by 34 this leaves 400 by 24 for the fill.
  clip->SetOffsetMin({10, 5});
  clip->SetOffsetMax({-10, -5});
  clip->gameObject()->AddComponent<engine::RectMask2D>();
  engine::Image* fill = engine::UiBuilder::CreatePanel("Fill", clip, Palette::Accent);
  // The fill image always spans the whole clip. Progress shows as the filled share of it, so the
  // rectangle itself need not be resized.
  fill->rectTransform()->FillParent();
  fill->SetType(engine::Image::Type::Filled);
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  fill->SetFillOrigin(0);
  // The shine has the bar's full height of 34, more than the 24 of the clip; the mask cuts off the
  // rest, so it reaches from edge to edge of the fill.
  engine::Image* shine =
      Sprite(engine::UiBuilder::CreatePanel("Shine", clip, engine::Color(1, 1, 1, 0.45f), {56, kBarHeight}), "shine");
  shine->gameObject()->AddComponent<UI::ProgressBarShineEffect>();
  // The frame is a child of the bar and not of the clip, as the mask would otherwise cut off its
  // border.
  Sprite(engine::UiBuilder::CreatePanel("Frame", bar, Palette::Outline), "bar_frame", engine::Image::Type::Sliced)
      ->rectTransform()
      ->FillParent();
  // The component sits on the bar and is given the fill image, not the back or the frame.
  bar->gameObject()->AddComponent<UI::ProgressBar>()->filler = fill;

  Label("Loading", parent, "LOADING", 26, Palette::TextLight, {300, 40})->rectTransform()->SetAnchoredPosition({0, -200});
}

void BuildLoadingScreen() {
  engine::Canvas* canvas = engine::UiBuilder::CreateCanvas("Loading Screen", kLoadingScreenOrder);
  engine::GameObject* root = canvas->gameObject();
  root->AddComponent<engine::CanvasGroup>();
  // This field is the link to the next scene: the handler on the loading canvas gets the main
  // scene's name here.
  root->AddComponent<UI::LoadingSceneHandler>()->sceneToLoad = kMainScene;
  engine::Transform* t = root->transform();

  engine::UiBuilder::CreatePanel("Background", t, Palette::Background)->rectTransform()->FillParent();
  // The primary colour is taken apart so that the glow can have its own alpha of 0.55. The glow
  // shares its centre with the football: 520 against 230 units leaves a rim of 145 on each side.
  engine::Image* glow =
      Sprite(engine::UiBuilder::CreatePanel("Glow", t, engine::Color(Palette::Primary.r, Palette::Primary.g,
                                                                      Palette::Primary.b, 0.55f),
                                            {520, 520}),
             "glow");
  glow->rectTransform()->SetAnchoredPosition({0, 90});
  engine::Image* ball = Sprite(engine::UiBuilder::CreatePanel("Football", t, engine::Color::white(), {230, 230}), "football");
  ball->rectTransform()->SetAnchoredPosition({0, 90});
  ball->transform()->SetLocalEulerAngles({0, 0, 25});
  BuildProgressBar(t);
}

void BuildFirstScene() {
  BuildInjector();
  BuildLoadingScreen();
}

}  // namespace

// Hands over the builder as a function; registering does not build the scene.
void RegisterFirstScene() { engine::SceneManager::Register(kFirstScene, BuildFirstScene); }

}  // namespace content
