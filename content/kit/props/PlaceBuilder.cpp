/*
 * Assembles small scenes from one merged, vertex-coloured shell, a set of props and a few named
 * spots. Each place function starts a Builder, which creates the root object, paints the shell
 * into a MeshBuilder, hangs props under the root and returns the collected Place. All positions
 * are local to the root, so a place can be moved as a whole through its root. The spots are plain
 * coordinates typed in next to the props they belong to, so moving a prop means moving its spot
 * too.
 */
#include "content/kit/props/PlaceBuilder.h"

#include <cmath>

#include "content/kit/models/HumanoidMeshes.h"
#include "content/kit/models/KitMaterials.h"
#include "content/kit/models/MeshBuilder.h"
#include "content/kit/models/TeamKits.h"
#include "content/kit/props/PropMeshes.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace content::kit {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

Color Rgb(unsigned v) {
  return Color(static_cast<float>((v >> 16) & 0xff) / 255.0f, static_cast<float>((v >> 8) & 0xff) / 255.0f,
               static_cast<float>(v & 0xff) / 255.0f, 1.0f);
}

// Floor tiles in two colours, walls at the back and both sides (open towards +z).
void Room(MeshBuilder& b, float width, float depth, float height, Color floorA, Color floorB, Color wall, Color trim,
          float tile = 1.0f) {
  // Rounded up so that the tiles leave no gap at the far edges: a width of 8 with 0.6 tiles needs
  // 14 columns, which run from x = -4 to 4.4.
  int nx = static_cast<int>(std::ceil(width / tile)), nz = static_cast<int>(std::ceil(depth / tile));
  for (int i = 0; i < nx; ++i) {
    for (int k = 0; k < nz; ++k) {
      // The parity of column plus row gives the chequerboard, as it flips with every step in
      // either direction.
      b.SetPaint({0.5f, 0.5f}, (i + k) % 2 == 0 ? floorA : floorB);
      float x0 = -width * 0.5f + static_cast<float>(i) * tile, z0 = -depth * 0.5f + static_cast<float>(k) * tile;
      int a = b.AddVertex({x0, 0, z0}), c = b.AddVertex({x0 + tile, 0, z0}), d = b.AddVertex({x0 + tile, 0, z0 + tile}),
          e = b.AddVertex({x0, 0, z0 + tile});
      b.Quad(a, c, d, e, Vector3::up());
    }
  }
  b.SetPaint({0.5f, 0.5f}, wall);
  // The walls are 0.2 thick and shifted out by half of that, so their inner faces lie exactly on
  // the edge of the room. The back wall is 0.4 wider to cover the ends of both side walls.
  b.Box({0, height * 0.5f, -depth * 0.5f - 0.1f}, {width + 0.4f, height, 0.2f});
  b.Box({-width * 0.5f - 0.1f, height * 0.5f, 0}, {0.2f, height, depth});
  b.Box({width * 0.5f + 0.1f, height * 0.5f, 0}, {0.2f, height, depth});
  b.SetPaint({0.5f, 0.5f}, trim);
  // The skirting and the band higher up start at the wall's inner face and stand out by 0.04 and
  // 0.02, so they do not share a visible plane with it.
  b.Box({0, 0.06f, -depth * 0.5f + 0.02f}, {width, 0.12f, 0.04f});
  b.Box({0, height * 0.55f, -depth * 0.5f + 0.01f}, {width, 0.2f, 0.02f});
}

// Collects a Place while it is being put together. The root exists from construction on, because
// Mesh needs it as the parent of every object.
struct Builder {
  PlaceBuilder::Place place;
  explicit Builder(const char* name, engine::Transform* parent) { place.root = GameObject::Create(name, parent); }

  GameObject* Mesh(const std::string& name, std::shared_ptr<engine::Mesh> mesh, std::vector<std::shared_ptr<engine::Material>> mats,
                   Vector3 at, float yaw = 0.0f) {
    GameObject* go = GameObject::Create(name, place.root->transform());
    // Has to be read before the mesh is moved into the filter below, which empties this pointer.
    // The mesh must not be null.
    place.triangles += static_cast<int>(mesh->triangles().size() / 3);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(std::move(mats));
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalRotation(Quaternion::Euler(0, yaw, 0));
    return go;
  }
  // The prop's name serves three times: for the object, for the mesh and for the materials that go
  // with it.
  GameObject* Prop(const std::string& prop, Vector3 at, float yaw = 0.0f) {
    return Mesh(prop, PropMeshes::Get(prop), PropMeshes::Materials(prop), at, yaw);
  }
  // Called once the builder holds the whole shell, since what is painted into it later is not in
  // the built mesh.
  void Shell(MeshBuilder& b) { Mesh("Room", b.Build(place.root->name()), {KitMaterials::Get().VertexColor()}, Vector3::zero()); }
  void Spot(const std::string& name, Vector3 at) { place.spots.emplace_back(name, at); }
};

}  // namespace

Vector3 PlaceBuilder::Place::spot(const std::string& name) const {
  // The first spot of that name wins. An unknown name gives the origin, which cannot be told apart
  // from a spot that really lies there.
  for (const auto& [n, p] : spots) {
    if (n == name) return p;
  }
  return Vector3::zero();
}

PlaceBuilder::Place PlaceBuilder::LockerRoom(engine::Transform* parent, int kit) {
  Builder p("LockerRoom", parent);
  const auto& k = TeamKits::Get(kit);
  MeshBuilder b(1);
  Room(b, 8.0f, 6.0f, 3.2f, Rgb(0xD9DCE0), Rgb(0xC4C8CE), Rgb(0xE8E6E0), k.colors.main, 0.6f);
  b.SetPaint({0.5f, 0.5f}, k.colors.accent);
  b.Box({0, 2.6f, -3.09f}, {8.0f, 0.12f, 0.02f});
  p.Shell(b);
  for (float x : {-2.8f, 0.2f, 3.2f}) {
    if (x > 3.0f) continue;
    p.Prop("lockers", {x, 0, -2.7f});
  }
  p.Prop("lockers", {-3.7f, 0, 0.0f}, 90.0f);
  p.Prop("lockerbench", {-0.8f, 0, -1.2f});
  p.Prop("lockerbench", {-2.6f, 0, 0.6f}, 90.0f);
  // A helmet and a ball on the bench, jerseys hanging in the team colours.
  auto& mats = KitMaterials::Get();
  GameObject* helmet = p.Mesh("helmet", HumanoidMeshes::Helmet(BodyType::Athlete), {mats.Logo(kit), mats.Uniform(kit)}, {-1.3f, 0.62f, -1.2f}, 30.0f);
  helmet->transform()->SetLocalScale({1, 1, 1});
  p.Prop("football", {-0.4f, 0.56f, -1.15f}, 70.0f);
  MeshBuilder shirts(1);
  for (int i = 0; i < 4; ++i) {
    // The extra 1.8 splits the row into two pairs, one before each locker block on the back wall:
    // x = -3.4 and -2.8, then -0.4 and 0.2.
    float x = -3.4f + 0.6f * static_cast<float>(i) + (i > 1 ? 1.8f : 0.0f);
    shirts.SetPaint({0.5f, 0.5f}, k.colors.main);
    shirts.Box({x, 1.35f, -2.42f}, {0.44f, 0.55f, 0.05f});
    shirts.Box({x, 1.55f, -2.42f}, {0.62f, 0.14f, 0.05f});
    shirts.SetPaint({0.5f, 0.5f}, k.colors.number);
    // The number plate's back lies on the shirt's front face at z = -2.395, so it stands out by
    // its own thickness of 0.01.
    shirts.Box({x, 1.35f, -2.39f}, {0.16f, 0.22f, 0.01f});
  }
  // All four shirts go into one mesh and one object, so they cannot be moved singly.
  p.Mesh("jerseys", shirts.Build("Jerseys"), {mats.VertexColor()}, Vector3::zero());
  p.Spot("player", {0.6f, 0, 0.4f});
  p.Spot("camera", {0.5f, 1.6f, 5.5f});
  return p.place;
}

PlaceBuilder::Place PlaceBuilder::Gym(engine::Transform* parent) {
  Builder p("Gym", parent);
  MeshBuilder b(1);
  Room(b, 10.0f, 7.0f, 3.6f, Rgb(0x3A3D44), Rgb(0x34373E), Rgb(0xE4E1DA), Rgb(0xE8602A), 1.0f);
  p.Shell(b);
  for (int i = 0; i < 3; ++i) {
    // The mirrors stand 0.05 in front of the back wall's inner face at z = -3.5, at x = -3, 0 and
    // 3.
    GameObject* m = p.Prop("mirror", {-3.0f + 3.0f * static_cast<float>(i), 0.1f, -3.45f});
    m->transform()->SetLocalScale({2.6f, 1.2f, 1.0f});
  }
  p.Prop("benchpress", {-2.5f, 0, -0.6f});
  GameObject* bar = p.Prop("barbell", {-2.5f, 1.08f, -1.05f});
  bar->SetName("barbell");
  p.Prop("squatrack", {1.2f, 0, -1.8f});
  p.Prop("barbell", {1.2f, 1.38f, -2.12f});
  p.Prop("dumbbellrack", {3.6f, 0, -2.9f});
  p.Prop("treadmill", {3.8f, 0, 0.4f}, -90.0f);
  for (int i = 0; i < 3; ++i) {
    GameObject* plate = p.Prop("plate", {-4.3f, 0.23f + 0.0f * static_cast<float>(i), -2.6f + 0.07f * static_cast<float>(i)}, 90.0f);
    (void)plate;
  }
  // The bench and treadmill spots repeat the x and z of their props and are raised above the
  // floor, to 0.5 and 0.22, while the squat spot stays at floor level.
  p.Spot("bench", {-2.5f, 0.5f, -0.6f});
  p.Spot("squat", {1.2f, 0, -1.7f});
  p.Spot("treadmill", {3.8f, 0.22f, 0.4f});
  p.Spot("camera", {0, 1.8f, 6.0f});
  return p.place;
}

PlaceBuilder::Place PlaceBuilder::CareRoom(engine::Transform* parent) {
  Builder p("CareRoom", parent);
  MeshBuilder b(1);
  Room(b, 8.0f, 6.0f, 3.0f, Rgb(0xE6EEF2), Rgb(0xD5E2E8), Rgb(0xCFE6F0), Rgb(0x3AA0C8), 0.5f);
  p.Shell(b);
  p.Prop("bed", {-1.6f, 0, -0.8f}, 90.0f);
  p.Prop("mirror", {1.2f, 0, -2.95f});
  p.Prop("sink", {1.2f, 0, -2.75f});
  p.Prop("shower", {3.3f, 0, -2.3f});
  p.Prop("towels", {2.1f, 0.9f, -2.75f});
  p.Prop("towelrail", {3.9f, 0, -0.6f}, -90.0f);
  p.Prop("cabinet", {-3.5f, 0, -2.7f});
  p.Prop("lightbox", {-1.4f, 0.3f, -2.95f});
  // The bed and shower spots share x and z with their props; the mirror spot lies in front of the
  // sink, at z = -2.2 against the sink's -2.75.
  p.Spot("bed", {-1.6f, 0.62f, -0.8f});
  p.Spot("mirror", {1.2f, 0, -2.2f});
  p.Spot("shower", {3.3f, 0.1f, -2.3f});
  p.Spot("camera", {0, 1.7f, 5.5f});
  return p.place;
}

PlaceBuilder::Place PlaceBuilder::CityStreet(engine::Transform* parent) {
  Builder p("CityStreet", parent);
  MeshBuilder b(1);
  // The road runs along x; sidewalks on both sides with curbs.
  b.SetPaint({0.5f, 0.5f}, Rgb(0x45484E));
  // Centred half its thickness below zero, so the road surface is at y = 0 and reaches from z = -4
  // to 4.
  b.Box({0, -0.05f, 0}, {60.0f, 0.1f, 8.0f});
  b.SetPaint({0.5f, 0.5f}, Rgb(0xB8B4AC));
  // These tops are at y = 0.15, which is the height given to everything that stands on the
  // sidewalk.
  for (float z : {-6.5f, 6.5f}) b.Box({0, 0.075f, z}, {60.0f, 0.15f, 5.0f});
  b.SetPaint({0.5f, 0.5f}, Rgb(0x8E8A84));
  // The curbs cover the sidewalk's road edge and rise 0.01 above it, which keeps the two top faces
  // from lying in one plane.
  for (float z : {-4.05f, 4.05f}) b.Box({0, 0.08f, z}, {60.0f, 0.16f, 0.1f});
  b.SetPaint({0.5f, 0.5f}, Rgb(0xF2F2EE));
  // Lane dashes 2 long at intervals of 4, with their tops 0.01 above the road so that they show on
  // it.
  for (int i = 0; i < 15; ++i) b.Box({-28.0f + 4.0f * static_cast<float>(i), 0.005f, 0}, {2.0f, 0.01f, 0.15f});
  // The crossing: six stripes centred on x = 6, from z = -3 to 3. The "crossing" spot uses the
  // same x.
  for (int i = 0; i < 6; ++i) b.Box({6.0f, 0.005f, -3.0f + 1.2f * static_cast<float>(i)}, {3.0f, 0.01f, 0.6f});
  p.Shell(b);
  const float xs[] = {-20.0f, -11.0f, -2.0f, 12.0f, 21.0f};
  for (int i = 0; i < 5; ++i) {
    GameObject* building = p.Prop("building", {xs[i], 0.15f, -13.2f});
    // Varies the height of one building mesh: (i * 3) % 4 runs 0, 3, 2, 1, 0, giving scales of
    // 0.7, 1.15, 1.0, 0.85 and 0.7.
    building->transform()->SetLocalScale({1.0f, 0.7f + 0.15f * static_cast<float>((i * 3) % 4), 1.0f});
  }
  for (float x : {-16.0f, -6.0f, 4.0f, 16.0f}) p.Prop("streetlamp", {x, 0.15f, -4.5f});
  for (float x : {-24.0f, 8.0f, 25.0f}) p.Prop("tree", {x, 0.15f, -7.5f});
  p.Prop("parkbench", {-9.0f, 0.15f, -7.0f});
  p.Prop("parkbench", {14.0f, 0.15f, -7.0f});
  p.Prop("car", {-4.0f, 0, 2.0f}, 90.0f);
  p.Prop("trafficlight", {8.2f, 0.15f, -4.4f});
  p.Spot("sidewalk", {0, 0.15f, -5.8f});
  p.Spot("crossing", {6.0f, 0, 0});
  p.Spot("camera", {0, 2.2f, 12.0f});
  return p.place;
}

PlaceBuilder::Place PlaceBuilder::PartyRoom(engine::Transform* parent) {
  Builder p("PartyRoom", parent);
  MeshBuilder b(1);
  Room(b, 10.0f, 7.0f, 3.4f, Rgb(0x2A2238), Rgb(0x241D30), Rgb(0x4A2E6E), Rgb(0xFF3AD0), 1.0f);
  p.Shell(b);
  // The dance floor: glowing tiles in four colours.
  MeshBuilder floor(1);
  const Color tiles[] = {Rgb(0xFF3AD0), Rgb(0x3AD8FF), Rgb(0xFFE03A), Rgb(0x7A3AFF)};
  for (int i = 0; i < 5; ++i) {
    for (int k = 0; k < 4; ++k) {
      // A step in i moves the colour index by 3 and a step in k by 1, modulo 4, so tiles that
      // share an edge never have the same colour.
      floor.SetPaint({0.5f, 0.5f}, tiles[static_cast<std::size_t>((i * 3 + k * 5) % 4)]);
      // Tiles of 0.76 at a spacing of 0.8 leave gaps of 0.04. The tops are at y = 0.04, the height
      // of the "dance" spot, which is at the centre of the floor.
      floor.Box({-1.6f + 0.8f * static_cast<float>(i), 0.02f, -1.4f + 0.8f * static_cast<float>(k)}, {0.76f, 0.04f, 0.76f});
    }
  }
  // A mesh of its own, because it takes a different material from the room's shell.
  p.Mesh("DanceFloor", floor.Build("DanceFloor"), {KitMaterials::Get().Light()}, Vector3::zero());
  p.Prop("djbooth", {0, 0, -3.0f});
  p.Prop("speaker", {-1.6f, 0, -3.1f});
  p.Prop("speaker", {1.6f, 0, -3.1f});
  // Placed at y = 3.4, the room's height, so it has to follow when that changes.
  p.Prop("discoball", {0, 3.4f, -0.2f});
  p.Prop("sofa", {-3.8f, 0, 0.5f}, 90.0f);
  p.Prop("coffeetable", {-2.6f, 0, 0.5f}, 90.0f);
  p.Prop("bottle", {-2.6f, 0.445f, 0.1f});
  const float bx[] = {-4.4f, -4.1f, 4.2f, 4.5f, 3.9f};
  for (int i = 0; i < 5; ++i) {
    GameObject* balloon = p.Prop("balloon", {bx[i], 0, -2.8f + 0.3f * static_cast<float>(i % 2)});
    // Stretches the balloons in height only, by 1, 1.15, 1.3, 1 and 1.15, while z alternates
    // between -2.8 and -2.5.
    balloon->transform()->SetLocalScale({1, 1.0f + 0.15f * static_cast<float>(i % 3), 1});
  }
  p.Spot("dance", {0, 0.04f, -0.2f});
  p.Spot("sofa", {-3.7f, 0.45f, 0.5f});
  p.Spot("camera", {0, 1.8f, 6.0f});
  return p.place;
}

const std::vector<std::string>& PlaceBuilder::Names() {
  // These strings have to match the comparisons in Build exactly; a name listed here but not
  // handled there yields an empty place.
  static const std::vector<std::string> names = {"LockerRoom", "Gym", "CareRoom", "CityStreet", "PartyRoom"};
  return names;
}

PlaceBuilder::Place PlaceBuilder::Build(const std::string& name, engine::Transform* parent) {
  // Build takes no kit, so the locker room comes in its default one; call LockerRoom directly to
  // choose a team.
  if (name == "LockerRoom") return LockerRoom(parent);
  if (name == "Gym") return Gym(parent);
  if (name == "CareRoom") return CareRoom(parent);
  if (name == "CityStreet") return CityStreet(parent);
  if (name == "PartyRoom") return PartyRoom(parent);
  // An unknown name still gives a root object under the parent, bearing that name but with no
  // props or spots, so callers can use the root without a null check on this account.
  Place empty;
  empty.root = GameObject::Create(name, parent);
  return empty;
}

}  // namespace content::kit
