#include "content/kit/props/StadiumBuilder.h"

#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "content/kit/models/GlyphPainter.h"
#include "content/kit/models/KitMaterials.h"
#include "content/kit/models/MeshBuilder.h"
#include "content/kit/models/TeamKits.h"
#include "content/kit/props/CrowdStand.h"
#include "content/kit/props/PropMeshes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace content::kit {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using MeshPtr = std::shared_ptr<engine::Mesh>;

namespace {

const Color kGrassA(0.30f, 0.62f, 0.25f, 1.0f), kGrassB(0.27f, 0.56f, 0.22f, 1.0f), kLine(0.96f, 0.97f, 0.95f, 1.0f),
    kApron(0.22f, 0.45f, 0.2f, 1.0f), kConcrete(0.62f, 0.63f, 0.66f, 1.0f), kGround(0.34f, 0.36f, 0.34f, 1.0f);

// A flat quad on the ground between two corners, at height y.
void Flat(MeshBuilder& b, float x0, float z0, float x1, float z1, float y, Color c) {
  b.SetPaint({0.5f, 0.5f}, c);
  int a = b.AddVertex({x0, y, z0}), d = b.AddVertex({x1, y, z0}), e = b.AddVertex({x1, y, z1}), f = b.AddVertex({x0, y, z1});
  b.Quad(a, d, e, f, Vector3::up());
}

// A flat strip along a segment on the ground.
void Stroke(MeshBuilder& b, Vector3 from, Vector3 to, float width, Color c) {
  Vector3 along = to - from;
  if (along.sqrMagnitude() < 1e-8f) return;
  Vector3 side = Vector3::Cross(Vector3::up(), along.normalized()) * (width * 0.5f);
  // Ends pushed out by half the width, so strokes meet without gaps.
  Vector3 ext = along.normalized() * (width * 0.5f);
  b.SetPaint({0.5f, 0.5f}, c);
  int a = b.AddVertex(from - ext - side), d = b.AddVertex(from - ext + side), e = b.AddVertex(to + ext + side),
      f = b.AddVertex(to + ext - side);
  b.Quad(a, d, e, f, Vector3::up());
}

// A number painted on the field: strokes of the kit's block digits, reading from `facing`.
void FieldNumber(MeshBuilder& b, const std::string& text, Vector3 centre, float height, bool readFromPlusX, float y) {
  float w = height * 0.6f;
  float total = w * static_cast<float>(text.size()) + height * 0.15f * static_cast<float>(text.size() - 1);
  // Letters run along z and stand with their tops towards the middle of the field: seen from
  // +x (facing -x) the text reads towards +z.
  float dir = readFromPlusX ? 1.0f : -1.0f;
  for (std::size_t i = 0; i < text.size(); ++i) {
    float start = -total * 0.5f + static_cast<float>(i) * (w + height * 0.15f);
    for (const auto& line : GlyphPainter::Strokes(text[i])) {
      for (std::size_t k = 0; k + 1 < line.size(); ++k) {
        auto place = [&](engine::Vector2 p) {
          float along = (start + p.x * w) * dir;
          float across = (p.y - 0.5f) * height * (readFromPlusX ? -1.0f : 1.0f);
          return Vector3(centre.x + across, y, centre.z + along);
        };
        Stroke(b, place(line[k]), place(line[k + 1]), height * 0.16f, kLine);
      }
    }
  }
}

// One spectator in a seat, facing the field along +x, arms by `pose` (0 down, 1 up and out,
// 2 up and in). Seen from the field only, a few pixels tall: a wedge of a torso with its ridge
// towards the field, a four-faced head and flat arms, 13 triangles.
void Spectator(MeshBuilder& b, Vector3 seat, Color shirt, Color skin, int pose) {
  const Vector3 front(1, 0, 0);
  b.SetPaint({0.5f, 0.5f}, shirt);
  Vector3 hips = seat, shoulders = seat + Vector3(0, 0.55f, 0);
  int bl = b.AddVertex(hips + Vector3(-0.1f, 0, -0.19f)), br = b.AddVertex(hips + Vector3(-0.1f, 0, 0.19f)),
      bf = b.AddVertex(hips + Vector3(0.14f, 0, 0)), tl = b.AddVertex(shoulders + Vector3(-0.1f, 0, -0.22f)),
      tr = b.AddVertex(shoulders + Vector3(-0.1f, 0, 0.22f)), tf = b.AddVertex(shoulders + Vector3(0.15f, 0, 0));
  b.Quad(bl, bf, tf, tl, Vector3(1, 0, -1));
  b.Quad(bf, br, tr, tf, Vector3(1, 0, 1));
  b.Triangle(tl, tf, tr, Vector3::up());
  b.SetPaint({0.5f, 0.5f}, skin);
  Vector3 head = shoulders + Vector3(0, 0.2f, 0);
  int nose = b.AddVertex(head + Vector3(0.11f, 0, 0)), top = b.AddVertex(head + Vector3(-0.02f, 0.13f, 0)),
      chin = b.AddVertex(head + Vector3(-0.02f, -0.13f, 0)), left = b.AddVertex(head + Vector3(-0.02f, 0, -0.11f)),
      right = b.AddVertex(head + Vector3(-0.02f, 0, 0.11f));
  b.Triangle(nose, top, left, front);
  b.Triangle(nose, right, top, front);
  b.Triangle(nose, left, chin, front);
  b.Triangle(nose, chin, right, front);
  for (float s : {-1.0f, 1.0f}) {
    Vector3 shoulder = shoulders + Vector3(-0.02f, -0.04f, 0.22f * s);
    Vector3 hand;
    switch (pose) {
      case 1: hand = shoulder + Vector3(0.05f, 0.5f, 0.2f * s); break;
      case 2: hand = shoulder + Vector3(0.1f, 0.55f, 0.02f * s); break;
      default: hand = shoulder + Vector3(0.3f, -0.3f, 0.0f); break;
    }
    // A strip as wide as an arm, turned to face the field.
    Vector3 along = hand - shoulder;
    Vector3 across = Vector3::Cross(along, front).normalized() * 0.05f;
    b.SetPaint({0.5f, 0.5f}, pose == 0 ? shirt : skin);
    int a = b.AddVertex(shoulder - across), c = b.AddVertex(shoulder + across), d = b.AddVertex(hand + across * 0.8f),
        e = b.AddVertex(hand - across * 0.8f);
    b.Quad(a, c, d, e, front);
  }
}

// One stand: stepped rows facing the field along `face` (+1: towards +x, -1: towards -x), or
// along z when `alongZ`, with its crowd in three poses.
struct StandShape {
  Vector3 front;    // middle of the front edge of the first row
  Vector3 outward;  // away from the field
  Vector3 along;    // along the rows
  float length;
  int rows;
};

void Steps(MeshBuilder& b, const StandShape& s, Color seats) {
  for (int r = 0; r < s.rows; ++r) {
    float height = 1.1f + 0.55f * static_cast<float>(r);
    Vector3 mid = s.front + s.outward * (0.45f + 0.9f * static_cast<float>(r));
    Vector3 size = s.along * s.length + s.outward * 0.9f + Vector3(0, height, 0);
    size = Vector3(std::fabs(size.x), height, std::fabs(size.z));
    b.SetPaint({0.5f, 0.5f}, r % 2 == 0 ? kConcrete : Color(0.57f, 0.58f, 0.61f, 1.0f));
    b.Box(mid + Vector3(0, height * 0.5f, 0), size);
    b.SetPaint({0.5f, 0.5f}, seats);
    Vector3 seat = mid + s.outward * 0.2f + Vector3(0, height + 0.12f, 0);
    Vector3 seatSize = s.along * s.length + s.outward * 0.35f;
    b.Box(seat, {std::fabs(seatSize.x), 0.24f, std::fabs(seatSize.z)});
  }
  // The back wall.
  float top = 1.1f + 0.55f * static_cast<float>(s.rows) + 2.2f;
  Vector3 back = s.front + s.outward * (0.9f * static_cast<float>(s.rows) + 0.2f);
  Vector3 wall = s.along * (s.length + 0.4f) + s.outward * 0.4f;
  b.SetPaint({0.5f, 0.5f}, Color(0.45f, 0.47f, 0.5f, 1.0f));
  b.Box(back + Vector3(0, top * 0.5f, 0), {std::fabs(wall.x), top, std::fabs(wall.z)});
}

std::array<MeshPtr, 3> CrowdMeshes(const StandShape& s, int kit, std::uint32_t seed) {
  // Made once per stand, kit and size, then shared.
  static std::map<std::tuple<int, int, std::uint32_t>, std::array<MeshPtr, 3>> cache;
  auto key = std::make_tuple(kit, s.rows, seed);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  const auto& k = TeamKits::Get(kit);
  const auto& tones = KitMaterials::SkinTones();
  const Color extra[] = {Color(0.95f, 0.95f, 0.95f, 1.0f), Color(0.9f, 0.3f, 0.3f, 1.0f), Color(0.25f, 0.25f, 0.3f, 1.0f),
                         Color(0.95f, 0.75f, 0.2f, 1.0f), Color(0.4f, 0.7f, 0.9f, 1.0f)};
  std::array<MeshBuilder, 3> b{MeshBuilder(1), MeshBuilder(1), MeshBuilder(1)};
  engine::RandomState saved = engine::Random::state();
  engine::Random::InitState(seed);
  int count = static_cast<int>(s.length / 1.1f);
  for (int r = 0; r < s.rows; ++r) {
    float height = 1.1f + 0.55f * static_cast<float>(r) + 0.24f;
    for (int i = 0; i < count; ++i) {
      if (engine::Random::Range(0, 10) == 0) continue;  // a few empty seats
      float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count) - 0.5f;
      Vector3 seat = s.front + s.outward * (0.55f + 0.9f * static_cast<float>(r)) + s.along * (t * s.length) +
                     Vector3(0, height, 0) + s.along * engine::Random::Range(-0.2f, 0.2f);
      int pick = engine::Random::Range(0, 20);
      Color shirt = pick < 11 ? k.colors.main : pick < 15 ? k.colors.accent : extra[static_cast<std::size_t>(pick % 5)];
      Color skin = tones[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(tones.size())))];
      bool group = engine::Random::Range(0, 2) == 0;
      for (int pose = 0; pose < 3; ++pose) {
        // Built facing +x, then turned to face the field.
        int first = b[static_cast<std::size_t>(pose)].vertexCount();
        int arms = pose == 0 ? 0 : (pose == 1) == group ? 1 : 2;
        Spectator(b[static_cast<std::size_t>(pose)], Vector3::zero(), shirt, skin, arms);
        float yaw = s.outward.x > 0.5f ? 180.0f : s.outward.x < -0.5f ? 0.0f : s.outward.z > 0.5f ? 90.0f : -90.0f;
        b[static_cast<std::size_t>(pose)].Transform(first, engine::Matrix4x4::TRS(seat, Quaternion::Euler(0, yaw, 0), Vector3::one()));
      }
    }
  }
  engine::Random::SetState(saved);
  std::array<MeshPtr, 3> meshes{b[0].BuildShared("CrowdCalm"), b[1].BuildShared("CrowdCheerA"), b[2].BuildShared("CrowdCheerB")};
  cache.emplace(key, meshes);
  return meshes;
}

// What lies flat or far from the play (ground, field, stands, crowd) casts no shadow anyone
// sees, so it stays out of the sun's shadow map.
GameObject* MeshObject(const std::string& name, engine::Transform* parent, MeshPtr mesh,
                       std::vector<std::shared_ptr<engine::Material>> materials, int& triangles, bool castShadows = true) {
  GameObject* go = GameObject::Create(name, parent);
  triangles += static_cast<int>(mesh->triangles().size() / 3);
  go->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
  auto* renderer = go->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterials(std::move(materials));
  if (!castShadows) renderer->SetShadowCastingMode(engine::ShadowCastingMode::Off);
  return go;
}

}  // namespace

MeshPtr StadiumBuilder::FieldMesh(int homeKit, int awayKit) {
  static std::map<std::pair<int, int>, MeshPtr> cache;
  auto key = std::make_pair(homeKit, awayKit);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  MeshBuilder b(1);
  const float W = kHalfWidth, G = kGoalLine, E = kEndLine, Y = kYard;
  // Apron round the field, then 5-yard stripes between the goal lines, then the end zones.
  Flat(b, -W - 8.0f, -E - 10.0f, -W, E + 10.0f, 0.0f, kApron);
  Flat(b, W, -E - 10.0f, W + 8.0f, E + 10.0f, 0.0f, kApron);
  Flat(b, -W, -E - 10.0f, W, -E, 0.0f, kApron);
  Flat(b, -W, E, W, E + 10.0f, 0.0f, kApron);
  for (int i = 0; i < 20; ++i) {
    float z0 = -G + static_cast<float>(i) * 5.0f * Y;
    Flat(b, -W, z0, W, z0 + 5.0f * Y, 0.0f, i % 2 == 0 ? kGrassA : kGrassB);
  }
  // An end zone in the team's colour, or its accent where the colour is too light to stand
  // apart from the lines.
  auto zone = [](int kit) {
    const auto& c = TeamKits::Get(kit).colors;
    return c.main.grayscale() > 0.8f ? c.accent : c.main;
  };
  Flat(b, -W, -E, W, -G, 0.0f, zone(homeKit));
  Flat(b, -W, G, W, E, 0.0f, zone(awayKit));
  const float y = 0.01f;
  // Boundary, goal lines and yard lines.
  Stroke(b, {-W, y, -E}, {-W, y, E}, 0.2f, kLine);
  Stroke(b, {W, y, -E}, {W, y, E}, 0.2f, kLine);
  Stroke(b, {-W, y, -E}, {W, y, -E}, 0.2f, kLine);
  Stroke(b, {-W, y, E}, {W, y, E}, 0.2f, kLine);
  for (int yard = -50; yard <= 50; yard += 5) {
    float z = static_cast<float>(yard) * Y;
    Stroke(b, {-W, y, z}, {W, y, z}, std::abs(yard) == 50 ? 0.2f : 0.12f, kLine);
  }
  // Hash marks every yard, near both sidelines and at the middle.
  for (int yard = -49; yard <= 49; ++yard) {
    if (yard % 5 == 0) continue;
    float z = static_cast<float>(yard) * Y;
    for (float x : {-W + 0.3f, -2.9f, 2.9f, W - 0.3f}) Stroke(b, {x - 0.3f, y, z}, {x + 0.3f, y, z}, 0.1f, kLine);
  }
  // Yard numbers at every ten yards, on both halves, read from their own sideline.
  for (int yard = -40; yard <= 40; yard += 10) {
    int shown = 50 - std::abs(yard);
    std::string text = std::to_string(shown);
    float z = static_cast<float>(yard) * Y;
    FieldNumber(b, text, {W - 11.0f * Y, 0, z}, 1.83f, true, y + 0.001f);
    FieldNumber(b, text, {-W + 11.0f * Y, 0, z}, 1.83f, false, y + 0.001f);
  }
  MeshPtr mesh = b.Build("Field");
  cache.emplace(key, mesh);
  return mesh;
}

StadiumBuilder::Stadium StadiumBuilder::Build(engine::Transform* parent, const Options& o) {
  KitMaterials& mats = KitMaterials::Get();
  Stadium s;
  s.root = GameObject::Create("Stadium", parent);
  engine::Transform* root = s.root->transform();
  auto vc = std::vector<std::shared_ptr<engine::Material>>{mats.VertexColor()};

  {
    // A frame round the field's apron: under the field it would only be drawn over.
    const float x = kHalfWidth + 8.0f, z = kEndLine + 10.0f;
    MeshBuilder ground(1);
    Flat(ground, -140.0f, -160.0f, -x, 160.0f, -0.02f, kGround);
    Flat(ground, x, -160.0f, 140.0f, 160.0f, -0.02f, kGround);
    Flat(ground, -x, -160.0f, x, -z, -0.02f, kGround);
    Flat(ground, -x, z, x, 160.0f, -0.02f, kGround);
    MeshObject("Ground", root, ground.Build("Ground"), vc, s.triangles, false);
  }
  s.field = MeshObject("Field", root, FieldMesh(o.homeKit, o.awayKit), vc, s.triangles, false);

  for (float z : {-kEndLine, kEndLine}) {
    GameObject* post = MeshObject("GoalPost", root, PropMeshes::Get("goalpost"), PropMeshes::Materials("goalpost"), s.triangles);
    post->transform()->SetLocalPosition({0, 0, z});
    post->transform()->SetLocalRotation(Quaternion::Euler(0, z > 0 ? 180.0f : 0.0f, 0));
  }

  // Stands: the two long sides and behind both end zones; a padded wall in the home colours.
  const float sideGap = kHalfWidth + 6.0f, endGap = kEndLine + 8.0f;
  std::vector<StandShape> shapes = {
      {{sideGap, 0, 0}, {1, 0, 0}, {0, 0, 1}, 2.0f * kEndLine, o.rows},
      {{-sideGap, 0, 0}, {-1, 0, 0}, {0, 0, 1}, 2.0f * kEndLine, o.rows},
      {{0, 0, endGap}, {0, 0, 1}, {1, 0, 0}, 2.0f * kHalfWidth, std::max(2, o.rows - 3)},
      {{0, 0, -endGap}, {0, 0, -1}, {1, 0, 0}, 2.0f * kHalfWidth, std::max(2, o.rows - 3)},
  };
  const Color home = TeamKits::Get(o.homeKit).colors.main, accent = TeamKits::Get(o.homeKit).colors.accent;
  {
    MeshBuilder stands(1);
    for (const StandShape& shape : shapes) Steps(stands, shape, home);
    stands.SetPaint({0.5f, 0.5f}, accent);
    for (float x : {-sideGap + 0.4f, sideGap - 0.4f}) stands.Box({x, 0.6f, 0}, {0.3f, 1.2f, 2.0f * endGap});
    for (float z : {-endGap + 0.4f, endGap - 0.4f}) stands.Box({0, 0.6f, z}, {2.0f * sideGap, 1.2f, 0.3f});
    MeshObject("Stands", root, stands.Build("Stands"), vc, s.triangles, false);
  }
  if (o.crowd) {
    for (std::size_t i = 0; i < shapes.size(); ++i) {
      auto meshes = CrowdMeshes(shapes[i], o.homeKit, 1234u + static_cast<std::uint32_t>(i) * 77u);
      GameObject* go = MeshObject("Crowd" + std::to_string(i), root, meshes[0], vc, s.triangles, false);
      auto* stand = go->AddComponent<CrowdStand>();
      stand->calm = meshes[0];
      stand->cheerA = meshes[1];
      stand->cheerB = meshes[2];
      s.stands.push_back(stand);
    }
  }
  for (float x : {-sideGap - 12.0f, sideGap + 12.0f}) {
    for (float z : {-endGap - 6.0f, endGap + 6.0f}) {
      GameObject* tower = MeshObject("LightTower", root, PropMeshes::Get("lighttower"), PropMeshes::Materials("lighttower"), s.triangles);
      tower->transform()->SetLocalPosition({x, 0, z});
      tower->transform()->LookAt(Vector3(0, 0, 0));
    }
  }
  GameObject* board = MeshObject("Scoreboard", root, PropMeshes::Get("scoreboard"), PropMeshes::Materials("scoreboard"), s.triangles);
  board->transform()->SetLocalPosition({0, 6.0f, endGap + 6.0f});
  board->transform()->SetLocalRotation(Quaternion::Euler(0, 180.0f, 0));
  return s;
}

}  // namespace content::kit
