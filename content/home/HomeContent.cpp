/*
 * Builds the home menu's level strip and fitness button and hands their controllers to the
 * HomeMenu. Each builder creates the UI objects, stores them in the fields of a controller and
 * sets that controller on the menu last. Small helpers make the pictures, words and badges, with
 * raycasts off so that they don't catch touches meant for a button. AddLevelLabel stands apart and
 * equips a label that already exists.
 */
#include "content/home/HomeContent.h"

#include <string>
#include <string_view>

#include "content/home/FitToWidth.h"
#include "content/kit/ui/Palette.h"
#include "content/kit/ui/Sprites.h"
#include "content/widgets/KitWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "ui/buttons/DefaultButton.h"
#include "ui/home/FitnessButtonController.h"
#include "ui/home/LevelIndicatorController.h"
#include "ui/home/LevelIndicatorHandler.h"
#include "ui/home/LevelNumberPanelController.h"
#include "ui/home/RewardedAvailabilityChecker.h"
#include "ui/menus/HomeMenu.h"

namespace content {

namespace {

using kit::Palette;
using kit::Sprites;
using RuzaduVaved::LevelSystem::GameType;
using RuzaduVaved::MenuSystem::LevelIndicatorController;
using RuzaduVaved::MenuSystem::LevelNumberPanelController;

constexpr float kSlot = 96.0f;
// The strip's discs are drawn at 96 pixels and shown at about 58.
constexpr float kStripScale = 0.6f;

// An empty sprite name leaves a plain coloured panel, as for the strip's background and indicator
// images, whose sprites are not chosen here.
engine::Image* Picture(std::string name, engine::Transform* parent, std::string_view sprite, engine::Color color,
                       engine::Vector2 size) {
  engine::Image* image = engine::UiBuilder::CreatePanel(std::move(name), parent, color, size);
  if (!sprite.empty()) image->SetSprite(Sprites::Get(sprite));
  image->SetRaycastTarget(false);
  return image;
}

engine::Text* Word(std::string name, engine::Transform* parent, std::string text, float fontSize, engine::Color color,
                   engine::Vector2 size, engine::Vector2 position = {}) {
  engine::Text* label = KitWidgets::Label(std::move(name), parent, std::move(text), fontSize, color, size, position);
  label->SetRaycastTarget(false);
  return label;
}

// A small capsule badge with a word or an icon on it.
engine::GameObject* Badge(std::string name, engine::Transform* parent, engine::Color color, engine::Vector2 position,
                          engine::Vector2 size) {
  engine::Image* back = Picture(std::move(name), parent, "pill", color, size);
  // Slicing keeps the capsule's round ends in shape when badges differ in width, from 52 to 120
  // units here.
  back->SetType(engine::Image::Type::Sliced);
  back->SetPixelsPerUnitMultiplier(2.0f);
  back->rectTransform()->SetAnchoredPosition(position);
  return back->gameObject();
}

// Each name yields a pair of sprites with the off one first: level_fitness becomes
// level_fitness_off and level_fitness_on.
LevelNumberPanelController::LevelIndicatorData Icons(GameType type, std::initializer_list<const char*> names) {
  LevelNumberPanelController::LevelIndicatorData data;
  data.GameType = type;
  for (const char* name : names) {
    data.AllActivatedAndDisabledSpritesList.push_back(
        {Sprites::Get(std::string(name) + "_off"), Sprites::Get(std::string(name) + "_on")});
  }
  return data;
}

// Works in three steps: hidden templates, the visible strip with its row, then the controller that
// ties them together.
void BuildLevelStrip(RuzaduVaved::MenuSystem::HomeMenu* menu, engine::Transform* parent) {
  engine::GameObject* holder = engine::GameObject::Create("Level Strip Templates", parent);
  // The dash and the indicator below serve as templates, so their holder stays inactive and they
  // don't show on the menu themselves.
  holder->SetActive(false);
  engine::Image* dash = Picture("Dash", holder->transform(), "dash", engine::Color(1, 1, 1, 0.9f), {32.0f, 12.0f});
  engine::RectTransform* slot = engine::UiBuilder::CreateRect("Level Indicator", holder->transform(), {kSlot, kSlot});
  auto* indicator = slot->gameObject()->AddComponent<LevelIndicatorController>();
  indicator->BackgroundImage(Picture("Background", slot, "", Palette::TextLight, {kSlot, kSlot}));
  indicator->IndicatorImage(Picture("Indicator", slot, "", Palette::TextLight, {kSlot, kSlot}));
  indicator->IndicatorText(Word("Number", slot, "", 46.0f, Palette::TextLight, {kSlot, kSlot}, {0.0f, 2.0f}));

  // The menu scales the strip's object (to nothing on a VIP level); the row inside it keeps
  // itself within the screen's width.
  engine::RectTransform* stripObject = engine::UiBuilder::CreateRect("Level Strip", parent, {500.0f, kSlot});
  stripObject->SetAnchoredPosition({0.0f, 172.0f});
  // Starts at zero width; the size fitter below widens it to its content, and FitToWidth works
  // from that width.
  engine::RectTransform* row = engine::UiBuilder::CreateRect("Row", stripObject, {0.0f, kSlot});
  auto* layout = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  layout->SetSpacing(10.0f);
  layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  // With control and expansion off, the children keep their own sizes, 96 for an indicator and 32
  // for a dash.
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  row->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  // Five indicators and four dashes with eight gaps take 480 + 128 + 80 = 688 units, shown at 0.6
  // as about 413. Past roughly 833 units the row would exceed 500 and is scaled down further.
  auto* fit = row->gameObject()->AddComponent<FitToWidth>();
  fit->scale = kStripScale;
  fit->maxWidth = 500.0f;
  // Sets the scale at once, so that the row has its normal size before FitToWidth first runs.
  row->SetLocalScale({kStripScale, kStripScale, 1.0f});

  auto* strip = stripObject->gameObject()->AddComponent<LevelNumberPanelController>();
  strip->DashSprite = Sprites::Get("dash");
  strip->NextLevelSprite = Sprites::Get("level_next");
  strip->CurrentLevelSprite = Sprites::Get("level_current");
  strip->CompletedLevelSprite = Sprites::Get("level_done");
  // The strip points at objects inside the template holder, so the holder has to live as long as
  // the strip does.
  strip->DashObject = dash->gameObject();
  strip->LevelIndicatorControllerTemplate = indicator;
  strip->LayoutParent = row;
  // Ordinary levels show their number alone; the icon variants follow the remote settings.
  LevelNumberPanelController::LevelIndicatorData numbers;
  numbers.GameType = GameType::Default;
  // One empty pair, so ordinary levels have an entry in the list but no icon sprites.
  numbers.AllActivatedAndDisabledSpritesList.push_back({});
  strip->LevelIndicatorDataList = {numbers,
                                   Icons(GameType::VIP, {"level_vip_diamond", "level_vip_star", "level_vip_gift"}),
                                   Icons(GameType::Draft, {"level_draft_trophy", "level_draft_flag"}),
                                   Icons(GameType::Fitness, {"level_fitness"})};
  menu->levelNumberPanelController = strip;
}

// Lays out the round play button, two badges above it and a countdown below, all under one root
// that the menu can scale.
void BuildFitnessButton(RuzaduVaved::MenuSystem::HomeMenu* menu, engine::Transform* parent) {
  engine::RectTransform* root = engine::UiBuilder::CreateRect("Fitness Button", parent, {120.0f, 160.0f});
  root->SetAnchoredPosition({-200.0f, 50.0f});
  // Scaled to nothing instead of switched off, so the root object and its components stay active
  // while it can't be seen.
  root->SetLocalScale(engine::Vector3::zero());  // until the menu says it is offered
  auto* controller = root->gameObject()->AddComponent<RuzaduVaved::FitnessButtonController>();

  engine::Button* button =
      KitWidgets::Button("Fitness Play Button", root, "", Palette::Negative, {104.0f, 104.0f}, {0.0f, 20.0f});
  // Relies on KitWidgets::Button having put a DefaultButton on the button it returns.
  button->GetComponent<RuzaduVaved::DefaultButton>()->description = "FITNESS";
  engine::Image* icon = KitWidgets::Icon("Icon", button->transform(), "icon_dumbbell", Palette::TextLight, 62.0f,
                                         {0.0f, 6.0f});
  controller->button = button;
  controller->icon = icon->transform();

  // Today's free play; after it, a video (dimmed while none is ready).
  engine::GameObject* free = Badge("Free", root, Palette::Gold, {36.0f, 70.0f}, {70.0f, 32.0f});
  Word("Label", free->transform(), "FREE", 19.0f, Palette::Text, {70.0f, 32.0f});
  engine::GameObject* video = Badge("Video", root, Palette::Special, {38.0f, 70.0f}, {52.0f, 32.0f});
  // The same icon lies twice on one spot, once at full strength and once at 40 percent opacity;
  // the checker gets the first as its on object and the second as its off object.
  engine::Image* ready = Picture("Ready", video->transform(), "icon_video", Palette::TextLight, {24.0f, 24.0f});
  engine::Image* waiting =
      Picture("Waiting", video->transform(), "icon_video", engine::Color(1, 1, 1, 0.4f), {24.0f, 24.0f});
  auto* availability = video->AddComponent<RuzaduVaved::RewardedAvailabilityChecker>();
  availability->onRewardedObjects = {ready->gameObject()};
  availability->offRewardedObjects = {waiting->gameObject()};
  controller->activatedPanel = free;
  controller->disabledPanel = video;

  // Takes the dark panel colour apart to give it an alpha of 0.85, which lets some of the
  // background through.
  engine::GameObject* clock = Badge("Countdown", root, engine::Color(Palette::PanelDark.r, Palette::PanelDark.g,
                                                                    Palette::PanelDark.b, 0.85f),
                                    {0.0f, -54.0f}, {120.0f, 34.0f});
  // Starts empty; the controller holds the label so that it can write the remaining time.
  controller->countdownText = Word("Text", clock->transform(), "", 20.0f, Palette::TextLight, {120.0f, 34.0f});
  menu->fitnessButtonController = controller;
}

}  // namespace

// The menu must not be null, since both builders write their controller into it.
void HomeContent::AddLevelStripAndFitnessButton(RuzaduVaved::MenuSystem::HomeMenu* menu, engine::Transform* parent) {
  BuildLevelStrip(menu, parent);
  BuildFitnessButton(menu, parent);
}

// The handler goes on the label's own object and points back at it, so the two share one lifetime.
void HomeContent::AddLevelLabel(engine::Text* label) {
  label->gameObject()->AddComponent<RuzaduVaved::StandardUiComponents::LevelIndicatorHandler>()->levelText = label;
}

}  // namespace content
