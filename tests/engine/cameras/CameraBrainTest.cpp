/*
 * Moves a scene camera by its brain and checks which virtual camera the brain picks and how the
 * view travels between picks. The virtual cameras stand still, so the view's position tells how
 * far a blend has gone. After a change of priority, enabling or layer a frame must run, in which
 * the brain chooses again, starts a cut or a blend and writes the view. The frame of the switch
 * itself shows a blend at its very start.
 */
#include <gtest/gtest.h>

#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::ExpectNear;
using duz::test::GameTestContext;

namespace {

// A quarter is exact in binary, so the steps add up to whole blend times without rounding error.
constexpr float kStep = 0.25f;

class CameraBrainTest : public ::testing::Test {
 protected:
  GameTestContext ctx;
  Camera* camera = nullptr;
  CameraBrain* brain = nullptr;

  CameraBrainTest() {
    GameObject* main = ctx.Create("Main Camera");
    main->SetTag("MainCamera");
    camera = main->AddComponent<Camera>();
    brain = main->AddComponent<CameraBrain>();
    brain->defaultBlend = {CameraBlendStyle::Cut, 0.0f};
  }
  // A camera standing where its transform is.
  VirtualCamera* Fixed(const char* name, Vector3 position, int priority, float fov = 60.0f) {
    auto* vc = ctx.Create(name)->AddComponent<VirtualCamera>();
    // With neither body nor aim, nothing moves the camera from the position given here.
    vc->body().type = CameraBodyType::None;
    vc->aim().type = CameraAimType::None;
    vc->transform()->SetPosition(position);
    vc->SetPriority(priority);
    vc->lens().fieldOfView = fov;
    return vc;
  }
};

}  // namespace

TEST_F(CameraBrainTest, TheLiveCameraOfHighestPriorityWinsTiesToTheLastMadeLive) {
  VirtualCamera* a = Fixed("A", {1, 0, 0}, 10);
  VirtualCamera* b = Fixed("B", {2, 0, 0}, 20);
  VirtualCamera* c = Fixed("C", {3, 0, 0}, 20);
  ctx.Frame(kStep);
  EXPECT_EQ(brain->ActiveVirtualCamera(), c);
  ExpectNear(camera->transform()->position(), {3, 0, 0});

  c->SetEnabled(false);
  ctx.Frame(kStep);
  EXPECT_EQ(brain->ActiveVirtualCamera(), b);
  c->SetEnabled(true);
  ctx.Frame(kStep);
  EXPECT_EQ(brain->ActiveVirtualCamera(), c);
  // No frame passes between the two calls, so what counts is the moment of activation and not the
  // frame in which the brain sees it.
  b->gameObject()->SetActive(false);
  b->gameObject()->SetActive(true);  // made live again: now the latest of the two
  ctx.Frame(kStep);
  EXPECT_EQ(brain->ActiveVirtualCamera(), b);

  a->SetPriority(30);
  ctx.Frame(kStep);
  EXPECT_EQ(brain->ActiveVirtualCamera(), a);
  ExpectNear(camera->transform()->position(), {1, 0, 0});

  // A camera under an inactive parent is not live.
  Transform* rig = ctx.Create("rig")->transform();
  a->transform()->SetParent(rig);
  rig->gameObject()->SetActive(false);
  EXPECT_FALSE(a->isLive());
  ctx.Frame(kStep);
  EXPECT_EQ(brain->ActiveVirtualCamera(), b);

  // Without any live camera the view stays where it was.
  b->SetEnabled(false);
  c->SetEnabled(false);
  ctx.Frame(kStep);
  EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
  // The last view was that of B, at x = 2.
  ExpectNear(camera->transform()->position(), {2, 0, 0});
}

TEST_F(CameraBrainTest, TheFirstCameraIsCutToAndLaterOnesBlendOverTheSetTime) {
  struct Case {
    CameraBlendStyle style;
    float quarter;  // x a quarter of the way through the blend
  };
  // The way is ten units long, so linear gives 10 * 0.25 = 2.5. The eased value fits 3t² - 2t³,
  // which at a quarter is 0.1875 - 0.03125 = 0.15625, so 1.5625.
  const Case cases[] = {{CameraBlendStyle::Linear, 2.5f}, {CameraBlendStyle::EaseInOut, 1.5625f}};
  // Rises with each use, because the cameras of the first round stay live. The second From gets
  // 102 and so beats the first To at 101.
  int top = 100;
  for (const auto& k : cases) {
    brain->defaultBlend = {CameraBlendStyle::Cut, 0.0f};
    VirtualCamera* from = Fixed("From", {0, 0, 0}, top++, 60.0f);
    VirtualCamera* to = Fixed("To", {10, 0, 0}, 0, 40.0f);
    ctx.Frame(kStep);
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(camera->transform()->position(), {0, 0, 0});

    brain->defaultBlend = {k.style, 2.0f};
    to->SetPriority(top++);
    ctx.Frame(kStep);  // the switch: the blend starts here
    ASSERT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), to);
    EXPECT_EQ(brain->ActiveBlend()->from(), from);
    EXPECT_FLOAT_EQ(brain->ActiveBlend()->duration(), 2.0f);
    ExpectNear(camera->transform()->position(), {0, 0, 0});
    ctx.Frames(2, kStep);
    ExpectNear(camera->transform()->position(), {k.quarter, 0, 0});
    ctx.Frames(2, kStep);
    ExpectNear(camera->transform()->position(), {5, 0, 0});  // half way at half the time
    EXPECT_NEAR(camera->fieldOfView(), 50.0f, 1e-3f);
    // Seven of the eight steps are done after these, so the blend still runs; the next frame ends
    // it.
    ctx.Frames(3, kStep);
    EXPECT_TRUE(brain->IsBlending());
    ctx.Frame(kStep);
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(camera->transform()->position(), {10, 0, 0});
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 40.0f);
  }
}

TEST_F(CameraBrainTest, CustomBlendsForAPairComeBeforeWildcardsAndTheDefault) {
  brain->defaultBlend = {CameraBlendStyle::Linear, 4.0f};
  brain->customBlends.push_back({CustomCameraBlend::kAnyCamera, "Won", {CameraBlendStyle::Linear, 1.0f}});
  // Added after the wildcard that also matches, so the exact pair must win by being exact and not
  // by its place in the list.
  brain->customBlends.push_back({"Play", "Won", {CameraBlendStyle::Cut, 0.0f}});
  VirtualCamera* ready = Fixed("Ready", {0, 0, 0}, 10);
  VirtualCamera* play = Fixed("Play", {0, 0, 0}, 5);
  VirtualCamera* won = Fixed("Won", {0, 0, 0}, 1);
  EXPECT_FLOAT_EQ(brain->LookupBlend(ready, play).time, 4.0f);
  EXPECT_FLOAT_EQ(brain->LookupBlend(ready, won).time, 1.0f);
  EXPECT_TRUE(brain->LookupBlend(play, won).IsCut());
  // Having no outgoing camera still matches the wildcard.
  EXPECT_FLOAT_EQ(brain->LookupBlend(nullptr, won).time, 1.0f);

  ctx.Frame(kStep);
  play->SetPriority(20);
  ctx.Frame(kStep);
  EXPECT_TRUE(brain->IsBlending());
  // The outgoing camera is Play, although its blend from Ready is not over. Were Ready looked up
  // instead, the wildcard would give a blend of one second.
  won->SetPriority(30);
  ctx.Frame(kStep);
  EXPECT_FALSE(brain->IsBlending());  // cut, even from the middle of a blend
  EXPECT_EQ(brain->ActiveVirtualCamera(), won);
}

TEST_F(CameraBrainTest, ASwitchInTheMiddleOfABlendLeavesTheViewWhereItStands) {
  brain->defaultBlend = {CameraBlendStyle::Linear, 1.0f};
  Fixed("A", {0, 0, 0}, 10);
  VirtualCamera* b = Fixed("B", {8, 0, 0}, 1);
  VirtualCamera* c = Fixed("C", {0, 0, 8}, 1);
  ctx.Frame(kStep);
  b->SetPriority(20);
  ctx.Frames(3, kStep);  // half way: (4, 0, 0)
  c->SetPriority(30);
  // The new blend starts from the view as it stands, at x = 4. Starting from B would make it jump
  // to 8.
  ctx.Frame(kStep);
  ExpectNear(camera->transform()->position(), {4, 0, 0});
  EXPECT_EQ(brain->ActiveBlend()->from(), nullptr);
  ctx.Frames(2, kStep);
  // Half way from (4, 0, 0) to C at (0, 0, 8).
  ExpectNear(camera->transform()->position(), {2, 0, 4});
}

TEST_F(CameraBrainTest, EachBrainFollowsTheCamerasOnTheLayersItDraws) {
  constexpr int kOwnLayer = 8;
  GameObject* second = ctx.Create("Second Camera");
  auto* other = second->AddComponent<Camera>();
  other->SetCullingMask(1 << kOwnLayer);
  auto* otherBrain = second->AddComponent<CameraBrain>();
  // Draws all layers but that one, so Own is passed over here in spite of its higher priority.
  camera->SetCullingMask(~(1 << kOwnLayer));
  VirtualCamera* field = Fixed("Field", {1, 0, 0}, 10);
  VirtualCamera* own = Fixed("Own", {5, 0, 0}, 50);
  own->gameObject()->SetLayer(kOwnLayer);
  ctx.Frame(kStep);
  EXPECT_EQ(brain->ActiveVirtualCamera(), field);
  EXPECT_EQ(otherBrain->ActiveVirtualCamera(), own);
  ExpectNear(second->transform()->position(), {5, 0, 0});
}
