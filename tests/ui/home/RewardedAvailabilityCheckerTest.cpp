/*
 * Checks two small scene helpers: one switches objects with the availability of a rewarded video,
 * the other hands a canvas its camera. The checkers are driven both by the raised event and by the
 * ads double's flag, which differ on purpose in places to show which one is followed.
 */
#include <gtest/gtest.h>

#include "core/cameras/CameraService.h"
#include "core/registry/Zorvik.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "framework/facade/ZorvikFramework.h"
#include "tests/ui/home/HomeTestSupport.h"
#include "ui/home/CanvasCameraHandler.h"
#include "ui/home/RewardedAvailabilityChecker.h"

namespace {

using RuzaduVaved::RewardedAvailabilityChecker;
using RuzaduVaved::Framework::ZorvikFramework;

class AvailabilityTest : public duz::test::HomeTest {
 protected:
  RewardedAvailabilityChecker* MakeChecker() {
    engine::GameObject* go = ctx.Create("Checker");
    // Kept inactive until both lists are filled, because the checker applies the current
    // availability when it is enabled.
    go->SetActive(false);
    auto* checker = go->AddComponent<RewardedAvailabilityChecker>();
    checker->onRewardedObjects = {ctx.Create("Watch", go->transform())};
    checker->offRewardedObjects = {ctx.Create("Wait", go->transform()), ctx.Create("Grey", go->transform())};
    go->SetActive(true);
    return checker;
  }
  // Both "off" objects have to agree. If just one of them is active, the result is false for
  // either value of `ready`, so a half-done switch cannot pass.
  static bool Shows(RewardedAvailabilityChecker* c, bool ready) {
    bool on = c->onRewardedObjects[0]->activeSelf();
    bool off = c->offRewardedObjects[0]->activeSelf() && c->offRewardedObjects[1]->activeSelf();
    bool offHidden = !c->offRewardedObjects[0]->activeSelf() && !c->offRewardedObjects[1]->activeSelf();
    return ready ? on && offHidden : !on && off;
  }
};

TEST_F(AvailabilityTest, EveryEnabledCheckerFollowsTheRewardedVideo) {
  framework.ads.hasRewarded = true;
  RewardedAvailabilityChecker* first = MakeChecker();
  RewardedAvailabilityChecker* second = MakeChecker();
  EXPECT_TRUE(Shows(first, true));
  EXPECT_TRUE(Shows(second, true));
  // The ads double still says a video is there, so the checkers take the value carried by the
  // event.
  ZorvikFramework::OnRewardedAvailabilityChanged.Raise(false);
  EXPECT_TRUE(Shows(first, false));
  EXPECT_TRUE(Shows(second, false));
  // A disabled checker does not hear the next event and keeps its last look.
  second->SetEnabled(false);
  ZorvikFramework::OnRewardedAvailabilityChanged.Raise(true);
  EXPECT_TRUE(Shows(first, true));
  EXPECT_TRUE(Shows(second, false));
  // The flag changes without an event. Had the second checker caught up with the missed "true"
  // instead of asking the ads, it would show ready.
  framework.ads.hasRewarded = false;
  second->SetEnabled(true);  // applies what is there now
  EXPECT_TRUE(Shows(second, false));
}

TEST_F(AvailabilityTest, ACanvasGetsTheUICamera) {
  engine::GameObject* cameraObject = ctx.Create("UI Camera");
  // With no camera service present, the tag is what the handler finds the camera by.
  cameraObject->SetTag("UICamera");
  auto* uiCamera = cameraObject->AddComponent<engine::Camera>();
  engine::Canvas* plain = engine::UiBuilder::CreateCanvas("Plain");
  plain->gameObject()->AddComponent<RuzaduVaved::CanvasCameraHandler>();
  // No frame has run since the handler was added, so the camera is assigned as part of adding it.
  EXPECT_EQ(plain->worldCamera(), uiCamera);

  // The camera service's UI camera wins when there is one.
  auto* other = ctx.Create("Other Camera")->AddComponent<engine::Camera>();
  ctx.Create("Cameras")->AddComponent<RuzaduVaved::CameraSystem::CameraService>()->UICamera(other);
  engine::Canvas* served = engine::UiBuilder::CreateCanvas("Served");
  served->gameObject()->AddComponent<RuzaduVaved::CanvasCameraHandler>();
  EXPECT_EQ(served->worldCamera(), other);
}

}  // namespace
