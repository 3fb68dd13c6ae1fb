/*
 * Builds the popup layer in code: a canvas, the popup service on it, and one template object for
 * each popup, all kept under an inactive holder. Each builder makes a popup component, puts the
 * dim and the card under it, fills the card, wires the buttons to the popup's own methods and
 * stores the widgets the popup needs in its fields. AddPopups then puts the finished templates in
 * the service's list. Positions inside a card are measured from the card's centre, with y pointing
 * up, so they have to be worked out again if a card's size changes.
 */
#include "content/PopupsContent.h"

#include <memory>
#include <string>
#include <string_view>

#include "character/stats/MuscleMassPanelController.h"
#include "character/stats/StatsProfilerVisualData.h"
#include "content/MenuWidgets.h"
#include "content/Spinner.h"
#include "content/career/CareerWidgets.h"
#include "content/career/PlayerPortrait.h"
#include "content/kit/ui/Palette.h"
#include "content/widgets/KitWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/buttons/DefaultButton.h"
#include "ui/buttons/ToggleHapticButton.h"
#include "ui/buttons/ToggleMusicButton.h"
#include "ui/buttons/ToggleSoundButton.h"
#include "ui/popups/CharacterProfilePopup.h"
#include "ui/popups/LoadingPopup.h"
#include "ui/popups/NoInternetPopup.h"
#include "ui/popups/PopupService.h"
#include "ui/popups/SettingsPopup.h"
#include "ui/popups/TransitionPopup.h"
#include "ui/popups/VIPLevelPopup.h"

namespace content {

namespace {

using kit::Palette;
using RuzaduVaved::DefaultButton;
using namespace RuzaduVaved::PopupSystem;

// The dim behind a popup; with `closes`, a tap on it closes the popup.
void Backdrop(BasePopup* popup, engine::Transform* parent, bool closes) {
  engine::Image* dim = MenuWidgets::Dim(parent);
  popup->background = dim;
  // Without `closes` the dim gets no button and the popup's backgroundButton is left as it was, so
  // the popup has to offer its own way out.
  if (!closes) return;
  auto* button = dim->gameObject()->AddComponent<engine::Button>();
  // The dim covers the whole popup area, so a press effect on it would make the entire background
  // flash or shrink.
  button->SetTransition(engine::Selectable::Transition::None);
  popup->backgroundButton = button;
}

// A round close button in the card's top-right corner.
DefaultButton* CornerButton(std::string name, engine::Transform* card, engine::Vector2 cardSize, std::string_view icon,
                            engine::Color color, bool left = false) {
  // The centre of the button sits 50 units in from both edges of the corner. On the settings card,
  // 460 by 470, that is x = 230 - 50 = 180 and y = 235 - 50 = 185. With `left` only x changes
  // sign.
  float x = (left ? -1.0f : 1.0f) * (cardSize.x / 2 - 50.0f);
  DefaultButton* button =
      MenuWidgets::Button(std::move(name), card, "", color, {68.0f, 68.0f}, {x, cardSize.y / 2 - 50.0f});
  KitWidgets::Icon("Icon", button->transform(), icon, Palette::TextLight, 34.0f, {0.0f, 4.0f});
  return button;
}

// Makes the popup's root object and puts the component T on it. The caller gets two things back:
// the component as the result and the object through the reference, which it needs as the parent
// for the dim and the card.
template <class T>
T* Template(std::string name, engine::Transform* holder, engine::GameObject*& object) {
  object = MenuWidgets::PanelObject(std::move(name), holder, 0.15f, 0.12f);
  return object->AddComponent<T>();
}

BasePopup* BuildNoInternet(engine::Transform* holder) {
  engine::GameObject* object = nullptr;
  auto* popup = Template<NoInternetPopup>("No Internet Popup", holder, object);
  // A tap beside the card does nothing here, which leaves the TRY AGAIN button as the one control
  // this builder wires.
  Backdrop(popup, object->transform(), false);
  engine::Vector2 size{440.0f, 470.0f};
  engine::Image* card = MenuWidgets::PopCard(popup, object->transform(), size, {0.0f, 0.0f}, Palette::Panel);
  engine::Transform* content = card->transform();
  MenuWidgets::Badge(content, "icon_wifi_off", Palette::Negative, 120.0f, {0.0f, 140.0f});
  KitWidgets::Label("Title", content, "NO INTERNET", 40.0f, Palette::Text, {400.0f, 56.0f}, {0.0f, 40.0f});
  engine::Text* line = KitWidgets::Label("Explanation", content, "Connect to the internet to keep playing.", 24.0f,
                                         Palette::TextMuted, {360.0f, 70.0f}, {0.0f, -20.0f}, false);
  line->SetWordWrapping(true);
  engine::Image* spinner = KitWidgets::Icon("Spinner", content, "arc", Palette::Primary, 44.0f, {-80.0f, -80.0f});
  // The spinner keeps its default speed, one clockwise turn in 1.2 seconds, and turns while its
  // object is enabled.
  spinner->gameObject()->AddComponent<Spinner>();
  engine::Text* checking = KitWidgets::Label("Checking", content, "Checking...", 22.0f, Palette::Primary,
                                             {160.0f, 40.0f}, {10.0f, -80.0f});
  checking->SetAlignment(engine::TextAnchor::MiddleLeft);
  // This button carries the close button's object name although it reads TRY AGAIN, so a search by
  // kCloseButton finds it here just as it finds the corner button in the settings popup. Changing
  // the name breaks such a search.
  DefaultButton* retry = MenuWidgets::Button(kCloseButton, content, "TRY AGAIN", Palette::Primary, {300.0f, 90.0f},
                                             {0.0f, -170.0f}, "icon_retry");
  retry->OnPointerClickEvent().Wire(popup, &NoInternetPopup::OnCloseButtonPressed);
  return popup;
}

// One line of the settings card: a badge, a caption and a switch, all centred on height `y`. T is
// the toggle component that goes on the switch, and it must have the button, colour and text
// fields filled in below. `name` goes into the object names, while `label` is what the player
// reads.
template <class T>
void SettingRow(engine::Transform* card, const char* name, const char* label, std::string_view icon, float y) {
  MenuWidgets::Badge(card, icon, Palette::Primary, 64.0f, {-150.0f, y});
  engine::Text* text = KitWidgets::Label(std::string(name) + " Label", card, label, 30.0f, Palette::Text,
                                         {180.0f, 50.0f}, {-10.0f, y});
  text->SetAlignment(engine::TextAnchor::MiddleLeft);
  // The switch is the setting's toggle: its own sounds, haptic and look.
  engine::Button* button = engine::UiBuilder::CreateButton(std::string(name) + " Toggle", card, "", {120.0f, 60.0f});
  button->SetTransition(engine::Selectable::Transition::Scale);
  button->GetComponent<engine::RectTransform>()->SetAnchoredPosition({140.0f, y});
  auto* face = button->GetComponent<engine::Image>();
  face->SetSprite("pill");
  face->SetType(engine::Image::Type::Sliced);
  // This inner `label` is the text on the switch itself and hides the parameter of the same name,
  // which was the row's caption. The button was created with an empty text, so only the style is
  // set here.
  if (auto* label = button->GetComponentInChildren<engine::Text>(true)) {
    label->SetFontSize(26.0f);
    label->SetFontStyle(engine::FontStyle::Bold);
    label->SetColor(Palette::TextLight);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
  }
  // The toggle gets the switch's image and text along with a colour for each state, so that it can
  // show the state without looking up widgets. The two `use` flags turn on the colour and the text
  // display.
  auto* toggle = button->gameObject()->AddComponent<T>();
  toggle->buttonIcon = face;
  toggle->useColor = true;
  toggle->enabledColor = Palette::Positive;
  toggle->disabledColor = Palette::Disabled;
  toggle->buttonText = button->GetComponentInChildren<engine::Text>(true);
  toggle->useText = true;
}

BasePopup* BuildSettings(engine::Transform* holder) {
  engine::GameObject* object = nullptr;
  auto* popup = Template<SettingsPopup>("Settings Popup", holder, object);
  Backdrop(popup, object->transform(), true);
  engine::Vector2 size{460.0f, 470.0f};
  engine::Image* card = MenuWidgets::PopCard(popup, object->transform(), size, {0.0f, 0.0f}, Palette::Panel);
  engine::Transform* content = card->transform();
  KitWidgets::Label("Title", content, "SETTINGS", 40.0f, Palette::Text, {300.0f, 56.0f}, {0.0f, 185.0f});
  // The cast gives the receiver the same type as the BasePopup method that is wired to it, since
  // the popup variable has the derived type.
  CornerButton(kCloseButton, content, size, "icon_close", Palette::Negative)
      ->OnPointerClickEvent()
      .Wire(static_cast<BasePopup*>(popup), &BasePopup::OnBackgroundTap);
  // The rows are 100 units apart, at 80, -20 and -120. A fourth at -220 would run off the card,
  // whose lower edge is at -235, because the badge alone reaches 32 below its row's centre.
  SettingRow<RuzaduVaved::ToggleSoundButton>(content, "Sound", "SOUND", "icon_sound_on", 80.0f);
  SettingRow<RuzaduVaved::ToggleMusicButton>(content, "Music", "MUSIC", "icon_music_on", -20.0f);
  SettingRow<RuzaduVaved::ToggleHapticButton>(content, "Haptic", "VIBRATION", "icon_vibration_on", -120.0f);
  return popup;
}

BasePopup* BuildVipLevel(engine::Transform* holder) {
  engine::GameObject* object = nullptr;
  auto* popup = Template<VIPLevelPopup>("VIP Level Popup", holder, object);
  Backdrop(popup, object->transform(), false);
  engine::Vector2 size{460.0f, 660.0f};
  engine::Image* card = MenuWidgets::PopCard(popup, object->transform(), size, {0.0f, 0.0f}, Palette::Panel);
  engine::Transform* content = card->transform();
  engine::Image* light = KitWidgets::Icon("VIP Light", content, "glow", Palette::Gold, 330.0f, {0.0f, 230.0f});
  // The speed can be set after the component is added because the holder above is inactive: the
  // Spinner reads it in OnEnable, which waits until a copy becomes active. The positive value
  // turns the glow anticlockwise, once in 6 seconds.
  light->gameObject()->AddComponent<Spinner>()->secondsPerTurn = 6.0f;
  // Small and soft enough that its turning points stay behind the badge, clear of the header.
  KitWidgets::Icon("Rays", light->transform(), "star_outline",
                   engine::Color(Palette::Gold.r, Palette::Gold.g, Palette::Gold.b, 0.6f), 220.0f, {});
  // The rays are a child of the glow, so they turn with it, and hiding or scaling this one object
  // affects both.
  popup->vipLight = light->gameObject();
  MenuWidgets::Badge(content, "icon_crown", Palette::Special, 130.0f, {0.0f, 230.0f});
  popup->headerText =
      KitWidgets::Label("Header", content, "VIP LEVEL", 40.0f, Palette::Special, {420.0f, 56.0f}, {0.0f, 100.0f});
  engine::Text* explanation = KitWidgets::Label("Explanation", content, "", 24.0f, Palette::TextMuted,
                                                {400.0f, 70.0f}, {0.0f, 42.0f}, false);
  explanation->SetWordWrapping(true);
  popup->explanation = explanation;
  engine::Image* frame = KitWidgets::Card("Picture Frame", content, {200.0f, 150.0f}, {0.0f, -62.0f},
                                          Palette::PanelMuted);
  // The frame is decoration and lets touches through.
  frame->SetRaycastTarget(false);
  popup->levelImage = KitWidgets::Icon("Level Image", frame->transform(), "icon_trophy", Palette::Gold, 120.0f, {});
  DefaultButton* play = MenuWidgets::Button(kVipPlayButton, content, "PLAY VIP", Palette::Special, {320.0f, 100.0f},
                                            {0.0f, -185.0f}, "icon_video");
  play->OnPointerClickEvent().Wire(popup, &VIPLevelPopup::ClickPlayButton);
  DefaultButton* loseIt = MenuWidgets::Button(kLoseItButton, content, "NO, THANKS", Palette::Panel, {240.0f, 56.0f},
                                              {0.0f, -280.0f});
  // The popup grows this button in after a delay; it has no press animation of its own.
  auto* standard = loseIt->GetComponent<engine::Button>();
  standard->SetTransition(engine::Selectable::Transition::None);
  // Alpha zero hides the face set by the button call above but keeps the image component, so the
  // button looks like a plain line of text. The label is therefore recoloured below to stay
  // readable on the light card.
  loseIt->GetComponent<engine::Image>()->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
  if (auto* text = loseIt->GetComponentInChildren<engine::Text>(true)) {
    text->SetColor(Palette::TextMuted);
    text->SetFontSize(24.0f);
  }
  loseIt->OnPointerClickEvent().Wire(popup, &VIPLevelPopup::ClickLoseItButton);
  popup->loseItButton = loseIt;
  popup->appearDelay = 2.0f;
  popup->appearDuration = 0.3f;
  return popup;
}

// Makes one empty line of the bio and returns it for the popup to fill. Rich text is switched on
// because the styles that AddPopups registers expand to colour and bold tags, which would
// otherwise show up as raw text.
engine::Text* BioLine(engine::Transform* card, const char* name, engine::Vector2 position) {
  engine::Text* text = KitWidgets::Label(name, card, "", 24.0f, Palette::Text, {320.0f, 32.0f}, position, false);
  text->SetSupportRichText(true);
  return text;
}

// At x = -160 the portrait covers -225 to -95. The fields beside it are 320 wide around x = 70 and
// so start at -90, which leaves a gap of 5. Making the portrait wider means moving or narrowing
// those fields.
constexpr engine::Vector2 kPortraitSize{130.0f, 160.0f};

BasePopup* BuildProfile(engine::Transform* holder) {
  engine::GameObject* object = nullptr;
  auto* popup = Template<CharacterProfilePopup>("Character Profile Popup", holder, object);
  Backdrop(popup, object->transform(), false);
  engine::Vector2 size{500.0f, 910.0f};
  engine::Image* card = MenuWidgets::PopCard(popup, object->transform(), size, {0.0f, 0.0f}, Palette::Panel);
  engine::Transform* content = card->transform();
  // The last argument puts the button in the top-left corner. On this 500 by 910 card that is x =
  // -200 and y = 405, level with the title.
  CornerButton(kBackButton, content, size, "icon_arrow_left", Palette::Primary, true)
      ->OnPointerClickEvent()
      .Wire(popup, &CharacterProfilePopup::BackButton);
  KitWidgets::Label("Title", content, "PROFILE", 40.0f, Palette::Text, {300.0f, 56.0f}, {0.0f, 405.0f});

  // The picture on the left, the name and the bio beside it.
  popup->renderCharacter = PlayerPortrait::Add("Profile", content, kPortraitSize, {-160.0f, 265.0f});
  constexpr float kBesideX = 70.0f;
  engine::InputField* name = engine::UiBuilder::CreateInputField("Name Field", content, "Your name", {320.0f, 64.0f});
  name->rectTransform()->SetAnchoredPosition({kBesideX, 318.0f});
  auto* nameFace = name->GetComponent<engine::Image>();
  nameFace->SetSprite("panel_rounded_small");
  nameFace->SetType(engine::Image::Type::Sliced);
  nameFace->SetColor(Palette::PanelMuted);
  // Size and alignment go to all the texts under the field, so the prompt and the typed name
  // match. The line after the loop recolours the typed text alone, so the prompt keeps its own
  // colour.
  for (engine::Text* text : name->GetComponentsInChildren<engine::Text>(true)) {
    text->SetFontSize(30.0f);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
  }
  name->textComponent()->SetColor(Palette::Text);
  // Keeps the name short enough for the places that show it on one line; the field takes no more
  // than 16 characters.
  name->SetCharacterLimit(16);
  popup->nameInputField = name;

  popup->ageText = BioLine(content, "Age Text", {kBesideX, 258.0f});
  popup->championshipText = BioLine(content, "Championship Text", {kBesideX, 228.0f});
  popup->teamText = BioLine(content, "Team Text", {kBesideX, 198.0f});

  engine::RectTransform* bars = engine::UiBuilder::CreateRect("Stat Bars", content, {440.0f, 412.0f});
  bars->SetAnchoredPosition({0.0f, -20.0f});
  // The column starts empty, and the popup gets it as the parent for its stat bars. With size
  // control and forced expansion off, the bars keep their own sizes and are simply stacked from
  // the top, 8 units apart.
  auto* layout = bars->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  layout->SetSpacing(8.0f);
  layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  popup->dataControllerParent = bars;
  popup->visualData =
      engine::Resources::Load<RuzaduVaved::StatsProfilerVisualData>(RuzaduVaved::StatsProfilerVisualData::kResourceName);
  popup->muscleMassPanelController = CareerWidgets::MuscleMassPanel(content, {0.0f, -330.0f});
  popup->muscleMassPanelController->GetComponent<engine::Image>()->SetColor(Palette::PanelMuted);
  return popup;
}

// Popups no screen of the game opens, kept as templates.
template <class T>
BasePopup* BuildPlain(engine::Transform* holder, const char* name, const char* title) {
  // T must derive from BasePopup. The card holds nothing but the title, which may be empty, and no
  // button is wired, so closing such a popup is left to code.
  engine::GameObject* object = nullptr;
  auto* popup = Template<T>(name, holder, object);
  Backdrop(popup, object->transform(), false);
  engine::Image* card = MenuWidgets::PopCard(popup, object->transform(), {400.0f, 200.0f}, {}, Palette::Panel);
  KitWidgets::Label("Title", card->transform(), title, 36.0f, Palette::Text, {360.0f, 56.0f}, {});
  return popup;
}

}  // namespace

void AddPopups(engine::Canvas* canvas) {
  // Without a canvas nothing happens at all, and the text styles are not registered either.
  if (!canvas) return;
  // Each style is an opening and a closing string. In the second one the closing tags come in
  // reverse order, colour before bold, so that the tags nest properly.
  engine::RichText::RegisterStyle("StatBioMat", "<color=#7F8C8D>", "</color>");
  engine::RichText::RegisterStyle("StatBioSize", "<b><color=#2C3E50>", "</color></b>");

  engine::GameObject* layer = KitWidgets::FullScreen("Popup Canvas", canvas->transform())->gameObject();
  layer->AddComponent<engine::Canvas>();
  auto* service = layer->AddComponent<PopupService>();
  // The templates wait under a holder that stays inactive; each copy is made active.
  engine::GameObject* holder = engine::GameObject::Create("Popup Templates", layer->transform());
  // This has to come before the builders run. Under an inactive parent the components they add
  // don't wake, so no template starts its animations or its popup logic while it is being put
  // together.
  holder->SetActive(false);
  // A braced list is evaluated from left to right, so the builders run in this order, and the
  // order of the objects under the holder and of the service's list is the same.
  for (BasePopup* popup : {BuildNoInternet(holder->transform()), BuildSettings(holder->transform()),
                           BuildVipLevel(holder->transform()), BuildProfile(holder->transform()),
                           BuildPlain<LoadingPopup>(holder->transform(), "Loading Popup", "LOADING..."),
                           BuildPlain<TransitionPopup>(holder->transform(), "Transition Popup", "")}) {
    // This sets the template's own active flag. The object still doesn't run, because its holder
    // is off, but a copy placed under an active parent starts at once.
    popup->gameObject()->SetActive(true);
    service->popupTemplates.emplace_back(popup);
  }
}

}  // namespace content
