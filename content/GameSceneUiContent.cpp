/*
 * Builds the settings strip of the game scene and hooks it, with the debug options, onto objects
 * the caller owns. The strip is a masked column: the round settings button fills its folded
 * height, and the toggles hang below the mask's edge until the strip grows. Its layout rests on
 * the width and the toggle step, from which the toggle positions and the open height are both
 * worked out, so a change to either moves them together. The finished button is returned already
 * holding the strip and the two sizes it moves between.
 */
#include "content/GameSceneUiContent.h"

#include <string>
#include <string_view>

#include "content/UiDebugOptions.h"
#include "content/kit/ui/Palette.h"
#include "content/kit/ui/Sprites.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "ui/buttons/ToggleHapticButton.h"
#include "ui/buttons/ToggleMusicButton.h"
#include "ui/buttons/ToggleSettingsButton.h"
#include "ui/buttons/ToggleSoundButton.h"

namespace content {

namespace {

using content::kit::Palette;
using content::kit::Sprites;

// Width of the strip, its folded height and the settings button's diameter, so the folded strip is
// exactly covered by the button.
constexpr float kWidth = 76.0f;
// Distance from the top of one toggle to the next; with 64-unit toggles it leaves a gap of 8.
constexpr float kToggleStep = 72.0f;

// A rectangle hanging from the top centre of its parent, `top` below the parent's top edge.
engine::RectTransform* Hanging(std::string name, engine::Transform* parent, engine::Vector2 size, float top) {
  engine::RectTransform* rt = engine::UiBuilder::CreateRect(std::move(name), parent, size);
  // Anchor and pivot both sit at the top centre, so the child keeps its distance from the top edge
  // while the parent grows downwards.
  rt->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rt->SetPivot({0.5f, 1.0f});
  rt->SetAnchoredPosition({0.0f, -top});
  return rt;
}

engine::Image* Picture(std::string name, engine::Transform* parent, std::string_view sprite, engine::Color color,
                       float size, engine::Vector2 position = {}) {
  engine::RectTransform* rt = engine::UiBuilder::CreateRect(std::move(name), parent, {size, size});
  rt->SetAnchoredPosition(position);
  auto* image = rt->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(Sprites::Get(sprite));
  image->SetColor(color);
  // The picture lies on a button, so it must not take the touch meant for the button's own image.
  image->SetRaycastTarget(false);
  return image;
}

// A round blue button that shrinks a little while pressed; T is its button component.
template <class T>
T* RoundButton(std::string name, engine::Transform* parent, float size, float top) {
  engine::RectTransform* rt = Hanging(std::move(name), parent, {size, size}, top);
  engine::GameObject* go = rt->gameObject();
  auto* face = go->AddComponent<engine::Image>();
  face->SetSprite(Sprites::Get("circle"));
  face->SetColor(Palette::Primary);
  auto* button = go->AddComponent<engine::Button>();
  button->SetTransition(engine::Selectable::Transition::Scale);
  return go->AddComponent<T>();
}

// One switch of the strip, showing its setting by its icon, dimmed when off.
template <class T>
void SettingToggle(std::string name, engine::Transform* strip, int index, std::string_view on, std::string_view off) {
  // Toggles 0, 1 and 2 start 84, 156 and 228 below the strip's top; the last one ends at 292.
  auto* toggle = RoundButton<T>(std::move(name), strip, 64.0f, kWidth + 8.0f + kToggleStep * static_cast<float>(index));
  // The same picture becomes the toggle's icon, so the sprites and colours set below are for this
  // one image.
  toggle->buttonIcon = Picture("Icon", toggle->transform(), on, Palette::TextLight, 36.0f);
  toggle->useIcon = true;
  toggle->enabledIcon = Sprites::Get(on);
  toggle->disabledIcon = Sprites::Get(off);
  toggle->useColor = true;
  toggle->enabledColor = Palette::TextLight;
  toggle->disabledColor = engine::Color(1.0f, 1.0f, 1.0f, 0.45f);
}

}  // namespace

RuzaduVaved::ToggleSettingsButton* BuildSettingsStrip(engine::Transform* parent) {
  engine::RectTransform* strip = engine::UiBuilder::CreateRect("Settings Strip", parent, {kWidth, kWidth});
  strip->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  // With the pivot at the top, a taller strip extends downwards only. The pivot is also centred
  // across, so x is 16 + 38 = 54 to leave a margin of 16 on the left.
  strip->SetPivot({0.5f, 1.0f});
  strip->SetAnchoredPosition({16.0f + kWidth / 2, -14.0f});
  auto* back = strip->gameObject()->AddComponent<engine::Image>();
  back->SetSprite(Sprites::Get("pill"));
  back->SetType(engine::Image::Type::Sliced);
  back->SetColor(engine::Color(Palette::PanelDark.r, Palette::PanelDark.g, Palette::PanelDark.b, 0.85f));
  // Clips the toggles while the strip is folded: it is 76 high then, and the first toggle starts
  // at 84.
  strip->gameObject()->AddComponent<engine::RectMask2D>();

  SettingToggle<RuzaduVaved::ToggleSoundButton>("Sound Toggle", strip, 0, "icon_sound_on", "icon_sound_off");
  SettingToggle<RuzaduVaved::ToggleMusicButton>("Music Toggle", strip, 1, "icon_music_on", "icon_music_off");
  SettingToggle<RuzaduVaved::ToggleHapticButton>("Haptic Toggle", strip, 2, "icon_vibration_on", "icon_vibration_off");

  auto* settings = RoundButton<RuzaduVaved::ToggleSettingsButton>("Settings Button", strip, kWidth, 0.0f);
  Picture("Gear", settings->transform(), "icon_gear", Palette::TextLight, 38.0f, {0.0f, 7.0f});
  // The arrow is a picture of its own, so the button can move it without moving the gear.
  settings->iconTransform =
      Picture("Arrow", settings->transform(), "icon_chevron_down", Palette::TextLight, 20.0f, {0.0f, -22.0f})
          ->rectTransform();
  settings->parentTransform = strip;
  settings->minSize = {kWidth, kWidth};
  // Open height is 76 + 8 + 3 * 72 + 8 = 308, which takes in the last toggle's end at 292. The 3
  // is the number of toggles above and must follow it.
  settings->maxSize = {kWidth, kWidth + 8.0f + 3.0f * kToggleStep + 8.0f};
  return settings;
}

void AddGameSceneUi(engine::Canvas* canvas, engine::GameObject* services) {
  // Either argument may be null; its half is then skipped and the other still done.
  if (canvas) BuildSettingsStrip(canvas->transform());
  if (services) services->AddComponent<UiDebugOptions>();
}

}  // namespace content
