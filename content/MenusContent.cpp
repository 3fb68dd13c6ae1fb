/*
 * Builds the home, play, pause, won and fail menus under one full-screen object on the canvas,
 * beside the menu service. Each builder follows the same path: make a switched-off panel object,
 * add its menu component, create the widgets and store in the menu those it drives, wire the
 * clicks, then wake the panel. Clicks go to the menu itself, to a handler component or straight to
 * the game service. Widgets created later lie over earlier ones, so backdrops come first.
 */
#include "content/MenusContent.h"

#include <memory>
#include <string>

#include "content/LevelLabel.h"
#include "content/MenuWidgets.h"
#include "content/home/HomeContent.h"
#include "character/stats/CharacterStatsController.h"
#include "content/career/CareerWidgets.h"
#include "content/career/PlayerPortrait.h"
#include "content/kit/ui/Palette.h"
#include "content/widgets/KitWidgets.h"
#include "character/stats/StatsVisualData.h"
#include "core/game/GameService.h"
#include "core/registry/Zorvik.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/buttons/DefaultButton.h"
#include "ui/menus/GameFailMenu.h"
#include "ui/menus/GamePlayMenu.h"
#include "ui/menus/GameWonMenu.h"
#include "ui/menus/HomeMenu.h"
#include "ui/menus/MenuService.h"
#include "ui/menus/PauseMenu.h"
#include "ui/menus/RetryButtonHandler.h"
#include "ui/popups/SettingsButtonHandler.h"

namespace content {

namespace {

using kit::Palette;
using namespace RuzaduVaved::MenuSystem;
using RuzaduVaved::DefaultButton;
using RuzaduVaved::Zorvik;
using RuzaduVaved::GameSystem::GameService;

template <class T>
T* MakeMenu(engine::GameObject* object) {
  return object->AddComponent<T>();
}

void BuildHome(engine::Transform* parent) {
  engine::GameObject* object = MenuWidgets::PanelObject("Home Menu", parent, 0.25f, 0.2f);
  auto* menu = MakeMenu<HomeMenu>(object);
  // The player taps to play: the home waits for him.
  menu->autoStartGame = false;
  // Made before the other widgets so that it lies behind them: a button on top gets its own press,
  // and a tap elsewhere starts the game.
  menu->backgroundButton = MenuWidgets::InvisibleButton("Background Button", object->transform());

  engine::Image* title = KitWidgets::Card("Level Title", object->transform(), {420.0f, 170.0f}, {0.0f, 300.0f},
                                         Palette::PanelDark);
  // Lets a tap on the title card through to the background button.
  title->SetRaycastTarget(false);
  // The group covers the card and both its labels, so the menu can fade them as one.
  menu->levelTextCG = title->gameObject()->AddComponent<engine::CanvasGroup>();
  engine::Text* level = KitWidgets::Label("Level Label", title->transform(), "LEVEL 1", 58.0f, Palette::TextLight,
                                          {400.0f, 80.0f}, {0.0f, 22.0f});
  // The "LEVEL 1" above is only the starting text; this hands the label over to the home content
  // to look after.
  HomeContent::AddLevelLabel(level);
  KitWidgets::Label("Tagline", title->transform(), "ROAD TO THE DRAFT", 26.0f, Palette::Gold, {400.0f, 40.0f},
                    {0.0f, -42.0f});

  menu->profileButton =
      MenuWidgets::IconButton(kProfileButton, object->transform(), "PROFILE", "icon_user", Palette::Primary, 96.0f,
                              {200.0f, 60.0f});
  menu->profileButton->OnPointerClickEvent().Wire(menu, &HomeMenu::OnProfileButtonClicked);
  menu->upgradeButton = MenuWidgets::IconButton("Upgrade Button", object->transform(), "OUTFITS", "icon_shirt",
                                                Palette::Accent, 96.0f, {200.0f, -90.0f});
  menu->upgradeButton->OnPointerClickEvent().Wire(menu, &HomeMenu::AppearUpgradeUI);

  // Takes the menu as well as the parent, so the widgets made there can be tied to this menu.
  HomeContent::AddLevelStripAndFitnessButton(menu, object->transform());
  menu->playButton = MenuWidgets::Button(kPlayButton, object->transform(), "PLAY", Palette::Positive,
                                         {300.0f, 110.0f}, {0.0f, -285.0f}, "icon_play");
  MenuWidgets::Caption(object->transform(), "TAP ANYWHERE TO START", 22.0f, {320.0f, 40.0f}, {0.0f, -372.0f});
  // Has to stay last: the menu starts up on waking and should find its fields filled.
  MenuWidgets::Wake(object);
}

void BuildGamePlay(engine::Transform* parent) {
  engine::GameObject* object = MenuWidgets::PanelObject("Game Play Menu", parent);
  MakeMenu<GamePlayMenu>(object);
  // The play menu has no backdrop, and its pill ignores touches, so the field behind stays visible
  // and playable.
  engine::Image* pill = KitWidgets::Card("Level Pill", object->transform(), {160.0f, 60.0f}, {-90.0f, 422.0f},
                                        Palette::PanelDark);
  pill->SetSprite("pill");
  pill->SetRaycastTarget(false);
  KitWidgets::Label("Level Label", pill->transform(), "LEVEL 1", 28.0f, Palette::TextLight, {160.0f, 60.0f}, {})
      ->gameObject()
      ->AddComponent<LevelLabel>();
  // The label is empty because the icon added below stands in for it.
  DefaultButton* pause =
      MenuWidgets::Button(kPauseButton, object->transform(), "", Palette::Primary, {76.0f, 76.0f}, {218.0f, 345.0f});
  KitWidgets::Icon("Icon", pause->transform(), "icon_pause", Palette::TextLight, 40.0f, {0.0f, 4.0f});
  pause->OnPointerClickEvent().Wire([] {
    // The service is looked up at each click rather than captured, so no pointer can go stale;
    // without a service the click does nothing.
    if (auto* game = Zorvik::GetService<GameService>()) game->PauseGame();
  });
  MenuWidgets::Wake(object);
}

void BuildPause(engine::Transform* parent) {
  engine::GameObject* object = MenuWidgets::PanelObject("Pause Menu", parent);
  auto* menu = MakeMenu<PauseMenu>(object);
  MenuWidgets::Dim(object->transform());
  // Passing the menu enters the card's pop animation in it, so the card grows and shrinks with the
  // panel.
  engine::Image* card = MenuWidgets::PopCard(menu, object->transform(), {420.0f, 450.0f}, {0.0f, 0.0f}, Palette::Panel);
  MenuWidgets::Badge(card->transform(), "icon_pause", Palette::Primary, 110.0f, {0.0f, 140.0f});
  KitWidgets::Label("Title", card->transform(), "PAUSED", 44.0f, Palette::Text, {380.0f, 60.0f}, {0.0f, 45.0f});
  DefaultButton* resume = MenuWidgets::Button(kResumeButton, card->transform(), "RESUME", Palette::Positive,
                                              {300.0f, 96.0f}, {0.0f, -50.0f}, "icon_play");
  resume->OnPointerClickEvent().Wire([] {
    // Only the game state is asked to change here; the button does not hide the panel itself.
    if (auto* game = Zorvik::GetService<GameService>()) game->ResumeGame();
  });
  DefaultButton* settings = MenuWidgets::Button(kPauseSettingsButton, card->transform(), "SETTINGS", Palette::Primary,
                                                {300.0f, 80.0f}, {0.0f, -155.0f}, "icon_gear");
  // The handler sits on the button's own object, so it lives exactly as long as the button that
  // calls it.
  auto* handler = settings->gameObject()->AddComponent<RuzaduVaved::StandardUiComponents::SettingsButtonHandler>();
  settings->OnPointerClickEvent().Wire(handler,
                                       &RuzaduVaved::StandardUiComponents::SettingsButtonHandler::OnSettingsButtonClick);
  MenuWidgets::Wake(object);
}

// Falls from above the view when a level is won: one burst per colour.
std::vector<engine::Ref<engine::ParticleSystem>> BuildConfetti() {
  std::vector<engine::Ref<engine::ParticleSystem>> systems;
  // Created without a parent, since the particles belong to the 3D world and not to the canvas.
  engine::GameObject* root = engine::GameObject::Create("Confetti");
  root->transform()->SetPosition({0.0f, 6.4f, -6.0f});
  // One material serves all the systems; the colours come from each system's start colour.
  auto material = std::make_shared<engine::Material>("Particles/Unlit", "Confetti");
  int index = 0;
  for (engine::Color color : {Palette::Gold, Palette::Negative, Palette::Primary, Palette::Positive, Palette::Special}) {
    engine::GameObject* go = engine::GameObject::Create("Confetti " + std::to_string(index), root->transform());
    // Spreads the five systems from x = -2 to x = 2, one unit apart, around the root.
    go->transform()->SetLocalPosition({-2.0f + static_cast<float>(index), 0.0f, 0.0f});
    go->transform()->SetEulerAngles({-90.0f, 0.0f, 0.0f});
    auto* system = go->AddComponent<engine::ParticleSystem>();
    auto& main = system->main();
    main.loop = false;
    // Neither looping nor self-starting: the systems wait until they are played, and each play is
    // a single shower.
    main.playOnAwake = false;
    main.duration = 1.0f;
    main.startLifetime = {2.0f, 3.0f};
    main.startSpeed = {2.0f, 4.5f};
    main.startSize = {0.06f, 0.12f};
    main.startColor = color;
    main.gravityModifier = 0.35f;
    // Pieces already in the air keep their own path even if the emitter is moved.
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    system->emission().rateOverTime = 0.0f;
    // With the steady rate at zero, the bursts give all the pieces: 24 at once and 14 a quarter of
    // a second later, so 38 per colour and 190 in all.
    system->emission().bursts = {{0.0f, 24, 1, 0.01f}, {0.25f, 14, 1, 0.01f}};
    system->shape().angle = 55.0f;
    system->shape().radius = 0.6f;
    // Seeds run from 1234 to 1238, so the colours don't fall in the same pattern, yet each repeats
    // its own.
    system->SetRandomSeed(static_cast<std::uint32_t>(1234 + index));
    system->SetMaterial(material);
    systems.emplace_back(system);
    ++index;
  }
  return systems;
}

void BuildWon(engine::Transform* parent) {
  engine::GameObject* object = MenuWidgets::PanelObject("Game Won Menu", parent);
  auto* menu = MakeMenu<GameWonMenu>(object);
  // The menu keeps references to the systems, as they are not among its children.
  menu->conffeties = BuildConfetti();
  MenuWidgets::Dim(object->transform());
  engine::Image* card = MenuWidgets::PopCard(menu, object->transform(), {500.0f, 760.0f}, {0.0f, -20.0f}, Palette::Panel);
  engine::Transform* content = card->transform();
  // Made before the badge with the same centre, so it shines out from behind it. The badge's top
  // is at 330 + 65 = 395, 15 above the edge of the 760-high card.
  KitWidgets::Icon("Glow", content, "glow", Palette::Gold, 260.0f, {0.0f, 330.0f});
  MenuWidgets::Badge(content, "icon_trophy", Palette::Gold, 130.0f, {0.0f, 330.0f});
  KitWidgets::Label("Title", content, "LEVEL COMPLETE!", 40.0f, Palette::Text, {420.0f, 56.0f}, {0.0f, 225.0f});

  // The player beside his gains, from the knees up.
  menu->renderCharacter = PlayerPortrait::Add("Won", content, {150.0f, 230.0f}, {-160.0f, 40.0f},
                                              {{0.0f, 1.2f, 2.9f}, 0.0f, 30.0f});

  // The stat rows, one under the other: as many as a level can list.
  engine::RectTransform* stats = engine::UiBuilder::CreateRect("Stats", content, {300.0f, 300.0f});
  stats->SetAnchoredPosition({85.0f, 40.0f});
  auto* layout = stats->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  layout->SetSpacing(4.0f);
  layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  // The layout only places the rows and neither resizes nor stretches them, so each keeps the size
  // it was built with.
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  // The menu gets the rows' parent, not the rows one by one.
  menu->layoutRect = stats;
  // One row for each known stat look, so a new look brings its row along. They are built with an
  // empty stat, and are named from 1.
  for (std::size_t i = 0; i < CareerWidgets::StatLooks().size(); ++i) {
    CareerWidgets::StatRow("Stat Row " + std::to_string(i + 1), stats, {});
  }
  // Fetched by name, so this resource has to be registered before the menus are built.
  menu->visualData = engine::Resources::Load<RuzaduVaved::StatsVisualData>(RuzaduVaved::StatsVisualData::kResourceName);

  engine::Image* money = KitWidgets::Card("Money", content, {260.0f, 74.0f}, {0.0f, -160.0f}, Palette::PanelDark);
  money->SetSprite("pill");
  KitWidgets::Icon("Coin", money->transform(), "icon_coin", Palette::TextLight, 58.0f, {-88.0f, 0.0f});
  KitWidgets::Label("Plus", money->transform(), "+", 38.0f, Palette::Gold, {40.0f, 60.0f}, {-42.0f, 2.0f});
  engine::Text* amount =
      KitWidgets::Label("Money Text", money->transform(), "0", 40.0f, Palette::Gold, {150.0f, 60.0f}, {40.0f, 2.0f});
  // Left-aligned so that the amount grows away from the plus sign: the label's left edge is at 40
  // - 75 = -35, whatever the number of digits.
  amount->SetAlignment(engine::TextAnchor::MiddleLeft);
  menu->moneyText = amount;

  DefaultButton* next = MenuWidgets::Button(kContinueButton, content, "CONTINUE", Palette::Positive, {320.0f, 100.0f},
                                            {0.0f, -280.0f}, "icon_arrow_right");
  next->OnPointerClickEvent().Wire(menu, &GameWonMenu::Continue);
  MenuWidgets::Wake(object);
}

void BuildFail(engine::Transform* parent) {
  engine::GameObject* object = MenuWidgets::PanelObject("Game Fail Menu", parent);
  auto* menu = MakeMenu<GameFailMenu>(object);
  MenuWidgets::Dim(object->transform());
  engine::Image* card = MenuWidgets::PopCard(menu, object->transform(), {460.0f, 620.0f}, {0.0f, 10.0f}, Palette::Panel);
  engine::Transform* content = card->transform();
  KitWidgets::Label("Title", content, "LEVEL FAILED", 42.0f, Palette::Negative, {420.0f, 56.0f}, {0.0f, 250.0f});
  // The menu keeps this label, so the sentence here can be replaced when the panel is used.
  menu->consolationText = KitWidgets::Label("Consolation", content, "Shake it off, champ. Go again!", 24.0f,
                                            Palette::TextMuted, {420.0f, 40.0f}, {0.0f, 200.0f});

  // The countdown: a ring that drains around the replay sign.
  KitWidgets::Icon("Countdown Back", content, "ring", Palette::PanelMuted, 170.0f, {0.0f, 70.0f});
  // Same size and centre as the muted ring made before it, which shows through wherever this one
  // has drained.
  engine::Image* ring = KitWidgets::Icon("Countdown", content, "ring", Palette::Accent, 170.0f, {0.0f, 70.0f});
  ring->SetType(engine::Image::Type::Filled);
  ring->SetFillMethod(engine::Image::FillMethod::Radial360);
  // 1 is the full circle and 0 is none of it; the menu lowers the amount through countDownImage.
  ring->SetFillAmount(1.0f);
  menu->countDownImage = ring;
  KitWidgets::Icon("Countdown Icon", content, "icon_retry", Palette::Accent, 80.0f, {0.0f, 70.0f});

  // The retry button sits in a holder that the menu scales in, apart from the button's own
  // press animation.
  engine::RectTransform* holder = engine::UiBuilder::CreateRect("Retry", content, {320.0f, 100.0f});
  holder->SetAnchoredPosition({0.0f, -90.0f});
  DefaultButton* retry =
      MenuWidgets::Button(kRetryButton, holder, "RETRY", Palette::Accent, {320.0f, 100.0f}, {0.0f, 0.0f}, "icon_retry");
  // The handler goes on the holder, because that is the object the menu scales; the button inside
  // passes its clicks up to it.
  auto* retryHandler = holder->gameObject()->AddComponent<RetryButtonHandler>();
  retry->OnPointerClickEvent().Wire(retryHandler, &RetryButtonHandler::OnRetryButtonClick);
  menu->retryButton = retryHandler;
  menu->retryButtonAppearDelay = 0.6f;

  DefaultButton* skip = MenuWidgets::Button(kSkipButton, content, "SKIP LEVEL", Palette::Special, {320.0f, 86.0f},
                                            {0.0f, -200.0f}, "icon_video");
  skip->OnPointerClickEvent().Wire(menu, &GameFailMenu::OnClickSkipButton);
  // Both buttons are listed as plain engine buttons, so the menu can treat them alike. A further
  // button on this card would have to be added here too.
  menu->buttons = {retry->GetComponent<engine::Button>(), skip->GetComponent<engine::Button>()};
  MenuWidgets::Wake(object);
}

}  // namespace

void AddMenus(engine::Canvas* canvas) {
  // Without a canvas there is nothing to attach to, so no menu and no service is made.
  if (!canvas) return;
  // Comes before the builders, because each of them wakes its panel, which registers it, and the
  // service should exist by then.
  canvas->gameObject()->AddComponent<MenuService>();
  engine::GameObject* menus = KitWidgets::FullScreen("Menus", canvas->transform())->gameObject();
  BuildHome(menus->transform());
  BuildGamePlay(menus->transform());
  BuildPause(menus->transform());
  BuildWon(menus->transform());
  BuildFail(menus->transform());
}

}  // namespace content
