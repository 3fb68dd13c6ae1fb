/*
 * Builds the draft levels, each from one DraftSpec that feeds two halves. MakeDraftLevels produces
 * the level data, with one offer asset per team; BuildScene produces the player, cameras, cards
 * and handlers when the scene is built. The halves meet through the scene name and the mini game
 * id, and the number and order of offers must agree between assets and cards. RegisterDraftLevels
 * has to run before a draft scene is built, since the scene loads the character's controller by
 * name.
 */
#include "content/levels/draft/DraftLevels.h"

#include <string>
#include <utility>
#include <vector>

#include "character/team/TeamUniformManager.h"
#include "content/career/PlayerCharacter.h"
#include "content/characters/PlayerCharacterContent.h"
#include "content/characters/TeamCatalogue.h"
#include "content/characters/TeamUniformContent.h"
#include "content/kit/models/CharacterFactory.h"
#include "content/kit/models/TeamKits.h"
#include "content/kit/ui/Palette.h"
#include "content/levels/common/LevelCameraPoses.h"
#include "content/levels/common/TriggerController.h"
#include "content/widgets/KitWidgets.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "minigames/skill/draftoffer/DraftData.h"
#include "minigames/skill/draftoffer/DraftOfferManager.h"
#include "minigames/skill/draftoffer/DraftOfferMiniGame.h"
#include "minigames/skill/draftoffer/DraftOfferMiniGameHandler.h"
#include "minigames/skill/draftoffer/DraftOfferMiniGameSceneLevelHandler.h"
#include "minigames/skill/draftoffer/DraftOfferSceneLevel.h"
#include "minigames/skill/draftoffer/DraftOfferUIHandler.h"
#include "minigames/skill/draftoffer/DraftPickButton.h"

namespace content::levels {

namespace {

using namespace RuzaduVaved::DraftOffer;
using engine::Vector2;
using engine::Vector3;
using kit::Palette;

// Shared by all drafts, and set on both the DraftOfferMiniGame and its handler in the scene; the
// two must stay equal.
constexpr const char* kMiniGameID = "draft_offer";
constexpr const char* kCharacterController = "Levels/Draft/Character";
// The cards' canvas is laid out on a 1080-wide screen, the width it always has: the picked
// team's icon moves to x 540 from the left edge, the middle.
constexpr float kWidth = 1080.0f;
// Distance of each of two cards from the middle. Cards are 470 wide, so at -250 and 250 they leave
// a gap of 30 between them and end at 485 on either side, inside the 1040-wide background.
constexpr float kCardX = 250.0f;
// Used for both the icons and the glow, so that they stay on one row.
constexpr float kIconY = 330.0f;
// The player stands before the home end zone, facing the cameras.
const Vector3 kPlayerSpot{0.0f, 0.0f, -30.0f};

// The texts are shown as written; nothing here parses the sums or counts.
struct Offer {
  int kit;  // the team's kit, whose id is the team's id
  const char* money;
  const char* titles;
  const char* role;
};

// The scene string is both the key the builder is registered under and the reference stored in the
// level.
struct DraftSpec {
  const char* id;
  const char* scene;
  const char* header;
  std::vector<Offer> offers;
};

// The registered scene builders keep references to these elements, so the list must live as long
// as the process and must not change after it is made.
const std::vector<DraftSpec>& Drafts() {
  static const std::vector<DraftSpec> drafts = {
      {"draft_rookie",
       "Levels/DraftRookie",
       "Rookie draft",
       {{1, "$1.2M · 3 YEARS", "3 TITLES", "STARTER"}, {2, "$950K · 4 YEARS", "5 TITLES", "BACKUP"}}},
      {"draft_veteran",
       "Levels/DraftVeteran",
       "Free agency",
       {{7, "$6.5M · 2 YEARS", "7 TITLES", "CAPTAIN"}, {8, "$8.0M · 3 YEARS", "1 TITLE", "STARTER"}}},
  };
  return drafts;
}

// The kit's logo drawn four times its size on the cards.
std::shared_ptr<engine::Sprite> TeamIcon(const kit::TeamKits::Kit& team) {
  // The width serves for both sides, so the logo has to be square.
  auto size = static_cast<float>(team.logo->width());
  // 25 is a quarter of the 100 the kit's own sprites are created with, which gives the fourfold
  // size.
  auto sprite = engine::Sprite::Create(team.logo, engine::Rect(0.0f, 0.0f, size, size), {0.5f, 0.5f}, 25.0f);
  sprite->SetName("Draft Icon " + team.id);
  return sprite;
}

// Makes a separate asset for each offer. Name, id and icon come from the team's kit, the values
// from the offer, and the row headings are fixed here.
std::shared_ptr<DraftData> MakeDraftData(const Offer& offer) {
  const kit::TeamKits::Kit& team = kit::TeamKits::Get(offer.kit);
  auto data = std::make_shared<DraftData>();
  auto& d = data->draftOfferData;
  d.team = {team.displayName, team.id, TeamIcon(team)};
  d.offer = {"CONTRACT", offer.money};
  d.championship = {"CHAMPIONSHIPS", offer.titles};
  d.position = {"ROLE", offer.role};
  return data;
}

std::shared_ptr<engine::AnimatorController> BuildCharacterController() {
  // The first string is both state and trigger, the second the clip: "Approve" plays "Celebrate"
  // and then returns to "Idle", not to "Sit". "Sit" has no way back by itself.
  return TriggerController::Build(kCharacterController, {{"Sit", "Sit", false}, {"Approve", "Celebrate", true}});
}

// The kit's rounded sprites drawn with their corners at the size they have on the 540-wide
// screens.
void Doubled(engine::Image* image) { image->SetPixelsPerUnitMultiplier(0.5f); }

engine::Text* Label(const char* name, engine::Transform* parent, float size, engine::Color color, float y,
                    bool bold = true) {
  // The text starts empty, as these labels are handed to the UI handler through its references.
  // The box height follows the font: size 30 gives 42, size 64 gives 89.6. The width of 440 leaves
  // 15 on each side of the card.
  return KitWidgets::Label(name, parent, "", size, color, {440.0f, size * 1.4f}, {0.0f, y}, bold);
}

// One offer card: its labels and its pick button.
DraftOfferUIHandler::References BuildCard(engine::Transform* root, float x, DraftPickButton** pick) {
  // The team icon is not set here; BuildOfferCards adds it once all the cards exist. The pick
  // button goes back through the pointer argument, which must not be null.
  DraftOfferUIHandler::References refs;
  engine::Image* card = KitWidgets::Card("Offer Card", root, {470.0f, 1120.0f}, {x, -40.0f}, Palette::Panel);
  Doubled(card);
  engine::Transform* c = card->transform();
  refs.teamNames = Label("Team Name", c, 64.0f, Palette::Text, 175.0f);
  // Each heading sits 50 above its value, and the three pairs are 140 apart: 70, -70 and -210.
  refs.offer.headerText = Label("Offer Header", c, 30.0f, Palette::TextMuted, 70.0f);
  refs.offer.offerText = Label("Offer", c, 42.0f, Palette::PositiveDark, 20.0f);
  refs.championship.headerText = Label("Championship Header", c, 30.0f, Palette::TextMuted, -70.0f);
  refs.championship.championshipText = Label("Championships", c, 42.0f, Palette::Text, -120.0f);
  refs.Position.headerText = Label("Position Header", c, 30.0f, Palette::TextMuted, -210.0f);
  refs.Position.positionText = Label("Position", c, 42.0f, Palette::Text, -260.0f);

  engine::Button* button =
      KitWidgets::Button("Pick Button", c, "SIGN", Palette::Positive, {380.0f, 140.0f}, {0.0f, -420.0f}, "icon_check");
  Doubled(button->GetComponent<engine::Image>());
  *pick = button->gameObject()->AddComponent<DraftPickButton>();
  // Tested in the callback, so a click after the component is gone is ignored.
  engine::Ref<DraftPickButton> self(*pick);
  button->onClick().Subscribe([self] {
    if (self) self->DraftTeam();
  });
  return refs;
}

// A card's team icon, over every card (the picked one moves across them), on the screen's row
// from its left edge, so that x 540 is the middle.
engine::Image* BuildIcon(engine::Transform* root, float x) {
  engine::Image* icon = engine::UiBuilder::CreatePanel("Team Icon", root, engine::Color::white(), {256.0f, 256.0f});
  engine::RectTransform* rect = icon->rectTransform();
  rect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  // Measured from the left edge, unlike the cards, which are placed from the middle: a card at
  // -250 gets its icon at 290, one at 250 at 790.
  rect->SetAnchoredPosition({kWidth * 0.5f + x, kIconY});
  // The icon lies over the cards, so it must not take the pointer from them.
  icon->SetRaycastTarget(false);
  icon->SetPreserveAspect(true);
  return icon;
}

DraftOfferUIHandler* BuildOfferCards(engine::Transform* canvas, int cards) {
  engine::RectTransform* rootRect = KitWidgets::FullScreen("Draft Offer", canvas);
  engine::GameObject* root = rootRect->gameObject();
  auto* ui = root->AddComponent<DraftOfferUIHandler>();
  // The whole offer starts at scale zero and so out of sight. The background is scaled to zero
  // separately below, so it shows only when both it and this root have been scaled up; the cards
  // hang directly from the root and need only the root.
  rootRect->SetLocalScale(Vector3::zero());

  // Created before the cards so that it lies behind them. Only the alpha differs from PanelDark.
  engine::Image* background = KitWidgets::Card("Background", root->transform(), {1040.0f, 1560.0f}, {0.0f, -20.0f},
                                               engine::Color(Palette::PanelDark.r, Palette::PanelDark.g,
                                                             Palette::PanelDark.b, 0.9f));
  Doubled(background);
  background->transform()->SetLocalScale(Vector3::zero());
  ui->background = background;
  KitWidgets::Label("Title", background->transform(), "DRAFT DAY", 84.0f, Palette::Gold, {900.0f, 110.0f},
                    {0.0f, 680.0f});
  KitWidgets::Label("Subtitle", background->transform(), "Two teams want you. Sign with one!", 40.0f,
                    Palette::TextLight, {900.0f, 60.0f}, {0.0f, 600.0f}, false);

  std::vector<float> xs;
  // Laid out for one or two cards: a single one stands in the middle, two stand at -250 and 250.
  for (int i = 0; i < cards; ++i) xs.push_back(cards == 1 ? 0.0f : (i == 0 ? -kCardX : kCardX));
  for (float x : xs) {
    DraftPickButton* pick = nullptr;
    // The same index means the same team in references, draftPickButtons, xs and the spec's
    // offers, so the lists must grow together.
    ui->references.push_back(BuildCard(root->transform(), x, &pick));
    ui->draftPickButtons.emplace_back(pick);
  }
  // The glow behind the picked team, where its icon comes to rest.
  engine::Image* glow = KitWidgets::Icon("VIP Light", root->transform(), "glow", Palette::Gold, 720.0f, {0.0f, kIconY});
  // Gold with zero alpha instead of a clear black, so that fading the glow in changes only its
  // alpha and not its hue.
  engine::Color clear = Palette::Gold;
  clear.a = 0.0f;
  glow->SetColor(clear);
  ui->vipLight = glow;
  // A loop of its own, after the cards and the glow, because later children are drawn on top; an
  // icon made together with its card would slide beneath the next card.
  for (std::size_t i = 0; i < xs.size(); ++i) ui->references[i].teamIcon = BuildIcon(root->transform(), xs[i]);
  return ui;
}

engine::Canvas* DraftCanvas(engine::Transform* parent) {
  engine::Canvas* canvas = engine::UiBuilder::CreateCanvas("Draft Canvas", 5);
  auto* scaler = canvas->GetComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {kWidth, 1920.0f};
  // Zero matches the width alone, so the height varies with the screen: 720 by 1600 pixels gives a
  // canvas of 1080 by 2400.
  scaler->matchWidthOrHeight = 0.0f;
  canvas->transform()->SetParent(parent, false);
  return canvas;
}

engine::VirtualCamera* ReturnCamera(engine::Transform* parent) {
  engine::GameObject* object = engine::GameObject::Create("Return Camera", parent);
  // Comes to (1.1, 1.7, -27.4), close in front of the player and a little to one side, looking at
  // a point 1.4 above the ground.
  object->transform()->SetPosition(kPlayerSpot + Vector3{1.1f, 1.7f, 2.6f});
  object->transform()->LookAt(kPlayerSpot + Vector3{0.0f, 1.4f, 0.0f});
  auto* camera = object->AddComponent<engine::VirtualCamera>();
  // With neither body nor aim behaviour, the camera keeps the position and rotation set above.
  camera->body().type = engine::CameraBodyType::None;
  camera->aim().type = engine::CameraAimType::None;
  camera->lens().fieldOfView = 40.0f;
  camera->SetPriority(20);
  camera->SetEnabled(false);
  return camera;
}

void BuildScene(const DraftSpec& spec) {
  engine::GameObject* root = engine::GameObject::Create(std::string("Level ") + spec.id);
  auto* levelHandler = root->AddComponent<DraftOfferMiniGameSceneLevelHandler>();

  auto* cameras = root->AddComponent<LevelCameraPoses>();
  // Ready stands at (0, 1.9, -24.5) with the default field of view of 50; play is closer and
  // narrower, at (-0.9, 1.6, -25.8) with 45. The won and fail poses stay unset, so those cameras
  // are left where they are.
  cameras->ready = LevelCameraPoses::Pose::Looking(kPlayerSpot + Vector3{0.0f, 1.9f, 5.5f},
                                                   kPlayerSpot + Vector3{0.0f, 1.2f, 0.0f});
  cameras->play = LevelCameraPoses::Pose::Looking(kPlayerSpot + Vector3{-0.9f, 1.6f, 4.2f},
                                                  kPlayerSpot + Vector3{0.0f, 1.25f, 0.0f}, 45.0f);

  engine::GameObject* player = PlayerCharacter::Add(root->transform(), [](kit::CharacterRig& rig) {
    WearTeamUniform(rig);
    MakePlayerCharacter(rig);
  });
  player->SetName("Draft Player");
  player->transform()->SetPosition(kPlayerSpot);
  // No turn means facing along +z, which is the side all the cameras of this scene stand on.
  player->transform()->SetEulerAngles({0.0f, 0.0f, 0.0f});
  if (auto* animator = player->GetComponent<engine::Animator>()) {
    // Found by the name RegisterDraftLevels registers it under.
    animator->SetRuntimeAnimatorController(engine::Resources::Load<engine::AnimatorController>(kCharacterController));
  }
  TeamCatalogue::AddManager(player);
  // Sits on the player object itself, and the handler below is given this pointer instead of
  // searching for it.
  auto* manager = player->AddComponent<DraftOfferManager>();

  engine::GameObject* game = engine::GameObject::Create("Draft Offer Mini Game", root->transform());
  auto* handler = game->AddComponent<DraftOfferMiniGameHandler>();
  handler->miniGameID = kMiniGameID;
  handler->SetEnabled(false);
  handler->draftOfferManagerCharacter = manager;
  handler->returnCamera = ReturnCamera(game->transform());

  engine::Canvas* canvas = DraftCanvas(root->transform());
  DraftOfferUIHandler* ui = BuildOfferCards(canvas->transform(), static_cast<int>(spec.offers.size()));
  // The mini game's handler and the level's handler share this one UI handler.
  handler->draftOffer = ui;
  levelHandler->uiHandler = ui;

  // Added after the cards so that it covers them. It starts as fully transparent white and ignores
  // the pointer, since it would otherwise take every click meant for the pick buttons while
  // unseen.
  engine::Image* flash = KitWidgets::FullScreen("Fade Image", canvas->transform())->gameObject()->AddComponent<engine::Image>();
  flash->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
  flash->SetRaycastTarget(false);
  handler->fadeImage = flash;
}

}  // namespace

void RegisterDraftLevels() {
  engine::Resources::Register(kCharacterController, [] { return BuildCharacterController(); });
  for (const DraftSpec& spec : Drafts()) {
    // Capturing the spec by reference is sound only because it lives in the static list returned
    // by Drafts.
    engine::SceneManager::Register(spec.scene, [&spec] { BuildScene(spec); });
  }
}

// Each call makes new levels, mini games and offer assets; only the specs behind them are shared.
std::vector<std::shared_ptr<RuzaduVaved::LevelSystem::LevelBase>> MakeDraftLevels() {
  std::vector<std::shared_ptr<RuzaduVaved::LevelSystem::LevelBase>> levels;
  for (const DraftSpec& spec : Drafts()) {
    auto level = std::make_shared<DraftOfferSceneLevel>();
    level->id = spec.id;
    level->canRepeat = true;
    level->gameType = RuzaduVaved::LevelSystem::GameType::Draft;
    level->headerText = spec.header;
    level->header = spec.header;
    level->explanation = "Teams make you an offer: sign with one.";
    level->stats = {{RuzaduVaved::LevelSystem::StatsType::Fame, 15.0f}, {RuzaduVaved::LevelSystem::StatsType::Fans, 10.0f}};
    level->scene = RuzaduVaved::SceneReference(spec.scene);
    // Keeps the order of the spec's offers, which is also the order the cards are built in.
    for (const Offer& offer : spec.offers) level->teamAssets.push_back({MakeDraftData(offer)});
    auto miniGame = std::make_shared<DraftOfferMiniGame>();
    miniGame->miniGameID = kMiniGameID;
    miniGame->headerText = "Sign with a team!";
    level->miniGames.push_back(miniGame);
    levels.push_back(level);
  }
  return levels;
}

}  // namespace content::levels
