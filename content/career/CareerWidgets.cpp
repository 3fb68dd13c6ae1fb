/*
 * Builds the career's UI pieces from code and wires the created images and labels into the
 * controllers that drive them. The stat row and the muscle-mass panel are made at once under a
 * given parent, while the stat bar and the star are prefabs with a builder that works on the root
 * it is given. Texts and fills start empty or at zero, as the controllers are expected to set
 * them. Positions are offsets from the parent's centre, so left edges are found by subtracting
 * half of the width.
 */
#include "content/career/CareerWidgets.h"

#include "character/stats/Arrow.h"
#include "character/stats/CharacterProfileDataController.h"
#include "character/stats/CharacterProfileUIController.h"
#include "character/stats/CharacterStatsController.h"
#include "character/stats/MuscleMassPanelController.h"
#include "character/stats/Star.h"
#include "character/stats/StatsProfilerVisualData.h"
#include "content/kit/ui/Palette.h"
#include "content/widgets/KitWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace content {

namespace {

using kit::Palette;
using RuzaduVaved::LevelSystem::StatsType;

// Makes an image that is revealed by its fill amount along the horizontal, starting at nothing. It
// takes no raycasts, so it cannot catch a tap meant for what lies under it.
engine::Image* Filled(std::string name, engine::Transform* parent, std::string_view sprite, engine::Vector2 size,
                      engine::Color color) {
  engine::Image* image = engine::UiBuilder::CreatePanel(std::move(name), parent, color, size);
  image->SetSprite(sprite);
  image->SetType(engine::Image::Type::Filled);
  image->SetFillMethod(engine::Image::FillMethod::Horizontal);
  image->SetFillOrigin(0);
  image->SetFillAmount(0.0f);
  image->SetRaycastTarget(false);
  return image;
}

engine::Text* LeftLabel(std::string name, engine::Transform* parent, std::string text, float fontSize,
                        engine::Color color, engine::Vector2 size, engine::Vector2 position) {
  engine::Text* label = KitWidgets::Label(std::move(name), parent, std::move(text), fontSize, color, size, position);
  label->SetAlignment(engine::TextAnchor::MiddleLeft);
  return label;
}

}  // namespace

// Shared by the won menu's rows and the profile's bars, so a name, icon or colour changed here
// changes in both. The list is built on the first call and lives on, so references into it stay
// valid.
const std::vector<CareerWidgets::StatLook>& CareerWidgets::StatLooks() {
  static const std::vector<StatLook> looks = {
      {StatsType::Fame, "Fame", "icon_star", Palette::StatFame},
      {StatsType::Health, "Health", "icon_heart", Palette::StatHealth},
      {StatsType::Skill, "Skill", "icon_bolt", Palette::StatSkill},
      {StatsType::Fans, "Fans", "icon_users", Palette::StatFans},
      {StatsType::Happiness, "Happiness", "icon_smile", Palette::StatHappiness},
  };
  return looks;
}

RuzaduVaved::CharacterStatsController* CareerWidgets::StatRow(const std::string& name, engine::Transform* parent,
                                                              engine::Vector2 position) {
  engine::RectTransform* row = engine::UiBuilder::CreateRect(name, parent, kRowSize);
  row->SetAnchoredPosition(position);
  auto* controller = row->gameObject()->AddComponent<RuzaduVaved::CharacterStatsController>();
  float badge = kRowSize.y;
  // The badge is as wide as the row is high, flush with the left edge: -150 + 28 puts its centre
  // at x = -122.
  engine::Vector2 badgeAt{-kRowSize.x / 2 + badge / 2, 0.0f};
  controller->background = KitWidgets::Icon("Background", row, "circle", Palette::PanelDark, badge, badgeAt);
  // The icon takes its sprite's own size when it is set; the scale brings it into the badge.
  engine::Image* icon = KitWidgets::Icon("Icon", row, "icon_star", Palette::TextLight, 128.0f, badgeAt);
  // 128 * 0.34 is about 43.5, which fits the 56-unit badge with a margin around it.
  icon->transform()->SetLocalScale({0.34f, 0.34f, 1.0f});
  controller->icon = icon;
  // The text takes what the badge leaves, less a gap of 14: 300 - 56 - 14 = 230 wide. Centred at
  // 28 + 7 = 35 it runs from -80 to the row's right edge at 150, while the badge ends at -94.
  controller->statText = LeftLabel("Stat Text", row, "", 30.0f, Palette::Text, {kRowSize.x - badge - 14.0f, kRowSize.y},
                                   {badge / 2 + 7.0f, 0.0f});
  return controller;
}

engine::Prefab CareerWidgets::StatBarTemplate() {
  return engine::Prefab("Stat Bar", [](engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(kBarSize);
    // Loaded inside the builder and not captured from outside, because the asset itself holds this
    // template: loading it while the template is being made would ask for an asset that is still
    // under construction.
    auto* looks = engine::Resources::Load<RuzaduVaved::StatsProfilerVisualData>(
        RuzaduVaved::StatsProfilerVisualData::kResourceName);
    auto* view = root.AddComponent<RuzaduVaved::CharacterProfileUIController>();
    view->scriptable = looks;
    float badge = 58.0f;
    float left = -kBarSize.x / 2;
    KitWidgets::Icon("Badge", rect, "circle", Palette::PanelDark, badge, {left + badge / 2, 0.0f});
    view->icon = KitWidgets::Icon("Icon", rect, "icon_star", Palette::TextLight, 34.0f, {left + badge / 2, 0.0f});
    // The bar column starts 12 units after the badge: left is -220, so barLeft is -220 + 58 + 12 =
    // -150, and the width of 370 ends it at the root's right edge, 220.
    float barLeft = left + badge + 12.0f;
    float barWidth = kBarSize.x - badge - 12.0f;
    // Name and target text split the column in halves of 185 units, so their centres sit at a
    // quarter and three quarters of it: -57.5 and 127.5.
    view->barName = LeftLabel("Bar Name", rect, "", 24.0f, Palette::Text, {barWidth * 0.5f, 30.0f},
                              {barLeft + barWidth * 0.25f, 18.0f});
    view->targetText = KitWidgets::Label("Target Text", rect, "", 22.0f, Palette::TextMuted, {barWidth * 0.5f, 30.0f},
                                         {barLeft + barWidth * 0.75f, 18.0f});
    view->targetText->SetAlignment(engine::TextAnchor::MiddleRight);
    engine::Vector2 barAt{barLeft + barWidth / 2, -14.0f};
    engine::Image* back = engine::UiBuilder::CreatePanel("Bar Back", rect, Palette::PanelMuted, {barWidth, 26.0f});
    back->SetSprite("bar_back");
    back->SetType(engine::Image::Type::Sliced);
    back->rectTransform()->SetAnchoredPosition(barAt);
    // Same size and place as the back, and created after it so that it draws on top. Keep the two
    // in step when resizing the bar.
    engine::Image* fill = Filled("Fill", rect, "bar_fill", {barWidth, 26.0f}, Palette::Accent);
    fill->rectTransform()->SetAnchoredPosition(barAt);
    view->fillImage = fill;

    // The data part and the view point at each other and share one settings asset, so both links
    // must be set before either is used.
    auto* data = engine::GameObject::Create("Data", rect)->AddComponent<RuzaduVaved::CharacterProfileDataController>();
    data->scriptable = looks;
    data->uiController = view;
    view->dataController = data;
  });
}

engine::Prefab CareerWidgets::StarTemplate() {
  return engine::Prefab("Star", [](engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({60.0f, 60.0f});
    // The dim star stays visible behind the fill and shows the part not yet earned; it is created
    // first so that the gold covers it.
    engine::Image* dim = engine::UiBuilder::CreatePanel("Empty", rect, Palette::Disabled, {60.0f, 60.0f});
    dim->SetSprite("star");
    dim->SetRaycastTarget(false);
    auto* star = root.AddComponent<RuzaduVaved::Star>();
    star->fillImage = Filled("Fill", rect, "star", {60.0f, 60.0f}, Palette::Gold);
  });
}

// Makes the card with its title, percent, star row and arrow, and returns the controller on the
// card. No stars are created here: the controller gets the parent and the template to make them
// from.
RuzaduVaved::MuscleMassPanelController* CareerWidgets::MuscleMassPanel(engine::Transform* parent,
                                                                       engine::Vector2 position) {
  engine::Image* card = KitWidgets::Card("Muscle Mass Panel", parent, {440.0f, 150.0f}, position, Palette::Panel);
  auto* panel = card->gameObject()->AddComponent<RuzaduVaved::MuscleMassPanelController>();
  // The skin is the controller's own object, so switching the skin off also makes the controller
  // inactive.
  panel->skin = card->gameObject();
  KitWidgets::Icon("Dumbbell", card->transform(), "icon_dumbbell", Palette::Primary, 40.0f, {-180.0f, 38.0f});
  LeftLabel("Title", card->transform(), "MUSCLE MASS", 24.0f, Palette::Text, {240.0f, 36.0f}, {-30.0f, 38.0f});
  panel->percentText = KitWidgets::Label("Percent", card->transform(), "0%", 30.0f, Palette::Accent, {120.0f, 40.0f},
                                         {150.0f, 38.0f});
  engine::RectTransform* stars = engine::UiBuilder::CreateRect("Stars", card->transform(), {360.0f, 64.0f});
  stars->SetAnchoredPosition({-20.0f, -28.0f});
  auto* layout = stars->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  layout->SetSpacing(10.0f);
  layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  // With size control and expansion off, the stars keep the 60 units of their template. Five of
  // them with four gaps of 10 take 340 of the row's 360, so a sixth would not fit.
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  panel->starParent = stars;
  panel->starTemplate = StarTemplate();
  auto* arrow = engine::GameObject::Create("Arrow", card->transform())->AddComponent<RuzaduVaved::Arrow>();
  // The star row spans -200 to 160, and the 44-unit arrow at 188 spans 166 to 210, so it clears
  // the stars and stays inside the card's edge at 220.
  arrow->gameObject()->AddComponent<engine::RectTransform>()->SetAnchoredPosition({188.0f, -28.0f});
  arrow->skin = KitWidgets::Icon("Arrow Skin", arrow->transform(), "icon_arrow_up", Palette::Positive, 44.0f, {});
  panel->arrow = arrow;
  return panel;
}

}  // namespace content
