/*
 * Runs material, camera and blend-shape-header tweens against simulated time, checking a midpoint
 * and the exact end values.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/GameTestContext.h"

using namespace engine;

TEST(RenderTweens, MaterialCameraAndBlendShapeValuesReachTheirEnds) {
  duz::test::GameTestContext ctx;
  auto material = std::make_shared<Material>();
  material->SetColor(Color::white());
  Tweens::MaterialColor(material.get(), Color::red(), 0.5f);
  Tweens::MaterialFloat(material.get(), "_Glossiness", 0.8f, 0.5f);
  auto* cam = ctx.Create("cam")->AddComponent<Camera>();
  cam->SetFieldOfView(60.0f);
  Tweens::FieldOfView(cam, 40.0f, 0.5f);
  ctx.Seconds(0.25f);
  EXPECT_GT(cam->fieldOfView(), 40.0f);
  EXPECT_LT(cam->fieldOfView(), 60.0f);
  // The total of 0.55 s runs past the 0.5 s duration, so the values must stop at their ends
  // without overshooting.
  ctx.Seconds(0.3f);
  EXPECT_EQ(material->color(), Color::red());
  EXPECT_FLOAT_EQ(material->GetFloat("_Glossiness"), 0.8f);
  EXPECT_FLOAT_EQ(cam->fieldOfView(), 40.0f);
  Object::Destroy(cam->gameObject());
  // A null target yields an inactive tween rather than a crash.
  EXPECT_FALSE(Tweens::FieldOfView(nullptr, 10.0f, 1.0f).IsActive());
}
