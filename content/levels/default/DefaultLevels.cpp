/*
 * Turns small spec tables into levels, each with a data side (id, texts, stats, mini games) and a
 * scene side (field, canvas and one card per mini game). RegisterDefaultLevels hands the engine
 * loaders and a scene builder. A template level carries its scene side as a prefab builder, while
 * the stadium level refers to a registered scene by name. On both paths the mini game ids tie data
 * to handlers, so both sides of a level must be built from the same spec.
 */
#include "content/levels/default/DefaultLevels.h"

#include <memory>
#include <string>
#include <vector>

#include "content/tutorials/DrillTutorial.h"
#include "content/tutorials/TutorialContent.h"
#include "content/widgets/KitWidgets.h"
#include "content/kit/ui/Palette.h"
#include "content/levels/draft/DraftLevels.h"
#include "content/levels/fieldgoal/FieldGoalLevel.h"
#include "content/levels/template/TemplateLevels.h"
#include "content/levels/vip/VipLevels.h"
#include "core/levels/DefaultMiniGame.h"
#include "core/levels/DefaultMiniGameHandler.h"
#include "core/levels/LevelSet.h"
#include "core/levels/LevelSetup.h"
#include "core/levels/SceneLevel.h"
#include "core/levels/SceneLevelHandler.h"
#include "core/levels/TemplateLevel.h"
#include "core/levels/TemplateLevelHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content::levels {

namespace {

using namespace RuzaduVaved::LevelSystem;
using kit::Palette;

// The id ends up in two places: Fill gives it to the DefaultMiniGame and BuildMiniGame to the
// handler on the screen.
struct MiniGameSpec {
  std::string id;
  std::string header;
};

struct LevelSpec {
  std::string id;
  std::string header;
  bool canRepeat;
  std::vector<MiniGameSpec> miniGames;
  std::vector<LevelBase::Stats> stats;
  int props;  // how many cones stand on the field
  // Last and with a default, so a row that leaves it out is an ordinary level; the fitness level
  // sets it.
  GameType gameType = GameType::Default;
};

// RegisterDefaultLevels picks these rows by index (0 warmup, 1 practice, 2 scrimmage), so a new
// row belongs at the end and needs its own AddLevel call there.
const std::vector<LevelSpec>& TemplateLevels() {
  static const std::vector<LevelSpec> levels = {
      {"warmup", "Warm-up day", false, {{"warmup_stretch", "Stretch it out!"}}, {{StatsType::Health, 10.0f}}, 2},
      {"practice",
       "Practice session",
       true,
       {{"practice_catch", "Catch the ball!"}, {"practice_throw", "Throw a spiral!"}},
       {{StatsType::Skill, 12.0f}, {StatsType::Fans, 5.0f}},
       4},
      {"scrimmage",
       "Scrimmage",
       true,
       {{"scrimmage_block", "Block the rusher!"},
        {"scrimmage_dodge", "Dodge the tackle!"},
        {"scrimmage_score", "Score the touchdown!"}},
       {{StatsType::Fame, 15.0f}, {StatsType::Skill, 8.0f}, {StatsType::Happiness, -5.0f}},
       6},
  };
  return levels;
}

// The daily fitness level the home menu's fitness button plays.
const LevelSpec& FitnessLevel() {
  static const LevelSpec level = {"fitness",           "Fitness day", true, {{"fitness_lift", "Lift it up!"}},
                                  {{StatsType::Health, 8.0f}}, 3,   GameType::Fitness};
  return level;
}

// Read twice, by MakeStadiumLevel for the data and by BuildStadiumScene for the canvas. The cone
// count here is not used by the scene, which passes its own 0 to BuildField.
const LevelSpec& StadiumLevel() {
  static const LevelSpec level = {"stadium",
                                  "Game day at the stadium",
                                  true,
                                  {{"stadium_run", "Run the route!"}, {"stadium_kick", "Kick the field goal!"}},
                                  {{StatsType::Fame, 20.0f}, {StatsType::Fans, 15.0f}},
                                  0};
  return level;
}

// Makes a new material for each call, so recolouring one object leaves the others alone. The
// object must have a MeshRenderer; the result of GetComponent is used unchecked.
void Solid(engine::GameObject* object, engine::Color color, const std::string& name) {
  auto material = std::make_shared<engine::Material>("Standard", name);
  material->SetColor(color);
  object->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
}

// Position and scale are local to the parent. The name is given to both the object and its
// material.
engine::GameObject* Shape(engine::PrimitiveType type, engine::Transform* parent, const char* name,
                          engine::Vector3 position, engine::Vector3 scale, engine::Color color) {
  engine::GameObject* shape = engine::Primitives::CreateObject(type, parent);
  shape->SetName(name);
  shape->transform()->SetLocalPosition(position);
  shape->transform()->SetLocalScale(scale);
  Solid(shape, color, name);
  return shape;
}

// The practice field: grass with yard lines, a ball and a row of cones.
void BuildField(engine::Transform* parent, int cones, bool goalPosts) {
  engine::GameObject* field = engine::GameObject::Create("Field", parent);
  // A little under the stadium's own field, which lies at the same height: two surfaces in one
  // plane fight over every pixel and streak the grass.
  Shape(engine::PrimitiveType::Plane, field->transform(), "Grass", {0, -0.03f, 6}, {3, 1, 3}, Palette::Grass);
  // Five lines four units apart, at z -2, 2, 6, 10 and 14, lying slightly above the grass so they
  // stay visible.
  for (int i = 0; i < 5; ++i) {
    Shape(engine::PrimitiveType::Cube, field->transform(), "Yard Line", {0, 0.01f, -2.0f + 4.0f * i},
          {14, 0.02f, 0.15f}, Palette::FieldLine);
  }
  Shape(engine::PrimitiveType::Sphere, field->transform(), "Ball", {0, 0.35f, 1}, {0.45f, 0.3f, 0.7f},
        Palette::Leather);
  for (int i = 0; i < cones; ++i) {
    // Spreads the cones evenly from x -4 to 4: two stand at -4 and 4, four at about -4, -1.33,
    // 1.33 and 4. A single cone would make the divisor zero, so 1 is used instead and it stands at
    // -4.
    float x = -4.0f + 8.0f * static_cast<float>(i) / static_cast<float>(cones > 1 ? cones - 1 : 1);
    Shape(engine::PrimitiveType::Cylinder, field->transform(), "Cone", {x, 0.3f, 5}, {0.3f, 0.3f, 0.3f},
          Palette::Accent);
  }
  // The parts meet at height 2: the post is 2 tall around y 1, and the uprights are 3 tall around
  // y 3.5, so they run from 2 to 5. Their x of -2 and 2 are the ends of the crossbar, which is 4
  // wide. Change one of these and the others must follow.
  if (goalPosts) {
    engine::Color post = Palette::Gold;
    Shape(engine::PrimitiveType::Cube, field->transform(), "Crossbar", {0, 2.0f, 12}, {4, 0.15f, 0.15f}, post);
    Shape(engine::PrimitiveType::Cube, field->transform(), "Upright", {-2, 3.5f, 12}, {0.15f, 3, 0.15f}, post);
    Shape(engine::PrimitiveType::Cube, field->transform(), "Upright", {2, 3.5f, 12}, {0.15f, 3, 0.15f}, post);
    Shape(engine::PrimitiveType::Cube, field->transform(), "Post", {0, 1.0f, 12}, {0.2f, 2, 0.2f}, post);
  }
}

// One mini game: its handler on a screen of its own, a card with the drill's name and the two
// buttons that end it, a win or a miss.
void BuildMiniGame(engine::Transform* canvas, const MiniGameSpec& spec, int index, int count) {
  engine::GameObject* screen = KitWidgets::FullScreen("Mini Game " + spec.id, canvas)->gameObject();
  auto* handler = screen->AddComponent<DefaultMiniGameHandler>();
  handler->miniGameID = spec.id;
  // The button callbacks hold this reference and test it before use, so a click that comes after
  // the handler is gone does nothing.
  engine::Ref<DefaultMiniGameHandler> self(handler);

  engine::Image* card = KitWidgets::Card("Card", screen->transform(), {480.0f, 300.0f}, {0.0f, -270.0f}, Palette::Panel);
  // The card shows while its mini game plays.
  engine::Ref<engine::GameObject> cardObject(card->gameObject());
  // The cards of a level's mini games share one position, so each starts hidden and waits for its
  // own handler's start event; otherwise they would lie on top of each other.
  cardObject->SetActive(false);
  handler->OnMiniGameStart().Subscribe([cardObject](auto*) {
    if (cardObject) cardObject->SetActive(true);
  });
  // The index counts from zero, the text from one: index 1 of 3 reads "DRILL 2 OF 3".
  KitWidgets::Label("Step", card->transform(),
                    "DRILL " + std::to_string(index + 1) + " OF " + std::to_string(count), 22.0f, Palette::TextMuted,
                    {400.0f, 36.0f}, {0.0f, 105.0f});
  KitWidgets::Label("Header", card->transform(), spec.header, 34.0f, Palette::Text, {420.0f, 50.0f}, {0.0f, 65.0f});
  engine::Button* win = KitWidgets::Button("Win Button", card->transform(), "NAILED IT", Palette::Positive,
                                           {280.0f, 96.0f}, {-80.0f, -45.0f}, "icon_check");
  // The flag passed to CompleteMiniGame means failure: false here for a win, true from the miss
  // button below.
  win->onClick().Subscribe([self] {
    if (self) self->CompleteMiniGame(false);
  });
  // The tutorial takes the win button's rectangle, so it can be added only once that button
  // exists.
  DrillTutorial::AddTo(handler, win->GetComponent<engine::RectTransform>());
  KitWidgets::Button("Lose Button", card->transform(), "MISS", Palette::Negative, {140.0f, 96.0f}, {145.0f, -45.0f})
      ->onClick()
      .Subscribe([self] {
        if (self) self->CompleteMiniGame(true);
      });
}

void BuildLevelCanvas(engine::Transform* parent, const LevelSpec& spec) {
  engine::Canvas* canvas = KitWidgets::ScreenCanvas("Level Canvas", 5);
  canvas->transform()->SetParent(parent, false);
  TutorialContent::AddLevelCanvasHandler(canvas);
  int count = static_cast<int>(spec.miniGames.size());
  // Screens are built in the order of the spec, the same order in which Fill lists the mini games.
  for (int i = 0; i < count; ++i) BuildMiniGame(canvas->transform(), spec.miniGames[i], i, count);
}

// Expects a freshly made level: the plain fields are overwritten, but the mini games are appended,
// so filling a level twice would list them twice. The spec's one header goes into both headerText
// and header.
void Fill(LevelBase& level, const LevelSpec& spec) {
  level.id = spec.id;
  level.canRepeat = spec.canRepeat;
  level.headerText = spec.header;
  level.gameType = spec.gameType;
  level.header = spec.header;
  level.stats = spec.stats;
  for (const MiniGameSpec& miniGameSpec : spec.miniGames) {
    auto miniGame = std::make_shared<DefaultMiniGame>();
    miniGame->miniGameID = miniGameSpec.id;
    miniGame->headerText = miniGameSpec.header;
    level.miniGames.push_back(miniGame);
  }
}

std::shared_ptr<LevelBase> MakeTemplateLevel(const LevelSpec& spec) {
  auto level = std::make_shared<TemplateLevel>();
  Fill(*level, spec);
  // The builder keeps its own copy of the spec, because it can run long after this function has
  // returned and must not depend on the caller's argument.
  level->levelTemplate = engine::Prefab(spec.id, [spec](engine::GameObject& root) {
    root.SetName("Level " + spec.id);
    // The handler type goes with the level type: TemplateLevelHandler for a TemplateLevel,
    // SceneLevelHandler for the stadium's SceneLevel.
    root.AddComponent<TemplateLevelHandler>();
    BuildField(root.transform(), spec.props, false);
    BuildLevelCanvas(root.transform(), spec);
  });
  return level;
}

std::shared_ptr<LevelBase> MakeStadiumLevel() {
  auto level = std::make_shared<SceneLevel>();
  Fill(*level, StadiumLevel());
  // The same constant registers the scene builder in RegisterDefaultLevels; the level finds its
  // scene by that name alone.
  level->scene = RuzaduVaved::SceneReference(kStadiumScene);
  return level;
}

void BuildStadiumScene() {
  // No root is handed in as it is for a prefab, so the scene creates its own and hangs everything
  // under it.
  engine::GameObject* root = engine::GameObject::Create("Level stadium");
  root->AddComponent<SceneLevelHandler>();
  BuildField(root->transform(), 0, true);
  BuildLevelCanvas(root->transform(), StadiumLevel());
}

}  // namespace

void RegisterDefaultLevels() {
  // Each run of this loader builds a new pool with new level objects.
  engine::Resources::Register(kDefaultLevelSetup, [] {
    auto pool = std::make_shared<LevelSet>();
    pool->id = "default_pool";
    const auto& specs = TemplateLevels();
    pool->AddLevel(MakeTemplateLevel(specs[0]));
    pool->AddLevel(MakeTemplateLevel(specs[1]));
    pool->AddLevel(MakeStadiumLevel());
    // MakeVipLevel is given the pool as filled so far, with warmup, practice and the stadium in
    // it, so moving this line changes what it sees. It may return null, and then no level is
    // added.
    if (auto vip = MakeVipLevel(*pool)) pool->AddLevel(vip);
    pool->AddLevel(MakeTemplateLevel(specs[2]));
    // The levels of the real mini games; the played order lives in the framework settings.
    for (auto& level : MakeTemplateLevels()) pool->AddLevel(level);
    pool->AddLevel(MakeFieldGoalLevel());
    for (auto& level : MakeDraftLevels()) pool->AddLevel(level);

    auto setup = std::make_shared<LevelSetup>();
    setup->poolSet = pool;
    // Copied only after the last AddLevel, so the fallback starts with the full list, and then
    // given an id of its own to tell the two sets apart.
    setup->fallbackSet = std::make_shared<LevelSet>(*pool);
    setup->fallbackSet->SetID("default_fallback");
    return setup;
  });
  engine::Resources::Register(kDefaultFitnessLevels, [] {
    auto set = std::make_shared<LevelSet>();
    set->id = "default_fitness";
    set->AddLevel(MakeTemplateLevel(FitnessLevel()));
    return set;
  });
  engine::SceneManager::Register(kStadiumScene, BuildStadiumScene);
}

}  // namespace content::levels
