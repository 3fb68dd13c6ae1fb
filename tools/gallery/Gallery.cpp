/*
 * Draws the content kit into PNG files, section by section, with contact sheets that gather many
 * pictures in one. Run sets up an optional GL context, an engine and a light, then hands one
 * Context to every wanted section. A typical section builds a subject, renders and writes it
 * through Save, and removes it with Clear before building the next. The Context carries the shared
 * list of written paths and the last write error. An error noted there lets the sections go on but
 * makes Run return an empty list.
 */
#include "tools/gallery/Gallery.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

#include "content/kit/animation/KitAnimators.h"
#include "content/kit/animation/KitClips.h"
#include "content/kit/models/CharacterFactory.h"
#include "content/kit/models/HumanoidRig.h"
#include "content/kit/models/OutfitCatalogue.h"
#include "content/kit/models/PreviewRenderer.h"
#include "content/kit/models/TeamKits.h"
#include "content/kit/props/CrowdStand.h"
#include "content/kit/props/PlaceBuilder.h"
#include "content/kit/props/PropMeshes.h"
#include "content/kit/props/StadiumBuilder.h"
#include "content/kit/ui/Sprites.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/GlBackend.h"
#include "engine/render/Light.h"
#include "engine/render/OffscreenGl.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"

namespace duz::tools {

using content::kit::CharacterFactory;
using content::kit::CharacterKind;
using content::kit::CharacterLook;
using content::kit::PreviewRenderer;
using engine::GameObject;
using engine::Vector3;

namespace {

// State shared by the sections during one run. The references point at things Run owns or was
// given, so a Context must not outlive that call.
struct Context {
  const Gallery::Options& options;
  engine::Engine& engine;
  std::vector<std::string>& files;
  std::string error;

  // An empty list means every section; otherwise the name must match exactly. An unknown name
  // selects nothing.
  bool Wants(const std::string& section) const {
    return options.sections.empty() ||
           std::find(options.sections.begin(), options.sections.end(), section) != options.sections.end();
  }
  // A square picture of `options.size`, with the camera circling `target` at angles in degrees.
  // Callers change the size or field of view on the returned copy.
  PreviewRenderer::Shot Shot(Vector3 target, float distance, float yaw = 20.0f, float pitch = 8.0f) const {
    PreviewRenderer::Shot s;
    s.target = target;
    s.distance = distance;
    s.yaw = yaw;
    s.pitch = pitch;
    s.width = options.size;
    s.height = options.size;
    s.background = engine::Color(0.78f, 0.86f, 0.95f, 1.0f);
    return s;
  }
  // Hands the picture back even when writing failed, so that a sheet can reuse it without a second
  // rendering.
  std::shared_ptr<engine::Texture2D> Save(GameObject* subject, const PreviewRenderer::Shot& shot, const std::string& relative) {
    auto picture = PreviewRenderer::Render(subject, shot);
    Write(picture, relative);
    return picture;
  }
  void Write(const std::shared_ptr<engine::Texture2D>& picture, const std::string& relative) {
    std::filesystem::path path = std::filesystem::path(options.outputDir) / relative;
    std::error_code ec;
    // The error code only keeps this from throwing. A folder that could not be made shows up as a
    // failed SavePng just below.
    std::filesystem::create_directories(path.parent_path(), ec);
    // A missing picture is treated like a failed write; a path joins the list only once its file
    // exists.
    if (picture && picture->SavePng(path.string())) {
      files.push_back(path.string());
    } else {
      // A later failure replaces an earlier one, so the last is the one reported.
      error = "could not write " + path.string();
    }
  }
  // The pictures side by side, in rows of `columns`, for looking at many at once.
  void Sheet(const std::vector<std::shared_ptr<engine::Texture2D>>& pictures, int columns, const std::string& relative) {
    // The cell size comes from the first picture, so there must be one.
    if (pictures.empty()) return;
    // Every picture is copied as a block of this size, so all of them must share the size of the
    // first.
    int w = pictures[0]->width(), h = pictures[0]->height();
    // Rounds up so that a part-filled row still counts: 13 pictures in 6 columns give (13 + 5) / 6
    // = 3 rows.
    int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
    auto sheet = std::make_shared<engine::Texture2D>(w * columns, h * rows, "Sheet");
    // White shows through in the unused cells of the last row.
    sheet->Fill(engine::Color(1, 1, 1, 1));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      int x0 = static_cast<int>(i % static_cast<std::size_t>(columns)) * w;
      // The first row gets the highest y. With 3 rows of 6, picture 0 lands at y = 2h and picture
      // 12 at y = 0.
      int y0 = (rows - 1 - static_cast<int>(i / static_cast<std::size_t>(columns))) * h;
      sheet->SetPixels(x0, y0, w, h, pictures[i]->GetPixels());
    }
    sheet->Apply();
    Write(sheet, relative);
  }
  // Clears what a section made before the next one.
  void Clear(GameObject* go) {
    go->SetActive(false);
    engine::Object::Destroy(go);
    // One frame runs after Destroy so that the engine can deal with the removal before the next
    // subject is built.
    engine.Step(1.0f / 60.0f);
  }
};

// The whole figure, full length.
PreviewRenderer::Shot FullBody(const Context& c, float yaw) { return c.Shot({0, 0.95f, 0}, 4.6f, yaw, 6.0f); }

// Draws each variant from the front and the back, then the player once in every team kit. Fields
// not set here keep the defaults of CharacterLook.
void Characters(Context& c) {
  struct Variant {
    CharacterKind kind;
    const char* name;
    CharacterLook look;
  };
  CharacterLook player;
  player.backNumber = 12;
  // Copied after the number was set, so the training looks also wear 12. Changes to `player`
  // further down would not reach this copy.
  CharacterLook training = player;
  training.training = true;
  training.helmet = false;
  CharacterLook lineman;
  lineman.body = content::kit::BodyType::Lineman;
  lineman.kit = 9;
  lineman.backNumber = 74;
  lineman.skinTone = 3;
  CharacterLook slim;
  slim.body = content::kit::BodyType::Slim;
  slim.kit = 10;
  slim.backNumber = 7;
  CharacterLook teammate = player;
  teammate.backNumber = 88;
  teammate.skinTone = 4;
  CharacterLook fan;
  fan.kit = 0;
  fan.backNumber = 23;
  fan.skinTone = 2;
  fan.hairColor = 1;
  CharacterLook cheer;
  cheer.kit = 0;
  cheer.hairColor = 3;
  cheer.skinTone = 0;
  CharacterLook coach;
  coach.kit = 0;
  coach.hairColor = 4;
  const Variant variants[] = {
      {CharacterKind::Player, "player", player},       {CharacterKind::Player, "player_training", training},
      {CharacterKind::Teammate, "teammate", teammate}, {CharacterKind::Teammate, "teammate_training", training},
      {CharacterKind::Opponent, "opponent_lineman", lineman},
      {CharacterKind::Opponent, "opponent_slim", slim}, {CharacterKind::CrowdMember, "crowd_member", fan},
      {CharacterKind::Cheerleader, "cheerleader", cheer}, {CharacterKind::Coach, "coach", coach},
  };
  for (const Variant& v : variants) {
    auto rig = CharacterFactory::Spawn(v.kind, v.look);
    // Advancing by zero seconds applies the animator's pose without moving time on; it has to come
    // before the first picture.
    rig.animator->Advance(0.0f);
    c.Save(rig.root, FullBody(c, 25.0f), std::string("characters/") + v.name + "_front.png");
    c.Save(rig.root, FullBody(c, 180.0f), std::string("characters/") + v.name + "_back.png");
    // Close-ups are taken for the two Player variants only, in full kit and in training clothes.
    if (v.kind == CharacterKind::Player) {
      // The height depends on the body type, so the head shot aims 0.2 below the top of this body
      // instead of at a fixed height.
      float top = content::kit::HumanoidRig::Height(v.look.body);
      c.Save(rig.root, c.Shot({0, top - 0.2f, 0}, 1.3f, 35.0f, 5.0f), std::string("characters/") + v.name + "_head.png");
      c.Save(rig.root, c.Shot({0, 0.15f, 0.05f}, 1.4f, 35.0f, 20.0f), std::string("characters/") + v.name + "_feet.png");
    }
    c.Clear(rig.root);
  }
  // Every team's kit on the player.
  for (int kit = 0; kit < content::kit::TeamKits::kKits; ++kit) {
    CharacterLook look = player;
    look.kit = kit;
    // Gives each kit its own number, so different digits are seen: kit 0 wears 10, kit 1 wears 19,
    // kit 2 wears 28.
    look.backNumber = 10 + kit * 9;
    auto rig = CharacterFactory::Spawn(CharacterKind::Player, look);
    rig.animator->Advance(0.0f);
    // A yaw of 180 looks straight at the back, so 150 shows the back number at a slant.
    c.Save(rig.root, FullBody(c, 150.0f), "characters/team_" + std::to_string(kit) + ".png");
    c.Clear(rig.root);
  }
}

// The kits' textures as they are: palettes, logos, digits.
void Textures(Context& c) {
  // Twelve textures per kit: palette, logo and ten digits. They are saved straight from the kit,
  // with no rendering.
  for (int kit = 0; kit < content::kit::TeamKits::kKits; ++kit) {
    const auto& k = content::kit::TeamKits::Get(kit);
    // The kit's id leads the file name, which keeps the kits apart in their common folder.
    auto save = [&](const std::shared_ptr<engine::Texture2D>& t, const std::string& name) {
      std::filesystem::path path = std::filesystem::path(c.options.outputDir) / "textures" / (k.id + "_" + name + ".png");
      std::error_code ec;
      std::filesystem::create_directories(path.parent_path(), ec);
      if (t->SavePng(path.string())) c.files.push_back(path.string());
    };
    save(k.palette, "palette");
    save(k.logo, "logo");
    for (int d = 0; d < 10; ++d) save(k.digits[static_cast<std::size_t>(d)], "digit" + std::to_string(d));
  }
}

// Every outfit item worn by the player without his helmet, framed on its slot, and the
// catalogue's own preview pictures.
void Items(Context& c) {
  using content::kit::OutfitCatalogue;
  for (const std::string& category : OutfitCatalogue::Categories()) {
    std::vector<std::shared_ptr<engine::Texture2D>> shots;
    // Each item gets a freshly spawned figure, so nothing worn for one picture carries over to the
    // next.
    for (const content::kit::OutfitItem* item : OutfitCatalogue::InCategory(category)) {
      CharacterLook look;
      look.helmet = false;
      look.training = true;
      // Hats are shown over the Buzz style, every other category over Crop.
      look.hair = category == "hats" ? content::kit::HairStyle::Buzz : content::kit::HairStyle::Crop;
      look.allHairStyles = true;
      auto rig = CharacterFactory::Spawn(CharacterKind::Player, look);
      rig.animator->Advance(0.0f);
      OutfitCatalogue::PutOn(rig, *item);
      PreviewRenderer::Shot shot = OutfitCatalogue::Framing(category, c.options.size);
      // Replaces the background that came with Framing by the colour Context::Shot uses, so these
      // pictures match the other sections.
      shot.background = engine::Color(0.78f, 0.86f, 0.95f, 1.0f);
      shots.push_back(c.Save(rig.root, shot, "items/" + category + "_" + item->id + ".png"));
      c.Clear(rig.root);
      // An item without a preview is skipped here, because Write would record a missing picture as
      // an error.
      if (auto preview = OutfitCatalogue::Preview(item->id)) c.Write(preview->texture(), "previews/" + item->id + ".png");
    }
    c.Sheet(shots, 6, "sheets/items_" + category + ".png");
  }
}

// Every prop alone, framed by its size.
void Props(Context& c) {
  using content::kit::PropMeshes;
  std::vector<std::shared_ptr<engine::Texture2D>> shots;
  for (const std::string& name : PropMeshes::Names()) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(PropMeshes::Get(name));
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(PropMeshes::Materials(name));
    // The mesh's own bounds serve as the camera target because the object was just created and has
    // not been moved.
    engine::Bounds b = PropMeshes::Get(name)->bounds();
    // Half the diagonal of the bounding box, at least 0.05 so that the camera keeps some distance
    // from a tiny or empty mesh. Extents of (0.3, 0.4, 0) give 0.5, and so a camera distance of
    // 1.8.
    float radius = std::max(b.extents.magnitude(), 0.05f);
    shots.push_back(c.Save(go, c.Shot(b.center, radius * 3.6f, 35.0f, 20.0f), "props/" + name + ".png"));
    c.Clear(go);
  }
  c.Sheet(shots, 8, "sheets/props.png");
}

// The places from their camera spots, with a character where one would stand.
void Places(Context& c) {
  using content::kit::PlaceBuilder;
  std::vector<std::shared_ptr<engine::Texture2D>> shots;
  for (const std::string& name : PlaceBuilder::Names()) {
    PlaceBuilder::Place place = PlaceBuilder::Build(name, nullptr);
    Vector3 camera = place.spot("camera");
    Vector3 look(0, 1.0f, 0);
    Vector3 d = camera - look;
    float distance = d.magnitude();
    // Turns the camera spot into the angles and distance Shot expects; 57.29578 is degrees per
    // radian. A spot at (3, 5, 0) gives d = (3, 4, 0), distance 5, yaw 90 and pitch about 53. The
    // spot must not coincide with the look point, since the pitch divides by the distance.
    float yaw = std::atan2(d.x, d.z) * 57.29578f, pitch = std::asin(d.y / distance) * 57.29578f;
    PreviewRenderer::Shot shot = c.Shot(look, distance, yaw, pitch);
    shot.fieldOfView = 50.0f;
    // Half as wide again as it is high: 576 by 384 at the default size.
    shot.width = c.options.size * 3 / 2;
    shots.push_back(c.Save(place.root, shot, "places/" + name + ".png"));
    c.Clear(place.root);
  }
  c.Sheet(shots, 3, "sheets/places.png");
}

// The stadium with both teams lined up, from above the sideline and from the field.
void Stadium(Context& c) {
  using content::kit::StadiumBuilder;
  auto stadium = StadiumBuilder::Build(nullptr);
  CharacterLook home, away;
  away.kit = 9;
  for (int i = 0; i < 11; ++i) {
    // Multiplication and remainder come before the addition. With i up to 10 the product never
    // reaches 89, so the home numbers run 10, 17, 24 up to 80.
    home.backNumber = 10 + i * 7 % 89;
    away.backNumber = 20 + i * 5 % 79;
    // Parented to the stadium, so the figures are drawn with its root and removed with it by the
    // one Clear at the end.
    auto a = CharacterFactory::Spawn(CharacterKind::Player, home, stadium.root->transform());
    // Eleven places, 2 apart, from x = -10 to x = 10. The teams stand 3 apart, on either side of z
    // = 0.
    a.root->transform()->SetLocalPosition({-10.0f + 2.0f * static_cast<float>(i), 0, -1.5f});
    auto b = CharacterFactory::Spawn(CharacterKind::Opponent, away, stadium.root->transform());
    b.root->transform()->SetLocalPosition({-10.0f + 2.0f * static_cast<float>(i), 0, 1.5f});
    // Turned half round to face the home team.
    b.root->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));
    a.animator->Advance(0.0f);
    b.animator->Advance(0.0f);
  }
  for (auto* stand : stadium.stands) stand->SetCheering(true);
  // The high view from the side: 95 away, looking down at 32 degrees on the middle of the field.
  PreviewRenderer::Shot wide = c.Shot({0, 0, 0}, 95.0f, 60.0f, 32.0f);
  wide.fieldOfView = 60.0f;
  wide.width = c.options.size * 2;
  wide.height = c.options.size * 3 / 2;
  c.Save(stadium.root, wide, "stadium/overview.png");
  PreviewRenderer::Shot low = c.Shot({0, 1.2f, 0}, 16.0f, 35.0f, 8.0f);
  low.fieldOfView = 50.0f;
  low.width = c.options.size * 2;
  low.height = c.options.size * 3 / 2;
  c.Save(stadium.root, low, "stadium/lineup.png");
  // Aims at a point 50 along z. By the angle convention in Places, yaw 180 puts the camera on the
  // near side of it, at about z = 10.6, looking towards that end.
  PreviewRenderer::Shot end = c.Shot({0, 4.0f, 50.0f}, 40.0f, 180.0f, 10.0f);
  end.fieldOfView = 55.0f;
  end.width = c.options.size * 2;
  end.height = c.options.size * 3 / 2;
  c.Save(stadium.root, end, "stadium/endzone.png");
  c.Clear(stadium.root);
}

// The UI kit's sprites and icons, each on its own, and the atlas they are packed into.
void Sprites(Context& c) {
  using content::kit::Sprites;
  c.Write(Sprites::Atlas(), "sprites/atlas.png");
  for (const std::string& name : Sprites::Names()) {
    auto sprite = Sprites::Get(name);
    // Names without a sprite or a texture are passed over and are not an error.
    if (!sprite || !sprite->texture()) continue;
    engine::Rect r = sprite->textureRect();
    // The rectangle is in pixels of the sprite's texture; any fraction is cut off.
    int x = static_cast<int>(r.x), y = static_cast<int>(r.y), w = static_cast<int>(r.width), h = static_cast<int>(r.height);
    auto picture = std::make_shared<engine::Texture2D>(w, h, name);
    // Copies just the sprite's part of its texture. The new picture has exactly that size, so no
    // offset is needed.
    picture->SetPixels(sprite->texture()->GetPixels(x, y, w, h));
    picture->Apply();
    c.Write(picture, "sprites/" + name + ".png");
  }
}

// Plays every clip on one figure and pictures it at five moments, with one sheet per clip. The
// figure is reused because Play sets the clip and time anew for each picture.
void Poses(Context& c) {
  engine::AnimatorController controller("Gallery");
  auto& layer = controller.AddLayer("Base Layer");
  // Each state is named after its clip, which lets the loop below pass the clip name straight to
  // Play.
  for (const std::string& name : content::kit::KitClips::Names()) content::kit::KitAnimators::AddClipState(layer, name, name);
  CharacterLook look;
  look.backNumber = 12;
  auto rig = CharacterFactory::Spawn(CharacterKind::Player, look);
  rig.animator->SetRuntimeAnimatorController(&controller);
  // The ball in the throwing hand, for the throw and the catch.
  GameObject* ball = GameObject::Create("Football", rig.bone(engine::HumanBone::RightHand));
  ball->AddComponent<engine::MeshFilter>()->SetSharedMesh(content::kit::PropMeshes::Get("football"));
  ball->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(content::kit::PropMeshes::Materials("football"));
  // Position and rotation are relative to the hand bone, so the ball follows the hand through the
  // clip.
  ball->transform()->SetLocalPosition({0.0f, -0.11f, 0.05f});
  ball->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 90));
  for (const std::string& name : content::kit::KitClips::Names()) {
    // The ball is part of the figure throughout, so it has to be hidden for all other clips.
    ball->SetActive(name == "Throw" || name == "Catch");
    std::vector<std::shared_ptr<engine::Texture2D>> shots;
    for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
      // Stops just short of the end, since a looping clip at exactly 1 could show its first pose
      // again. The file name still says 100.
      rig.animator->Play(name, 0, t >= 1.0f ? 0.999f : t);
      // Play only chooses the clip and the time; this applies the pose before the picture is
      // taken.
      rig.animator->Advance(0.0f);
      char file[128];
      // Adding 0.5 rounds to the nearest percent, and three digits keep the files in order: Throw
      // at 0.25 becomes "poses/Throw_025.png".
      std::snprintf(file, sizeof(file), "poses/%s_%03d.png", name.c_str(), static_cast<int>(t * 100.0f + 0.5f));
      shots.push_back(c.Save(rig.root, FullBody(c, 55.0f), file));
    }
    c.Sheet(shots, 5, "sheets/poses_" + name + ".png");
  }
  // The controller is a local of this function, so the animator must let go of it before it is
  // destroyed.
  rig.animator->SetRuntimeAnimatorController(nullptr);
  c.Clear(rig.root);
}

}  // namespace

// Listed in the order Run draws them. A new section needs its name here and the same text in a
// Wants check in Run.
const std::vector<std::string>& Gallery::Sections() {
  static const std::vector<std::string> sections = {"characters", "textures", "items", "poses", "props", "places", "stadium", "sprites"};
  return sections;
}

std::vector<std::string> Gallery::Run(const Options& options, std::string& error) {
  std::vector<std::string> files;
  // Declared outside the engine's block so that the context is destroyed after the engine and the
  // backend that draws with it.
  std::unique_ptr<engine::OffscreenGl> gl;
  if (!options.cpu) {
    gl = engine::OffscreenGl::Create(error);
    // Having no GL is not a failure. `error` keeps the reason even when the run then succeeds, so
    // callers should go by the returned list.
    if (!gl) engine::Log::Info("gallery: no offscreen GL (" + error + "), drawing on the CPU");
  }
  {
    engine::Engine engine;
    engine::Screen::SetSize(540, 960);
    if (gl) {
      auto backend = gl->CreateBackend(error);
      // If no backend could be made, the render system keeps the one it has and the run goes on.
      if (backend) engine::RenderSystem::Get().SetBackend(std::move(backend));
    }
    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<engine::Light>()->SetIntensity(1.05f);
    sun->transform()->SetEulerAngles({50.0f, 200.0f, 0});
    engine::RenderSettings::SetAmbientLight(engine::Color(0.45f, 0.47f, 0.52f, 1.0f));
    engine.Step(1.0f / 60.0f);
    Context c{options, engine, files, {}};
    if (c.Wants("characters")) Characters(c);
    if (c.Wants("textures")) Textures(c);
    if (c.Wants("items")) Items(c);
    if (c.Wants("poses")) Poses(c);
    if (c.Wants("props")) Props(c);
    if (c.Wants("places")) Places(c);
    if (c.Wants("stadium")) Stadium(c);
    if (c.Wants("sprites")) Sprites(c);
    engine.Quit();
    // One recorded failure fails the whole run: the list is dropped, but files written before it
    // stay on disk.
    if (!c.error.empty()) {
      error = c.error;
      return {};
    }
  }
  // Reached, for example, when `sections` holds only unknown names.
  if (files.empty() && error.empty()) error = "nothing was drawn";
  return files;
}

}  // namespace duz::tools
