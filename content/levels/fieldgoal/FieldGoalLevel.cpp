/*
 * Puts together a kick at the goal posts in two halves that meet by name: a level record with its
 * stats, texts and mini game, and a scene builder that creates the cameras, kicker, ball, gauges
 * and scoring trigger. Registration has to come before the scene is loaded, because the scene
 * looks up the kicker's animator controller by its path. The scene builder hands its parts to the
 * mini game handler as it makes them. The limits for aim and power appear both in the target
 * curves and in the gauges' colours, and must change together.
 */
#include "content/levels/fieldgoal/FieldGoalLevel.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "content/kit/models/CharacterFactory.h"
#include "content/kit/props/PropMeshes.h"
#include "content/kit/props/StadiumBuilder.h"
#include "content/kit/ui/Palette.h"
#include "content/levels/common/LevelCameraPoses.h"
#include "content/levels/common/TriggerController.h"
#include "content/widgets/KitWidgets.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/football/fieldgoal/Ball.h"
#include "minigames/football/fieldgoal/FootballBall.h"
#include "minigames/football/fieldgoal/FootballKickMiniGame.h"
#include "minigames/football/fieldgoal/FootballKickMiniGameHandler.h"
#include "minigames/football/fieldgoal/FootballKickMiniGameSceneLevel.h"
#include "minigames/football/fieldgoal/FootballKickMiniGameSceneLevelHandler.h"
#include "minigames/football/fieldgoal/GoalPost.h"

namespace content::levels {

namespace {

using namespace RuzaduVaved::FootballKick;
using engine::Vector2;
using engine::Vector3;
using kit::Palette;
using kit::StadiumBuilder;

constexpr const char* kMiniGameID = "fieldgoal_kick";
constexpr const char* kKickerController = "Levels/FieldGoal/Kicker";

// The kick is taken in front of the +z goal posts of the game scene's stadium, on the end line.
constexpr float kPosts = StadiumBuilder::kEndLine;
// The kicker, the cameras and the caption are placed relative to this, so changing the distance of
// 27 moves them together.
constexpr float kBallZ = kPosts - 27.0f;
constexpr float kBallScale = 1.8f;
// Half the ball's length times its scale, 0.14 * 1.8 = 0.252, rests the lower tip about on the
// ground at y = 0. A new collider height needs a new value here.
const Vector3 kBallSpot{0.0f, 0.14f * kBallScale, kBallZ};
const Vector3 kKickerSpot{-0.16f, 0.0f, kBallZ - 0.78f};

// A curve through the points, straight between them.
engine::AnimationCurve Polyline(std::vector<std::pair<float, float>> points) {
  // Each key carries the slope of the piece before it and of the piece after it. A piece whose two
  // ends both hold its own slope is a straight line, so steep steps do not overshoot.
  std::vector<engine::Keyframe> keys;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Divides by the gap between neighbouring inputs, so the points must rise with no two inputs
    // equal. A jump therefore has to be written as a very narrow ramp.
    auto slope = [&points](std::size_t a) {
      return (points[a + 1].second - points[a].second) / (points[a + 1].first - points[a].first);
    };
    // The first key has no piece before it and the last none after it. These tests keep slope()
    // inside the list, even for a single point.
    float in = i > 0 ? slope(i - 1) : 0.0f;
    float out = i + 1 < points.size() ? slope(i) : 0.0f;
    keys.emplace_back(points[i].first, points[i].second, in, out);
  }
  return engine::AnimationCurve(std::move(keys));
}

// Where a kick is after one second of flight. An aim of |0.6| or wider goes outside the
// uprights; a power under 0.5 falls short of the end line, from 0.5 it clears the crossbar.
void FillCurves(TargetPointController& target) {
  // Maps aim to x. Up to 0.599 the result stays within 2.65, inside the trigger's half width of
  // 2.7; at 0.6 it leaps to 4.2. An aim of 0.3 gives 0.3 / 0.599 * 2.65, about 1.33.
  target.horizontalCurve =
      Polyline({{-1.0f, -9.0f}, {-0.6f, -4.2f}, {-0.599f, -2.65f}, {0.599f, 2.65f}, {0.6f, 4.2f}, {1.0f, 9.0f}});
  // Maps power to z. A power of 0.25 ends about 12.5 short of the posts and 0.75 ends 9 beyond
  // them; between 0.4999 and 0.5 the result leaps from 5 short to 3 beyond.
  target.verticalCurve =
      Polyline({{0.0f, kPosts - 20.0f}, {0.4999f, kPosts - 5.0f}, {0.5f, kPosts + 3.0f}, {1.0f, kPosts + 15.0f}});
  // Maps power to height, with its break at the same 0.5 as the distance. If the breaks drift
  // apart, a kick can be long enough but too low.
  target.upCurve = Polyline({{0.0f, 0.3f}, {0.4999f, 1.0f}, {0.5f, 5.0f}, {1.0f, 8.0f}});
}

std::shared_ptr<engine::AnimatorController> BuildKickerController() {
  return TriggerController::Build(kKickerController, {{"Kick", "Kick", true},
                                                      {"WalkBack", "Walk", true},
                                                      {"Won", "Celebrate", false},
                                                      {"Fail", "Disappointed", false}});
}

engine::GameObject* PropObject(const char* name, const std::string& prop, engine::Transform* parent) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  object->AddComponent<engine::MeshFilter>()->SetSharedMesh(kit::PropMeshes::Get(prop));
  object->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(kit::PropMeshes::Materials(prop));
  return object;
}

// The kicked ball: standing on its tip, tilted back, still until the kick throws it.
engine::Prefab BallTemplate() {
  return engine::Prefab("Football", [](engine::GameObject& root) {
    root.SetName("Football");
    root.transform()->SetLocalEulerAngles({-70.0f, 0.0f, 0.0f});
    root.transform()->SetLocalScale(Vector3::one() * kBallScale);
    engine::GameObject* mesh = PropObject("Mesh", "football", root.transform());
    (void)mesh;
    auto* collider = root.AddComponent<engine::CapsuleCollider>();
    // These sizes are local, so the root's scale enlarges them with the mesh: the length of 0.28
    // becomes 0.504 in the world. Direction 2 is the z axis, the one the root's pitch turns
    // upward.
    collider->SetRadius(0.085f);
    collider->SetHeight(0.28f);
    collider->SetDirection(2);
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetMass(0.4f);
    // Drag would slow the ball and leave it short of the one-second position that the target
    // curves describe.
    body->SetDrag(0.0f);
    body->SetAngularDrag(0.5f);
    // A kinematic body ignores gravity and forces, so the tilted ball does not topple. It has to
    // be made dynamic before a launch velocity can carry it.
    body->SetIsKinematic(true);
    // A streak behind it in flight, so a small ball far away still reads.
    auto* trail = root.AddComponent<engine::TrailRenderer>();
    trail->SetTime(0.35f);
    trail->SetStartWidth(0.1f);
    trail->SetEndWidth(0.0f);
    trail->SetStartColor(engine::Color(1.0f, 1.0f, 1.0f, 0.6f));
    trail->SetEndColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    trail->SetSharedMaterial(std::make_shared<engine::Material>("Particles/Unlit", "Ball Trail"));
    root.AddComponent<RuzaduVaved::Ball>();
    root.AddComponent<RuzaduVaved::FootballBall>();
  });
}

engine::ParticleSystem* Confetti(const char* name, engine::Transform* parent, engine::Color color, std::uint32_t seed) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  // The cone's axis is the object's forward: up.
  object->transform()->SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
  auto* particles = object->AddComponent<engine::ParticleSystem>();
  auto& main = particles->main();
  main.playOnAwake = false;
  main.loop = false;
  main.duration = 1.0f;
  main.startLifetime = engine::ParticleMinMax{2.0f};
  main.startSpeed = engine::ParticleMinMax{10.0f};
  main.startSize = engine::ParticleMinMax{0.3f};
  main.startColor = color;
  main.gravityModifier = 0.9f;
  main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  particles->emission().rateOverTime = 0.0f;
  particles->emission().bursts = {{0.0f, 70}};
  particles->shape().shapeType = engine::ParticleSystemShapeType::Cone;
  particles->shape().angle = 40.0f;
  particles->shape().radius = 2.0f;
  particles->sizeOverLifetime().enabled = true;
  particles->sizeOverLifetime().end = 0.2f;
  // A fixed seed makes the burst repeatable; the callers pass different seeds so that the two
  // colours do not fly along the same paths.
  particles->SetRandomSeed(seed);
  particles->SetMaterial(std::make_shared<engine::Material>("Particles/Unlit", std::string(name) + " Material"));
  return particles;
}

// The trigger between the uprights above the crossbar of the stadium's posts, and the
// confetti it sets off.
void BuildGoalPost(engine::Transform* parent) {
  engine::GameObject* object = engine::GameObject::Create("Goal Post", parent);
  object->transform()->SetPosition({0.0f, 0.0f, kPosts});
  auto* trigger = object->AddComponent<engine::BoxCollider>();
  trigger->SetIsTrigger(true);
  // Covers heights 3.1 to 9.5, which is 6.3 plus or minus 3.2, and 2.7 to each side. That half
  // width must stay between the 2.65 and 4.2 of the aim curve. Being a trigger, the box lets the
  // ball fly on through.
  trigger->SetCenter({0.0f, 6.3f, 0.0f});
  trigger->SetSize({5.4f, 6.4f, 0.6f});
  auto* post = object->AddComponent<GoalPost>();
  engine::GameObject* burst = engine::GameObject::Create("Success Particle", object->transform());
  burst->transform()->SetLocalPosition({0.0f, 3.2f, 0.0f});
  Confetti("Gold Confetti", burst->transform(), Palette::Gold, 11);
  Confetti("White Confetti", burst->transform(), Palette::TextLight, 23);
  // Emits nothing itself: playing it plays the two confetti systems below it.
  auto* particles = burst->AddComponent<engine::ParticleSystem>();
  particles->main().playOnAwake = false;
  particles->main().loop = false;
  particles->main().duration = 1.0f;
  particles->emission().rateOverTime = 0.0f;
  post->successParticle = particles;
}

engine::Image* Solid(const char* name, engine::Transform* parent, engine::Color color, Vector2 size, Vector2 position,
                     std::string_view sprite, engine::Image::Type type = engine::Image::Type::Simple) {
  // The size of 100 does not last, as the size delta below replaces it. Aspect preservation must
  // be off, or the sprite would keep its own proportions inside a long bar.
  engine::Image* image = KitWidgets::Icon(name, parent, sprite, color, 100.0f, position);
  image->SetPreserveAspect(false);
  image->rectTransform()->SetSizeDelta(size);
  image->SetType(type);
  return image;
}

// The aiming gauge: ticks from 56 degrees left to 56 right, green where the kick is straight
// enough, and the arrow that swings over them about its foot.
DirectionPanelController* BuildDirectionPanel(engine::Transform* canvas) {
  engine::Image* panel = KitWidgets::Card("Direction Panel", canvas, {440.0f, 270.0f}, {0.0f, -275.0f}, Palette::PanelDark);
  panel->SetColor(engine::Color(Palette::PanelDark.r, Palette::PanelDark.g, Palette::PanelDark.b, 0.88f));
  KitWidgets::Label("Hint", panel->transform(), "TAP TO AIM", 28.0f, Palette::TextLight, {420.0f, 40.0f}, {0.0f, 104.0f});
  const Vector2 pivot{0.0f, -105.0f};
  constexpr float kRadius = 165.0f;
  // Steps of 8 from -56 give 15 ticks and land exactly on 0, which the longer middle tick depends
  // on. A step that does not divide 56 would miss it.
  for (int degrees = -56; degrees <= 56; degrees += 8) {
    float radians = static_cast<float>(degrees) * 3.14159265f / 180.0f;
    // The 0.6 is the break in the aim curve, taken as a share of the largest angle. The comparison
    // is strict because an aim of exactly 0.6 is already wide.
    bool straight = std::abs(static_cast<float>(degrees)) < 0.6f * DirectionPanelController::kMaxAngle;
    // Positive degrees turn counterclockwise, to the left, so x subtracts the sine. At 56 degrees
    // the tick sits at about (-137, -13); at 0 it sits at (0, 60), straight above the pivot.
    engine::Image* tick = Solid("Tick", panel->transform(), straight ? Palette::Positive : Palette::Negative,
                                {12.0f, degrees == 0 ? 40.0f : 28.0f},
                                {pivot.x - kRadius * std::sin(radians), pivot.y + kRadius * std::cos(radians)}, "pill");
    tick->transform()->SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(degrees)});
  }
  engine::Image* arrow = Solid("Arrow", panel->transform(), Palette::Gold, {16.0f, 140.0f}, pivot, "pill");
  // Puts the turning point at the middle of the lower edge, on the hub. With a centre pivot the
  // arrow would spin about its own middle.
  arrow->rectTransform()->SetPivot({0.5f, 0.0f});
  KitWidgets::Icon("Head", arrow->transform(), "icon_chevron_up", Palette::Gold, 60.0f, {0.0f, 62.0f});
  KitWidgets::Icon("Hub", panel->transform(), "circle", Palette::TextLight, 34.0f, pivot);

  auto* controller = panel->gameObject()->AddComponent<DirectionPanelController>();
  controller->arrow = arrow;
  return controller;
}

// The power bar: it fills and empties; the right half is a kick that reaches the posts.
PowerPanelController* BuildPowerPanel(engine::Transform* canvas) {
  engine::Image* panel = KitWidgets::Card("Power Panel", canvas, {440.0f, 190.0f}, {0.0f, -300.0f}, Palette::PanelDark);
  panel->SetColor(engine::Color(Palette::PanelDark.r, Palette::PanelDark.g, Palette::PanelDark.b, 0.88f));
  KitWidgets::Label("Hint", panel->transform(), "TAP TO KICK", 28.0f, Palette::TextLight, {420.0f, 40.0f}, {0.0f, 58.0f});
  Solid("Back", panel->transform(), Palette::PanelMuted, {400.0f, 56.0f}, {0.0f, -10.0f}, "bar_back",
        engine::Image::Type::Sliced);
  engine::Color good = Palette::Positive;
  good.a = 0.45f;
  // Centred at 100 and 200 wide, it covers 0 to 200, the right half of a bar that runs from -200
  // to 200. Its left edge stands for a power of 0.5, the break in the power curves.
  Solid("Strong Zone", panel->transform(), good, {200.0f, 56.0f}, {100.0f, -10.0f}, "bar_back",
        engine::Image::Type::Sliced);
  // Being 372 wide about 0, it runs from -186 to 186, so a half-filled bar ends exactly on the
  // middle mark and a fill of 0.75 ends at 93. Moving its centre would make it disagree with the
  // strong zone.
  engine::Image* fill = Solid("Fill", panel->transform(), Palette::Gold, {372.0f, 36.0f}, {0.0f, -10.0f}, "",
                              engine::Image::Type::Filled);
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  fill->SetFillOrigin(0);
  Solid("Middle", panel->transform(), Palette::TextLight, {6.0f, 72.0f}, {0.0f, -10.0f}, "pill");
  KitWidgets::Label("Weak", panel->transform(), "WEAK", 20.0f, Palette::TextMuted, {120.0f, 30.0f}, {-140.0f, -62.0f});
  KitWidgets::Label("Strong", panel->transform(), "STRONG", 20.0f, Palette::Positive, {120.0f, 30.0f}, {140.0f, -62.0f});

  auto* controller = panel->gameObject()->AddComponent<PowerPanelController>();
  controller->fillImage = fill;
  return controller;
}

void BuildScene() {
  engine::GameObject* root = engine::GameObject::Create("Level fieldgoal");
  root->AddComponent<FootballKickMiniGameSceneLevelHandler>();

  auto* cameras = root->AddComponent<LevelCameraPoses>();
  cameras->ready = LevelCameraPoses::Pose::Looking({0.0f, 3.6f, kBallZ - 9.0f}, {0.0f, 0.0f, kBallZ + 4.0f});
  engine::CameraBody follow;
  follow.type = engine::CameraBodyType::FollowOffset;
  // It trails the ball, looking at the posts while the ball flies at them.
  follow.followOffset = {0.0f, 1.2f, -7.0f};
  follow.damping = {0.3f, 0.8f, 0.9f};
  // This assignment has to come first: the follow body and the aim below are set on the pose it
  // stores, and a later assignment would overwrite them.
  cameras->play = LevelCameraPoses::Pose::Looking({0.0f, 2.0f, kBallZ - 7.0f}, {0.0f, 3.5f, kPosts}, 55.0f);
  cameras->play->body = follow;
  engine::GameObject* postsView = engine::GameObject::Create("Posts View", root->transform());
  postsView->transform()->SetPosition({0.0f, 4.5f, kPosts});
  cameras->play->aimAt = postsView->transform();
  cameras->play->aim.type = engine::CameraAimType::Composer;
  cameras->play->aim.damping = 0.25f;
  // Both ending views stand more than 3 units beyond the ball and look back at this point, 1.1
  // above the kicker's feet.
  Vector3 kickerChest = kKickerSpot + Vector3{0.0f, 1.1f, 0.0f};
  cameras->won = LevelCameraPoses::Pose::Looking({2.2f, 1.7f, kBallZ + 3.6f}, kickerChest, 45.0f);
  cameras->fail = LevelCameraPoses::Pose::Looking({-2.4f, 2.1f, kBallZ + 3.2f}, kickerChest, 45.0f);
  // The kick's views change quickly: the flight and the ending are short.
  using Blend = engine::CustomCameraBlend;
  cameras->blends = {
      Blend{"Game Ready Camera", "Game Play Camera", {engine::CameraBlendStyle::EaseInOut, 0.4f}},
      Blend{"Game Play Camera", "Game Ready Camera", {engine::CameraBlendStyle::EaseInOut, 0.6f}},
      Blend{Blend::kAnyCamera, "Game Won Camera", {engine::CameraBlendStyle::EaseInOut, 0.5f}},
      Blend{Blend::kAnyCamera, "Game Fail Camera", {engine::CameraBlendStyle::EaseInOut, 0.5f}},
  };

  engine::GameObject* ground = engine::GameObject::Create("Ground", root->transform());
  auto* groundCollider = ground->AddComponent<engine::BoxCollider>();
  // The box is 1 thick and centred at -0.5, so its top lies exactly at y = 0, the height at which
  // the kicker is placed.
  groundCollider->SetCenter({0.0f, -0.5f, 0.0f});
  groundCollider->SetSize({140.0f, 1.0f, 320.0f});

  engine::GameObject* game = engine::GameObject::Create("Football Kick", root->transform());
  auto* handler = game->AddComponent<FootballKickMiniGameHandler>();
  handler->miniGameID = kMiniGameID;
  handler->SetEnabled(false);

  kit::CharacterLook look;
  look.backNumber = 3;
  kit::CharacterRig kicker = kit::CharacterFactory::Spawn(kit::CharacterKind::Player, look, game->transform(), "Kicker");
  kicker.root->transform()->SetPosition(kKickerSpot);
  kicker.animator->SetRuntimeAnimatorController(engine::Resources::Load<engine::AnimatorController>(kKickerController));
  auto* player = kicker.root->AddComponent<Player>();
  player->anim = kicker.animator;
  handler->player = player;

  engine::GameObject* spawn = engine::GameObject::Create("Ball Spawn Point", game->transform());
  spawn->transform()->SetPosition(kBallSpot);
  handler->ballSpawnPoint = spawn->transform();
  handler->ballTemplate = BallTemplate();

  engine::GameObject* targetObject = engine::GameObject::Create("Target Point Controller", game->transform());
  auto* target = targetObject->AddComponent<TargetPointController>();
  engine::GameObject* point = engine::GameObject::Create("Target Point", targetObject->transform());
  // The same place the curves give for an aim of 0 and a power of 0.5: x 0, height 5 and 3 beyond
  // the posts.
  point->transform()->SetPosition({0.0f, 5.0f, kPosts + 3.0f});
  target->targetPoint = point->transform();
  FillCurves(*target);
  handler->targetPointController = target;

  engine::GameObject* captionObject = engine::GameObject::Create("Caption", game->transform());
  captionObject->transform()->SetPosition({0.0f, 4.6f, kBallZ + 10.0f});
  auto* caption = captionObject->AddComponent<engine::WorldText>();
  caption->SetFontSize(0.8f);
  caption->SetBold(true);
  caption->SetColor(Palette::Gold);
  caption->SetAlignment(engine::WorldText::Alignment::Center);
  auto* feedback = captionObject->AddComponent<FeedbackManager>();
  feedback->orderText = caption;
  handler->feedbackManager = feedback;

  BuildGoalPost(game->transform());

  engine::Canvas* canvas = KitWidgets::ScreenCanvas("Level Canvas", 5);
  // Passing false keeps the canvas's local layout instead of adjusting it to hold its world
  // position.
  canvas->transform()->SetParent(root->transform(), false);
  handler->directionPanelController = BuildDirectionPanel(canvas->transform());
  handler->powerPanelController = BuildPowerPanel(canvas->transform());
}

}  // namespace

void RegisterFieldGoalLevel() {
  engine::Resources::Register(kKickerController, [] { return BuildKickerController(); });
  engine::SceneManager::Register(kFieldGoalScene, BuildScene);
}

// Makes a new level and mini game on each call. The level holds its scene by name only, so it can
// be made before the scene is built.
std::shared_ptr<RuzaduVaved::LevelSystem::LevelBase> MakeFieldGoalLevel() {
  auto level = std::make_shared<FootballKickMiniGameSceneLevel>();
  level->id = "fieldgoal";
  level->canRepeat = true;
  level->headerText = "Field goal";
  level->header = "Kick the field goal";
  level->explanation = "Aim between the posts and kick hard enough: three tries.";
  level->stats = {{RuzaduVaved::LevelSystem::StatsType::Skill, 12.0f}, {RuzaduVaved::LevelSystem::StatsType::Fame, 6.0f}};
  level->scene = RuzaduVaved::SceneReference(kFieldGoalScene);
  auto miniGame = std::make_shared<FootballKickMiniGame>();
  miniGame->miniGameID = kMiniGameID;
  miniGame->headerText = "Kick the field goal!";
  // Three captions for the three tries that the explanation promises; a change to one calls for a
  // change to the other.
  miniGame->orderText = {"FIRST KICK", "SECOND KICK", "LAST CHANCE!"};
  level->miniGames.push_back(miniGame);
  return level;
}

}  // namespace content::levels
