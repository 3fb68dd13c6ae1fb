#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PassBuilder.h"
#include "engine/render/Primitives.h"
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
  sun->transform()->SetForward({0, -1, 0.2f});

  CameraPass pass;
  PassBuilder::Build(*camera, false, nullptr, 540, 960, pass);
  ASSERT_EQ(pass.items.size(), 1u);
  EXPECT_FALSE(pass.items[0].shadowOnly);
  EXPECT_FALSE(pass.items[0].castShadows && pass.light.sunShadows);

  // With the sun's shadows on, the one behind the camera is kept for the shadow map only; the
  // one far beyond the shadows' reach is still left out.
  sun->SetShadows(LightShadows::Soft);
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
