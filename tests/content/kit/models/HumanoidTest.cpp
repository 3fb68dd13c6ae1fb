/*
 * Checks the kit's humanoid figures, both as bare generated meshes and as whole characters spawned
 * into a game test context. SkinnedMeshes() feeds the skin weight and blend shape tests, which
 * need no scene; the others start from CharacterFactory::Spawn and work on the CharacterRig it
 * returns. Inverse kinematics, physics and the switch between near and far meshes show their
 * results only after the context has advanced, so those tests run frames before they read
 * positions or meshes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/kit/models/CharacterFactory.h"
#include "content/kit/models/HumanoidMeshes.h"
#include "content/kit/models/HumanoidRig.h"
#include "content/kit/models/OutfitCatalogue.h"
#include "content/kit/models/OutfitMeshes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/BoneMap.h"
#include "engine/animation/FullBodyBipedIK.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Ragdoll.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/GameTestContext.h"

using namespace content::kit;
using duz::test::GameTestContext;
using engine::HumanBone;

namespace {

// Pairs a mesh with the build it was made for; the blend shape test turns type into the height
// that limits how far a vertex may travel.
struct SkinnedCase {
  const char* name;
  std::shared_ptr<engine::Mesh> mesh;
  BodyType type;
};

// Gathers thirteen variants for each body type and then four meshes that are added once, so both
// mesh tests cover the same set.
std::vector<SkinnedCase> SkinnedMeshes() {
  std::vector<SkinnedCase> all;
  // Needs BodyType to run from 0 to Count without gaps; a build added before Count is then covered
  // with no change here.
  for (int t = 0; t < static_cast<int>(BodyType::Count); ++t) {
    auto type = static_cast<BodyType>(t);
    all.push_back({"Body", HumanoidMeshes::Body(type), type});
    all.push_back({"Jersey", HumanoidMeshes::Jersey(type), type});
    all.push_back({"TrainingShirt", HumanoidMeshes::Jersey(type, true), type});
    all.push_back({"Pants", HumanoidMeshes::Pants(type), type});
    all.push_back({"Shorts", HumanoidMeshes::Pants(type, true), type});
    all.push_back({"Shoes", HumanoidMeshes::Shoes(type), type});
    all.push_back({"Opponent", HumanoidMeshes::Opponent(type), type});
    all.push_back({"OpponentFar", HumanoidMeshes::Opponent(type, true), type});
    all.push_back({"Teammate", HumanoidMeshes::Teammate(type), type});
    all.push_back({"TeammateTrainingFar", HumanoidMeshes::Teammate(type, true, false, true), type});
    all.push_back({"CrowdMember", HumanoidMeshes::CrowdMember(type), type});
    all.push_back({"CasterPadsHelmet", HumanoidMeshes::ShadowCaster(type, true, true), type});
    all.push_back({"CasterPlain", HumanoidMeshes::ShadowCaster(type, false, false), type});
  }
  all.push_back({"Inked", HumanoidMeshes::Body(BodyType::Athlete, true), BodyType::Athlete});
  // Cheerleader(), Coach() and Facials() take no body type, so the type beside them is stated by
  // hand and has to match the figure's real build.
  all.push_back({"Cheerleader", HumanoidMeshes::Cheerleader(), BodyType::Woman});
  all.push_back({"Coach", HumanoidMeshes::Coach(), BodyType::Lineman});
  all.push_back({"Facials", OutfitMeshes::Facials(), BodyType::Athlete});
  return all;
}

}  // namespace

// Searches the transform tree for each bone through the default BoneMap and demands that the map,
// the rig and the animator all arrive at the same Transform.
TEST(Humanoid, EveryKindFillsTheHumanoidBoneMap) {
  GameTestContext ctx;
  for (int k = 0; k < static_cast<int>(CharacterKind::Count); ++k) {
    auto kind = static_cast<CharacterKind>(k);
    SCOPED_TRACE(CharacterKindName(kind));
    CharacterRig rig = CharacterFactory::Spawn(kind);
    for (int b = 0; b < HumanoidRig::kBones; ++b) {
      auto bone = static_cast<HumanBone>(b);
      engine::Transform* found = engine::BoneMap::Default().Find(rig.root->transform(), bone);
      ASSERT_NE(found, nullptr) << engine::BoneMap::RoleName(bone);
      EXPECT_EQ(found, rig.bone(bone));
      EXPECT_EQ(rig.animator->GetBoneTransform(bone), found);
      // A negative parent marks a bone with no parent in the rig, so the test must come before the
      // value is used as an index.
      int parent = HumanoidRig::Parent(bone);
      if (parent >= 0) {
        EXPECT_EQ(found->parent(), rig.bones[static_cast<std::size_t>(parent)]);
      }
    }
    ASSERT_NE(rig.body, nullptr);
    EXPECT_EQ(rig.body->bones().size(), static_cast<std::size_t>(HumanoidRig::kBones));
    EXPECT_TRUE(rig.body->skinning());
  }
}

// Faults are counted per mesh instead of asserted per vertex, so a broken mesh gives one failure
// with a total, not one message for each vertex.
TEST(Humanoid, SkinWeightsOfEveryVertexSumToOneOverRealBones) {
  for (const SkinnedCase& c : SkinnedMeshes()) {
    SCOPED_TRACE(c.mesh->name());
    ASSERT_TRUE(c.mesh->skinned());
    ASSERT_EQ(c.mesh->bindposes().size(), static_cast<std::size_t>(HumanoidRig::kBones));
    int bad = 0;
    for (const engine::BoneWeight& w : c.mesh->boneWeights()) {
      float sum = 0.0f;
      for (int s = 0; s < 4; ++s) {
        sum += w.weight(s);
        // The index matters only where the weight is above zero, since an influence of zero adds
        // nothing to the skinned position.
        if (w.weight(s) > 0.0f && (w.boneIndex(s) < 0 || w.boneIndex(s) >= HumanoidRig::kBones)) ++bad;
        if (w.weight(s) < 0.0f) ++bad;
      }
      // The tolerance absorbs float rounding: a sum of 0.99995 passes, while 0.9998 is off by
      // 0.0002 and counts as bad. Skinning with a sum below one would drag the vertex towards the
      // origin.
      if (std::fabs(sum - 1.0f) > 1e-4f) ++bad;
    }
    EXPECT_EQ(bad, 0);
  }
}

// Applies each shape alone and takes the farthest distance a vertex travels. The lower limit
// catches a shape that does nothing, the upper one a vertex flung away from the body.
TEST(Humanoid, MuscleAndFatShapesMoveVerticesWithinTheModelsHeight) {
  for (const SkinnedCase& c : SkinnedMeshes()) {
    SCOPED_TRACE(c.mesh->name());
    ASSERT_EQ(c.mesh->blendShapeCount(), 2);
    // The order is fixed because callers set shapes by number, as the tests below do with
    // SetBlendShapeWeight(0, ...) for Muscle.
    EXPECT_EQ(c.mesh->GetBlendShapeIndex("Muscle"), 0);
    EXPECT_EQ(c.mesh->GetBlendShapeIndex("Fat"), 1);
    float height = HumanoidRig::Height(c.type);
    for (int shape = 0; shape < 2; ++shape) {
      std::vector<float> weights(2, 0.0f);
      // Shape 0 gives the weights {100, 0} and shape 1 gives {0, 100}, so neither shape can hide a
      // fault in the other.
      weights[static_cast<std::size_t>(shape)] = 100.0f;
      std::vector<engine::Vector3> moved, normals;
      c.mesh->ApplyBlendShapes(weights, moved, normals);
      float most = 0.0f;
      for (std::size_t i = 0; i < moved.size(); ++i) most = std::max(most, (moved[i] - c.mesh->vertices()[i]).magnitude());
      EXPECT_GT(most, 0.001f) << "shape " << shape << " moves nothing";
      EXPECT_LT(most, height) << "shape " << shape;
    }
  }
}

// Compares the mean distance of the arm's vertices from the line between shoulder and elbow before
// and after the Muscle shape is applied.
TEST(Humanoid, MuscleThickensTheUpperArmsOfTheWornBody) {
  GameTestContext ctx;
  CharacterRig rig = CharacterFactory::Spawn(CharacterKind::Player);
  const int arm = static_cast<int>(HumanBone::LeftUpperArm);
  engine::Vector3 shoulder = HumanoidRig::RestPosition(BodyType::Athlete, HumanBone::LeftUpperArm);
  engine::Vector3 elbow = HumanoidRig::RestPosition(BodyType::Athlete, HumanBone::LeftLowerArm);
  engine::Vector3 dir = (elbow - shoulder).normalized();
  auto thickness = [&] {
    const auto& weights = rig.body->sharedMesh()->boneWeights();
    const auto& v = rig.body->deformedVertices();
    float sum = 0.0f;
    int n = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
      // Keeps only vertices bound almost wholly to the upper arm; those shared with a neighbouring
      // bone would blur the average around the joints.
      if (weights[i].boneIndex0 != arm || weights[i].weight0 < 0.999f) continue;
      engine::Vector3 d = v[i] - shoulder;
      // Taking away the part of d that runs along the arm leaves its distance from the axis. With
      // dir (1, 0, 0) and d (0.1, 0.05, 0) the dot product is 0.1 and the remainder has length
      // 0.05.
      sum += (d - dir * engine::Vector3::Dot(d, dir)).magnitude();
      ++n;
    }
    // With no matching vertex the result is 0, which fails the 0.03 check below instead of
    // dividing by zero.
    return n > 0 ? sum / static_cast<float>(n) : 0.0f;
  };
  float thin = thickness();
  ASSERT_GT(thin, 0.03f);
  rig.body->SetBlendShapeWeight(0, 100.0f);
  EXPECT_GT(thickness(), thin * 1.25f);
}

// Dresses one player in the heaviest item of each category, on top of a helmet, to reach a costly
// look, then checks each character kind as it spawns.
TEST(Humanoid, ACharacterWithAFullOutfitStaysUnderThreeThousandTriangles) {
  GameTestContext ctx;
  CharacterLook look;
  look.helmet = true;
  CharacterRig rig = CharacterFactory::Spawn(CharacterKind::Player, look);
  for (const std::string& category : OutfitCatalogue::Categories()) {
    const OutfitItem* heaviest = nullptr;
    std::size_t most = 0;
    for (const OutfitItem* item : OutfitCatalogue::InCategory(category)) {
      auto mesh = item->Mesh();
      ASSERT_NE(mesh, nullptr) << item->id;
      // An item that fades a material shows a single submesh of its mesh, so only that submesh is
      // weighed; other items are weighed by the whole mesh.
      std::size_t n = item->slot == SlotKind::MaterialFade ? mesh->GetTriangles(item->materialNumber).size() : mesh->triangles().size();
      // With >= the last of several equal items wins, and even an item of size 0 is chosen, so
      // heaviest stays null only for an empty category.
      if (n >= most) {
        most = n;
        heaviest = item;
      }
    }
    ASSERT_NE(heaviest, nullptr) << category;
    OutfitCatalogue::PutOn(rig, *heaviest);
  }
  // Every face paint counts too: they can all be worn together.
  int triangles = CharacterFactory::TriangleCount(rig.root);
  EXPECT_LT(triangles, 3000);
  // The lower limit catches a count that leaves out the body or the outfit and would slip under
  // the budget unnoticed.
  EXPECT_GT(triangles, 1500);
  for (int k = 0; k < static_cast<int>(CharacterKind::Count); ++k) {
    CharacterRig extra = CharacterFactory::Spawn(static_cast<CharacterKind>(k));
    EXPECT_LT(CharacterFactory::TriangleCount(extra.root), 3000) << CharacterKindName(static_cast<CharacterKind>(k));
  }
}

TEST(Humanoid, FullBodyIKReachesWithTheKitsArmsAndTheRagdollFalls) {
  GameTestContext ctx;
  CharacterRig rig = CharacterFactory::Spawn(CharacterKind::Player);
  auto* ik = rig.root->AddComponent<engine::FullBodyBipedIK>();
  engine::GameObject* target = ctx.Create("target");
  target->transform()->SetPosition({0.35f, 1.5f, 0.4f});
  ik->rightHandEffector().target = target->transform();
  ik->rightHandEffector().positionWeight = 1.0f;
  ctx.Frames(2);
  EXPECT_LT((rig.bone(HumanBone::RightHand)->position() - target->transform()->position()).magnitude(), 0.03f);
  // The solver is switched off before the ragdoll starts, so that it does not keep pulling the
  // hand towards the target while physics moves the body.
  ik->SetEnabled(false);

  engine::GameObject* floor = ctx.Create("floor");
  floor->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 20});
  // A box 1 high and centred at -0.5 has its top at y = 0, which is the ground level the hip
  // limits below assume.
  floor->transform()->SetPosition({0, -0.5f, 0});
  CharacterFactory::AddRagdoll(rig);
  auto* ragdoll = rig.root->GetComponent<engine::Ragdoll>();
  ASSERT_NE(ragdoll, nullptr);
  EXPECT_EQ(ragdoll->bones().size(), 11u);
  // The animator has to stop first, or it and the ragdoll would both be writing the same bones.
  rig.animator->SetEnabled(false);
  ragdoll->Activate({0, 0, 40}, engine::ForceMode::Impulse);
  ctx.Seconds(3.0f);
  engine::Vector3 hips = rig.bone(HumanBone::Hips)->position();
  EXPECT_TRUE(std::isfinite(hips.y));
  EXPECT_LT(hips.y, 0.5f);  // down on the ground
  EXPECT_GT(hips.y, -0.1f);  // and not through it
}

// Moves the camera away and back and follows which shared mesh the renderer holds, for both kinds
// that are tested with a coarser copy.
TEST(Humanoid, FiguresFarFromTheMainCameraDrawTheirCoarserCopyWithTheSameShapes) {
  GameTestContext ctx;
  engine::GameObject* camera = ctx.Create("Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<engine::Camera>();
  for (CharacterKind kind : {CharacterKind::Opponent, CharacterKind::Teammate}) {
    SCOPED_TRACE(CharacterKindName(kind));
    CharacterRig rig = CharacterFactory::Spawn(kind);
    auto nearMesh = rig.body->sharedMesh();
    rig.body->SetBlendShapeWeight(0, 60.0f);
    camera->transform()->SetPosition({0, 2, -30});
    ctx.Frame();
    auto farMesh = rig.body->sharedMesh();
    ASSERT_NE(farMesh, nearMesh);
    // The far mesh must be more than a fifth lighter: for a near size of 3000 the limit is 3000 *
    // 4 / 5 = 2400.
    EXPECT_LT(farMesh->triangles().size(), nearMesh->triangles().size() * 4 / 5);
    // Equal submesh and bind pose counts let the renderer swap meshes while keeping its materials
    // and bones.
    EXPECT_EQ(farMesh->subMeshCount(), nearMesh->subMeshCount());
    EXPECT_EQ(farMesh->bindposes().size(), nearMesh->bindposes().size());
    EXPECT_EQ(rig.body->GetBlendShapeWeight(0), 60.0f);
    // Just inside the switching distance it stays coarse; well inside it comes back.
    camera->transform()->SetPosition({0, 0, -11.5f});
    ctx.Frame();
    EXPECT_EQ(rig.body->sharedMesh(), farMesh);
    // This is about 5.4 from the origin, against 11.5 a moment ago. The gap between switching out
    // and switching back keeps a figure near the limit from flickering between meshes.
    camera->transform()->SetPosition({0, 2, -5});
    ctx.Frame();
    EXPECT_EQ(rig.body->sharedMesh(), nearMesh);
    EXPECT_EQ(rig.body->GetBlendShapeWeight(0), 60.0f);
    engine::Object::Destroy(rig.root);
  }
  // A figure given another build keeps it, near and far.
  CharacterRig rig = CharacterFactory::Spawn(CharacterKind::Opponent);
  rig.body->SetSharedMesh(HumanoidMeshes::Opponent(BodyType::Lineman));
  ctx.Frame();
  // Comparing pointers works only while the builder returns the same shared mesh for the same
  // arguments.
  EXPECT_EQ(rig.body->sharedMesh(), HumanoidMeshes::Opponent(BodyType::Lineman));
  camera->transform()->SetPosition({0, 2, -30});
  ctx.Frame();
  EXPECT_EQ(rig.body->sharedMesh(), HumanoidMeshes::Opponent(BodyType::Lineman, true));
  EXPECT_EQ(HumanoidMeshes::FarCopy(*HumanoidMeshes::Body(BodyType::Athlete)), nullptr);
}
