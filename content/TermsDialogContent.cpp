/*
 * Builds the terms dialog in code and reports the player's choice through a callback. Install
 * registers Show as the back-end client's presenter, so the client can ask for the dialog without
 * knowing the game's widgets. Both answer buttons go through one shared closure, which makes sure
 * the callback runs once, removes the dialog and then passes on the answer. The link button opens
 * the terms page and leaves the dialog up.
 */
#include "content/TermsDialogContent.h"

#include <memory>

#include "content/kit/ui/Palette.h"
#include "engine/backend/Application.h"
#include "engine/backend/Browser.h"
#include "engine/backend/Protocol.h"
#include "engine/backend/TosDialog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace content {

namespace {

using kit::Palette;

// Over the loading screen (900) and the framework's popups (1000).
constexpr int kTermsOrder = 1100;

// Makes a centred, wrapping text in a box of the given size. It stays at the default position, so
// callers move the returned label themselves.
engine::Text* Label(const char* name, engine::Transform* parent, std::string text, float size, engine::Color color,
                    engine::Vector2 box, engine::FontStyle style) {
  engine::Text* label = engine::UiBuilder::CreateText(name, parent, std::move(text), size, box);
  label->SetColor(color);
  label->SetFontStyle(style);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  label->SetWordWrapping(true);
  return label;
}

// The image and label are looked up and skipped if missing, so the button works even if the
// builder gives it no face or text.
engine::Button* Button(const char* name, engine::Transform* parent, const char* text, engine::Color face,
                       engine::Vector2 size, engine::Vector2 at) {
  engine::Button* button = engine::UiBuilder::CreateButton(name, parent, text, size);
  button->rectTransform()->SetAnchoredPosition(at);
  if (auto* image = button->GetComponent<engine::Image>()) {
    image->SetSprite("button_rounded");
    image->SetType(engine::Image::Type::Sliced);
    image->SetColor(face);
  }
  if (auto* label = button->GetComponentInChildren<engine::Text>(true)) {
    label->SetFontSize(28);
    label->SetColor(Palette::TextLight);
    label->SetFontStyle(engine::FontStyle::Bold);
  }
  return button;
}

}  // namespace

std::string TermsDialogContent::TermsUrl() {
  return ::Parlen::Application::ServerUrl() + std::string(::Parlen::Protocol::kTermsPagePath);
}

// `answer` must hold a function: an empty one looks the same as a question already answered, and
// the two buttons would then do nothing.
engine::GameObject* TermsDialogContent::Show(std::function<void(bool accepted)> answer) {
  engine::Canvas* canvas = engine::UiBuilder::CreateCanvas(kObjectName, kTermsOrder);
  engine::GameObject* root = canvas->gameObject();
  // The dialog can be up while the loading screen hands over to another scene, and it must outlive
  // that change to get its answer.
  engine::Object::DontDestroyOnLoad(root);
  engine::Transform* top = root->transform();
  engine::Image* dim = engine::UiBuilder::CreatePanel("Background", top, Palette::Dim);
  dim->rectTransform()->FillParent();

  engine::Image* panel = engine::UiBuilder::CreatePanel("Content", top, Palette::Panel, {470, 560});
  panel->SetSprite("panel_rounded");
  panel->SetType(engine::Image::Type::Sliced);
  engine::Transform* content = panel->transform();
  Label("Title", content, "Terms of Service", 36, Palette::Text, {420, 50}, engine::FontStyle::Bold)
      ->rectTransform()
      ->SetAnchoredPosition({0, 220});
  Label("Message", content,
        "Welcome to the league! Before your career starts, please read and accept the Terms of Service and the "
        "Privacy Policy. They say how your progress and your data are kept.",
        22, Palette::TextMuted, {410, 200}, engine::FontStyle::Normal)
      ->rectTransform()
      ->SetAnchoredPosition({0, 80});

  engine::Button* link = engine::UiBuilder::CreateButton("Terms Link", content, "Read the Terms of Service", {360, 44});
  link->rectTransform()->SetAnchoredPosition({0, -40});
  // The image stays but is fully transparent, so the link reads as coloured text without a button
  // face.
  if (auto* image = link->GetComponent<engine::Image>()) image->SetColor(engine::Color(0, 0, 0, 0));
  if (auto* label = link->GetComponentInChildren<engine::Text>(true)) {
    label->SetFontSize(24);
    label->SetColor(Palette::Primary);
    label->SetFontStyle(engine::FontStyle::Bold);
  }
  // The address is put together at the moment of the press, so it follows the server address in
  // use then, not the one from when the dialog was built.
  link->onClick().AddListener([] {
    std::string url = TermsUrl();
    engine::Log::Info("Terms dialog: opening " + url);
    ::Parlen::Browser::Open(url, {});
  });

  // The two faces don't touch: ACCEPT reaches down to -130 - 42 = -172 and NOT NOW starts at -225
  // + 35 = -190. The lower one ends at -260, inside the panel's edge at -280.
  engine::Button* accept = Button("Accept Button", content, "ACCEPT", Palette::Positive, {300, 84}, {0, -130});
  engine::Button* later = Button("Not Now Button", content, "NOT NOW", Palette::Disabled, {300, 70}, {0, -225});

  // Listeners hold copies of the closure, so the function sits behind a shared pointer. Emptying
  // it from one button is then seen by the other.
  auto shared = std::make_shared<std::function<void(bool)>>(std::move(answer));
  engine::Ref<engine::GameObject> self(root);
  auto close = [shared, self](bool accepted) {
    if (!*shared) return;
    // The function is taken out and the shared slot emptied before anything else happens, so a
    // second press, or a press during the callback, stops at the check above. The local copy also
    // stays alive whatever happens to the buttons and their listeners.
    auto respond = std::move(*shared);
    *shared = nullptr;
    // The dialog may already be gone by other means; the answer is still delivered then.
    if (self) engine::Object::Destroy(self.get());
    engine::Log::Info(std::string("Terms dialog: ") + (accepted ? "accepted" : "not now"));
    // Called last, when the dialog is already on its way out, so the callback is free to change
    // scenes or show something else.
    respond(accepted);
  };
  accept->onClick().AddListener([close] { close(true); });
  later->onClick().AddListener([close] { close(false); });
  engine::Log::Info("Terms dialog shown");
  return root;
}

// The presenter's string argument is ignored, because the link takes its address from TermsUrl,
// and the object that Show returns is not needed here.
void TermsDialogContent::Install() {
  ::Parlen::TosDialog::SetPresenter(
      [](const std::string&, std::function<void(bool accepted)> answer) { Show(std::move(answer)); });
}

}  // namespace content
