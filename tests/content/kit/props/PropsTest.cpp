/*
 * Checks the kit's scenery: single props, the stadium with its crowd, the furnished places and the
 * build of the whole kit. Most tests build something afresh and inspect its meshes, child names or
 * triangle totals, while the crowd test also lets time pass to watch an animation. Child and spot
 * names are part of what is checked, since objects are looked up by them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "content/kit/models/CharacterFactory.h"
#include "content/kit/props/CrowdStand.h"
#include "content/kit/props/KitBuild.h"
#include "content/kit/props/PlaceBuilder.h"
#include "content/kit/props/PropMeshes.h"
#include "content/kit/props/StadiumBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/GameTestContext.h"

using namespace content::kit;
using duz::test::GameTestContext;

namespace {
// Stops at the first coordinate that is NaN or infinite; a mesh without vertices passes, so
// emptiness has to be checked apart from this.
bool Finite(const engine::Mesh& m) {
  for (const auto& v : m.vertices()) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return false;
  }
  return true;
}
}  // namespace

TEST(Props, EveryPropIsAFiniteMeshWithAMaterialPerSubMesh) {
  GameTestContext ctx;
  for (const std::string& name : PropMeshes::Names()) {
    SCOPED_TRACE(name);
    auto mesh = PropMeshes::Get(name);
    ASSERT_NE(mesh, nullptr);
    EXPECT_GT(mesh->triangles().size(), 0u);
    EXPECT_TRUE(Finite(*mesh));
    // Materials are matched to submeshes by position, so a missing one would leave part of the
    // prop without its material.
    EXPECT_EQ(static_cast<int>(PropMeshes::Materials(name).size()), mesh->subMeshCount());
    // Props stand on the ground, apart from the centred ones and what hangs on a wall or a ceiling.
    const std::set<std::string> off = {"football", "barbell", "dumbbell", "plate", "discoball", "mirror", "lightbox", "towelrail"};
    if (!off.count(name)) {
      EXPECT_NEAR(mesh->bounds().min().y, 0.0f, 0.06f);
    }
  }
  EXPECT_EQ(PropMeshes::Get("spaceship"), nullptr);
}

TEST(Props, TheStadiumWithTwoTeamsStaysUnderItsTriangleBudget) {
  GameTestContext ctx;
  auto stadium = StadiumBuilder::Build(nullptr);
  ASSERT_EQ(stadium.stands.size(), 4u);
  int players = 0;
  // Eleven of each kind make two full teams. At 3000 triangles apiece the 22 figures would take
  // 66000, leaving 84000 of the budget for the stadium.
  for (int i = 0; i < 11; ++i) {
    players += CharacterFactory::TriangleCount(CharacterFactory::Spawn(CharacterKind::Player).root);
    players += CharacterFactory::TriangleCount(CharacterFactory::Spawn(CharacterKind::Opponent).root);
  }
  EXPECT_GT(stadium.triangles, 20000);
  EXPECT_LT(stadium.triangles + players, 150000);
  EXPECT_TRUE(Finite(*StadiumBuilder::FieldMesh(0, 9)));
}

TEST(Props, OnlyWhatStandsUpNearThePlayCastsShadows) {
  GameTestContext ctx;
  auto stadium = StadiumBuilder::Build(nullptr);
  const struct {
    const char* name;
    bool casts;
  } cases[] = {{"Ground", false}, {"Field", false}, {"Stands", false}, {"Crowd0", false}, {"Crowd3", false}, {"GoalPost", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Transform* t = stadium.root->transform()->Find(c.name);
    ASSERT_NE(t, nullptr);
    auto* renderer = t->gameObject()->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Any mode other than Off counts as casting, so a change between the casting modes does not
    // fail the test.
    EXPECT_EQ(renderer->shadowCastingMode() != engine::ShadowCastingMode::Off, c.casts);
  }
}

// Cheering swaps whole meshes: cheerA appears at once, then cheerB and cheerA take turns each
// interval, and stopping brings back the calm mesh without waiting for a frame.
TEST(Props, CrowdStandsWaveTheirArmsWhileCheering) {
  GameTestContext ctx;
  auto stadium = StadiumBuilder::Build(nullptr);
  CrowdStand* stand = stadium.stands[0];
  auto* filter = stand->gameObject()->GetComponent<engine::MeshFilter>();
  ctx.Frame();
  EXPECT_EQ(filter->sharedMesh(), stand->calm);
  stand->SetCheering(true);
  EXPECT_EQ(filter->sharedMesh(), stand->cheerA);
  // The extra 0.05 s carries the check past the swap and stays as a margin for the next one: with
  // an interval of 0.5 s the checks fall at 0.55 s and 1.05 s.
  ctx.Seconds(stand->interval + 0.05f);
  EXPECT_EQ(filter->sharedMesh(), stand->cheerB);
  ctx.Seconds(stand->interval);
  EXPECT_EQ(filter->sharedMesh(), stand->cheerA);
  stand->SetCheering(false);
  EXPECT_EQ(filter->sharedMesh(), stand->calm);
}

TEST(Props, PlacesHoldTheirPropsAndSpots) {
  GameTestContext ctx;
  struct Case {
    const char* place;
    const char* prop;
    const char* spot;
  };
  const Case cases[] = {{"LockerRoom", "lockers", "player"}, {"Gym", "benchpress", "bench"}, {"Gym", "treadmill", "treadmill"},
                        {"CareRoom", "bed", "bed"},          {"CareRoom", "shower", "shower"}, {"CityStreet", "car", "crossing"},
                        {"PartyRoom", "discoball", "dance"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    PlaceBuilder::Place place = PlaceBuilder::Build(c.place, nullptr);
    EXPECT_NE(place.root->transform()->Find(c.prop), nullptr) << c.prop;
    bool found = false;
    // Once a spot matches, found stays true whatever names come after it.
    for (const auto& [name, at] : place.spots) found = found || name == c.spot;
    EXPECT_TRUE(found) << c.spot;
    EXPECT_GT(place.triangles, 100);
  }
}

TEST(Props, TheWholeKitBuildsOnce) {
  KitBuild::Summary first = KitBuild::BuildAll();
  EXPECT_GT(first.meshes, 100);
  // An exact count, so adding or removing a clip means changing this number too.
  EXPECT_EQ(first.clips, 21);
  KitBuild::Summary again = KitBuild::BuildAll();
  // Equal totals on the second run show that building again adds no meshes to the summary.
  EXPECT_EQ(again.meshes, first.meshes);
  EXPECT_EQ(again.triangles, first.triangles);
}
