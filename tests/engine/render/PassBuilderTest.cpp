/*
 * Checks which objects the pass builder puts in a camera's draw list. Each test places a camera at
 * z = -5 looking along +z, moves objects or bones about, builds a pass and counts its items. An
 * item can be there to be drawn or only to cast a shadow into the view.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PassBuilder.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::GameTestContext;

TEST(PassBuilder, MeshesOutsideTheViewAreNotDrawnButStillCastTheirShadows) {
  GameTestContext ctx;
  Camera* camera = ctx.Create("Camera")->AddComponent<Camera>();
  camera->transform()->SetPosition({0, 0, -5});
  GameObject* front = Primitives::CreateObject(PrimitiveType::Cube);
  GameObject* behind = Primitives::CreateObject(PrimitiveType::Cube);
  behind->transform()->SetPosition({0, 0, -12});
  GameObject* far = Primitives::CreateObject(PrimitiveType::Cube);
  far->transform()->SetPosition({0, 0, -900});
  Light* sun = ctx.Create("Sun")->AddComponent<Light>();
  // The light slants slightly towards +z, so a caster behind the camera throws its shadow
  // forwards.
  sun->transform()->SetForward({0, -1, 0.2f});

  CameraPass pass;
  PassBuilder::Build(*camera, false, nullptr, 540, 960, pass);
  ASSERT_EQ(pass.items.size(), 1u);
  EXPECT_FALSE(pass.items[0].shadowOnly);
  // An item may keep its own casting flag while the sun has shadows off; what matters is that both
  // are not set.
  EXPECT_FALSE(pass.items[0].castShadows && pass.light.sunShadows);

  // With the sun's shadows on, the one behind the camera is kept for the shadow map only; the
  // one far beyond the shadows' reach is still left out.
  sun->SetShadows(LightShadows::Soft);
  // The same pass object is filled again, and a count of 2 shows that the earlier item was
  // replaced, not added to.
  PassBuilder::Build(*camera, false, nullptr, 540, 960, pass);
  ASSERT_EQ(pass.items.size(), 2u);
  int shadowOnly = 0;
  for (const DrawItem& item : pass.items) {
    EXPECT_TRUE(item.castShadows);
    shadowOnly += item.shadowOnly;
  }
  EXPECT_EQ(shadowOnly, 1);
  (void)front;
}

// A skinned mesh is drawn where its bones carry it, wherever its own object stands.
TEST(PassBuilder, SkinnedMeshesAreCulledWhereTheirBonesCarryThem) {
  GameTestContext ctx;
  Camera* camera = ctx.Create("Camera")->AddComponent<Camera>();
  camera->transform()->SetPosition({0, 0, -5});
  GameObject* bone = ctx.Create("bone");
  auto* skin = ctx.Create("skin")->AddComponent<SkinnedMeshRenderer>();
  skin->transform()->SetPosition({0, 0, -12});  // behind the camera
  auto mesh = std::make_shared<Mesh>("tri");
  mesh->SetVertices({{0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}});
  mesh->SetTriangles({0, 1, 2});
  BoneWeight w;
  w.Set(0, 0, 1.0f);
  mesh->SetBoneWeights({w, w, w});
  // With an identity bind pose, the vertices land wherever the bone stands.
  mesh->SetBindposes({Matrix4x4::identity()});
  skin->SetSharedMesh(mesh);
  skin->SetBones({bone->transform()});
  skin->SetSharedMaterials({std::make_shared<Material>("m")});

  struct Case {
    Vector3 bone;
    std::size_t drawn;
  };
  // In turn: 5 units ahead, 7 units behind, far off to the side, and 8 units ahead slightly off
  // axis. The skin's own object stays behind the camera throughout, so culling by its position
  // would drop all four.
  for (const Case& c : {Case{{0, 0, 0}, 1u}, Case{{0, 0, -12}, 0u}, Case{{40, 0, 0}, 0u}, Case{{1, 1, 3}, 1u}}) {
    bone->transform()->SetPosition(c.bone);
    CameraPass pass;
    PassBuilder::Build(*camera, false, nullptr, 540, 960, pass);
    EXPECT_EQ(pass.items.size(), c.drawn) << c.bone.x << " " << c.bone.y << " " << c.bone.z;
  }
}
