/*
 * Checks that a figure casts its shadow through a separate, much simpler renderer that is not
 * itself drawn. The first two tests change what a figure wears or shows, run a frame and check
 * that the outline follows and that the drawn pieces stop or resume casting on their own. The last
 * one renders the ground from above with each kind of caster and compares the two shadows pixel by
 * pixel. It needs an offscreen GL context and is skipped without one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/kit/models/CharacterFactory.h"
#include "content/kit/models/CharacterShadow.h"
#include "content/kit/models/HumanoidMeshes.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GlBackend.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenGl.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/support/GameTestContext.h"

using namespace content::kit;
using duz::test::GameTestContext;

TEST(CharacterShadow, FiguresCastTheirShadowFromAnOutlineThatFollowsWhatTheyDraw) {
  GameTestContext ctx;
  engine::GameObject* camera = ctx.Create("Camera");
  // The distance to this camera decides between a figure's near and far mesh, which the second
  // half of the test relies on.
  camera->SetTag("MainCamera");
  camera->AddComponent<engine::Camera>();
  camera->transform()->SetPosition({0, 2, -5});
  using Mode = engine::ShadowCastingMode;
  for (CharacterKind kind :
       {CharacterKind::Opponent, CharacterKind::Teammate, CharacterKind::Cheerleader, CharacterKind::Coach}) {
    SCOPED_TRACE(CharacterKindName(kind));
    CharacterRig rig = CharacterFactory::Spawn(kind);
    auto* shadow = rig.root->GetComponent<CharacterShadow>();
    ASSERT_NE(shadow, nullptr);
    engine::SkinnedMeshRenderer* caster = shadow->caster;
    ASSERT_NE(caster, nullptr);
    // Exactly one of the two may cast: the body is drawn without a shadow, and the caster gives a
    // shadow without being drawn.
    EXPECT_EQ(rig.body->shadowCastingMode(), Mode::Off);
    EXPECT_EQ(caster->shadowCastingMode(), Mode::ShadowsOnly);
    ASSERT_NE(caster->sharedMesh(), nullptr);
    // The same body mesh must always lead to the same outline object, since the pointers are
    // compared.
    EXPECT_EQ(caster->sharedMesh(), HumanoidMeshes::ShadowCopy(*rig.body->sharedMesh()));
    // Sharing the body's bones bends the outline into each pose without an animation of its own.
    EXPECT_EQ(caster->bones(), rig.body->bones());
    EXPECT_EQ(caster->sharedMesh()->subMeshCount(), 1);
    // The outline is worth having only if it is much cheaper: less than a third of the body's
    // triangles.
    EXPECT_LT(caster->sharedMesh()->triangles().size() * 3, rig.body->sharedMesh()->triangles().size());
    // Not drawn, so not counted as drawn.
    int drawn = CharacterFactory::TriangleCount(rig.root);
    // The caster picks up the body's changes when a frame runs, so each change here is followed by
    // a Frame() before it is checked.
    rig.body->SetBlendShapeWeight(1, 70.0f);
    ctx.Frame();
    EXPECT_EQ(caster->GetBlendShapeWeight(1), 70.0f);
    EXPECT_EQ(CharacterFactory::TriangleCount(rig.root), drawn);
    rig.body->SetEnabled(false);
    ctx.Frame();
    EXPECT_FALSE(caster->enabled());
    rig.body->SetEnabled(true);
    ctx.Frame();
    EXPECT_TRUE(caster->enabled());
    engine::Object::Destroy(rig.root);
  }
  // Far or near, another build, or a mesh without an outline, which then casts its own.
  CharacterRig rig = CharacterFactory::Spawn(CharacterKind::Opponent);
  engine::SkinnedMeshRenderer* caster = rig.root->GetComponent<CharacterShadow>()->caster;
  auto outline = caster->sharedMesh();
  camera->transform()->SetPosition({0, 2, -30});
  ctx.Frame();
  // Proves that moving the camera away really swapped the body to its far mesh; otherwise an
  // unchanged outline would show nothing.
  ASSERT_EQ(rig.body->sharedMesh(), HumanoidMeshes::Opponent(BodyType::Athlete, true));
  EXPECT_EQ(caster->sharedMesh(), outline);
  rig.body->SetSharedMesh(HumanoidMeshes::Opponent(BodyType::Lineman));
  ctx.Frame();
  EXPECT_EQ(caster->sharedMesh(), HumanoidMeshes::ShadowCaster(BodyType::Lineman, true, true));
  // This mesh has no outline, so the body takes up its own shadow and the caster switches off. If
  // only one of these happened, there would be two shadows or none.
  rig.body->SetSharedMesh(HumanoidMeshes::Body(BodyType::Athlete));
  ctx.Frame();
  EXPECT_EQ(rig.body->shadowCastingMode(), engine::ShadowCastingMode::On);
  EXPECT_FALSE(caster->enabled());
  // A copied figure's outline follows the copy.
  rig.body->SetSharedMesh(HumanoidMeshes::Opponent(BodyType::Slim));
  ctx.Frame();
  engine::GameObject* copy = engine::Object::Instantiate(rig.root);
  auto* copied = copy->GetComponent<CharacterShadow>();
  ASSERT_NE(copied, nullptr);
  // The copy must refer to its own body and its own caster. Pointing back at the original's would
  // tie its shadow to the other figure.
  EXPECT_NE(copied->renderer.get(), rig.body);
  EXPECT_EQ(copied->caster->gameObject()->transform()->parent(), copy->transform());
  EXPECT_EQ(copied->caster->sharedMesh(), HumanoidMeshes::ShadowCaster(BodyType::Slim, true, true));
  EXPECT_EQ(HumanoidMeshes::ShadowCopy(*HumanoidMeshes::Body(BodyType::Athlete)), nullptr);
}

TEST(CharacterShadow, ThePlayersOutlineStandsInForHisClothesAndFollowsHisPadsAndHelmet) {
  GameTestContext ctx;
  using Mode = engine::ShadowCastingMode;
  CharacterRig rig = CharacterFactory::Spawn(CharacterKind::Player);
  auto* shadow = rig.root->GetComponent<CharacterShadow>();
  ASSERT_NE(shadow, nullptr);
  engine::SkinnedMeshRenderer* caster = shadow->caster;
  // Reads the modes afresh at each call, in the order body, jersey, pants, shoes, helmet, which
  // the expected lists below follow.
  auto modes = [&] {
    std::vector<Mode> m;
    for (engine::Renderer* r :
         std::initializer_list<engine::Renderer*>{rig.body, rig.jersey, rig.pants, rig.shoes, rig.helmet}) {
      m.push_back(r->shadowCastingMode());
    }
    return m;
  };
  EXPECT_EQ(caster->sharedMesh(), HumanoidMeshes::ShadowCaster(BodyType::Athlete, true, true));
  EXPECT_EQ(modes(), std::vector<Mode>(5, Mode::Off));
  rig.helmet->gameObject()->SetActive(false);
  rig.jersey->SetSharedMesh(HumanoidMeshes::Jersey(BodyType::Athlete, true));
  rig.body->SetBlendShapeWeight(0, 40.0f);
  ctx.Frame();
  // The jersey set above turns the second argument to false and the hidden helmet turns the third.
  EXPECT_EQ(caster->sharedMesh(), HumanoidMeshes::ShadowCaster(BodyType::Athlete, false, false));
  // The outline no longer includes the helmet, so the helmet's own renderer goes back to casting
  // while the other four stay off.
  EXPECT_EQ(modes(), (std::vector<Mode>{Mode::Off, Mode::Off, Mode::Off, Mode::Off, Mode::On}));
  EXPECT_EQ(caster->GetBlendShapeWeight(0), 40.0f);
  // Without a body (an outfit taken off) each piece casts its own shadow again.
  rig.body->SetSharedMesh(nullptr);
  ctx.Frame();
  EXPECT_FALSE(caster->enabled());
  EXPECT_EQ(modes(), std::vector<Mode>(5, Mode::On));
  rig.body->SetSharedMesh(HumanoidMeshes::Body(BodyType::Athlete));
  rig.helmet->gameObject()->SetActive(true);
  ctx.Frame();
  EXPECT_TRUE(caster->enabled());
  // The helmet is back in the outline, but the jersey is still the one set earlier, so the second
  // argument stays false.
  EXPECT_EQ(caster->sharedMesh(), HumanoidMeshes::ShadowCaster(BodyType::Athlete, false, true));
  EXPECT_EQ(modes(), std::vector<Mode>(5, Mode::Off));
}

// The outline's shadow on the ground, seen from above, against the one the full mesh casts.
TEST(CharacterShadow, TheOutlineCastsTheShadowTheFullMeshCasts) {
  std::string error;
  // Declared before the context, so it is destroyed after it; the render backend is created from
  // it.
  auto gl = engine::OffscreenGl::Create(error);
  if (!gl) GTEST_SKIP() << "no offscreen GL here: " << error;
  GameTestContext ctx;
  constexpr int kSize = 160;
  engine::Screen::SetSize(kSize, kSize);
  auto backend = gl->CreateBackend(error);
  ASSERT_NE(backend, nullptr) << error;
  engine::RenderSystem::Get().SetBackend(std::move(backend));

  engine::GameObject* ground = engine::Primitives::CreateObject(engine::PrimitiveType::Plane);
  ground->transform()->SetLocalScale({2, 1, 2});
  // The shadow mask below finds the ground by this colour, whose blue is 4.5 times its red.
  auto blue = std::make_shared<engine::Material>("Standard");
  blue->SetColor(engine::Color(0.2f, 0.4f, 0.9f));
  ground->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(blue);
  auto* camera = ctx.Create("Camera")->AddComponent<engine::Camera>();
  camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(engine::Color::black());
  camera->SetFieldOfView(40.0f);
  // The small z offset keeps the view from being exactly vertical, where looking down would be
  // parallel to the up axis and leave the camera's roll undefined.
  camera->transform()->SetPosition({0, 9, 0.01f});
  camera->transform()->LookAt(engine::Vector3(0, 0, 0));
  auto* sun = ctx.Create("Sun")->AddComponent<engine::Light>();
  sun->transform()->SetEulerAngles({50, -30, 0});
  sun->SetShadows(engine::LightShadows::Soft);
  engine::RenderSettings::SetSun(sun);
  engine::RenderSettings::SetShadowDistance(35.0f);
  engine::RenderSettings::SetAmbientLight(engine::Color(0.3f, 0.3f, 0.3f));

  for (CharacterKind kind : {CharacterKind::Opponent, CharacterKind::Player}) {
    SCOPED_TRACE(CharacterKindName(kind));
    CharacterRig rig = CharacterFactory::Spawn(kind);
    rig.root->transform()->SetEulerAngles({0, 40, 0});
    rig.animator->SetBool("Run", true);
    // Twenty frames bring the figure into a running pose, with its limbs spread, before the
    // animator is stopped.
    ctx.Frames(20);
    rig.animator->SetEnabled(false);  // the same pose in both pictures
    // Ground in shadow: still the ground's blue, but darker than where the sun falls on it.
    auto shaded = [&] {
      ctx.Frame();
      auto shot = engine::Screenshot::CaptureScreen();
      std::vector<bool> mask(kSize * kSize);
      // A failed capture leaves the mask all false, and the area check further down then fails
      // instead of comparing nothing.
      if (!shot) return mask;
      // The corner pixel is the measure for full sunlight, so the corner must show bare ground
      // that no shadow reaches.
      engine::Color32 lit = shot->GetPixel32(2, 2);
      for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
          engine::Color32 c = shot->GetPixel32(x, y);
          // The first two conditions keep to the blue ground and leave out the figure; the last
          // asks for less than 85% of the sunlit blue. With a lit value of 200, a pixel counts as
          // shadow below 170.
          mask[static_cast<std::size_t>(y * kSize + x)] = c.b > 2 * c.r && c.b > c.g && c.b < lit.b * 0.85f;
        }
      }
      return mask;
    };
    std::vector<bool> outline = shaded();
    auto* shadow = rig.root->GetComponent<CharacterShadow>();
    // The component is stopped before the modes are changed, because it would set them back during
    // the next frame.
    shadow->SetEnabled(false);
    shadow->caster->SetEnabled(false);
    for (auto* r : rig.root->GetComponentsInChildren<engine::Renderer>()) {
      if (r != shadow->caster.get()) r->SetShadowCastingMode(engine::ShadowCastingMode::On);
    }
    std::vector<bool> full = shaded();
    int both = 0, either = 0, area = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
      // Counts the pixels shaded in both pictures and in at least one. With 1000 in either, more
      // than 850 must be in both, so a shadow that is too large fails just as one that is too
      // small.
      both += full[i] && outline[i];
      either += full[i] || outline[i];
      area += full[i];
    }
    // Guards against two empty masks; 300 is a little over 1% of the 25600 pixels.
    EXPECT_GT(area, 300) << "no shadow to compare";
    EXPECT_GT(static_cast<float>(both), 0.85f * static_cast<float>(either)) << both << " of " << either;
    engine::Object::Destroy(rig.root);
    // Lets the destroyed figure leave the scene before the next one is spawned and drawn.
    ctx.Frame();
  }
  // The render system is global and would otherwise keep a backend whose GL context ends with this
  // test.
  engine::RenderSystem::Get().SetBackend(nullptr);
}
