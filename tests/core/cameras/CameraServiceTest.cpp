/*
 * These tests cover three jobs of the camera service: switching virtual cameras, finding and
 * stacking the tagged cameras, and shaking the view. Shaking comes in two forms: a punch that
 * turns the camera's shake rotation, and noise that works through a channel component on the
 * camera. The service looks for tagged cameras when it is initialised, so tests that need them
 * create them first. Time moves only when a test runs frames, which lets the shake tests look at
 * exact moments.
 */
#include "core/cameras/CameraService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/cameras/CameraNoise.h"
#include "engine/core/GameObject.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/GameTestContext.h"

namespace {

using engine::Camera;
using engine::CameraNoise;
using engine::Vector3;
using engine::VirtualCamera;
using RuzaduVaved::Zorvik;
using RuzaduVaved::CameraSystem::CameraService;

class CameraServiceTest : public ::testing::Test {
 protected:
  CameraServiceTest() { Zorvik::ResetForTests(); }
  ~CameraServiceTest() override { Zorvik::ResetForTests(); }

  // The camera is off unless asked otherwise, so that a test sees it come on through the service.
  VirtualCamera* Virtual(const char* name, bool enabled = false) {
    auto* cam = ctx.Create(name)->AddComponent<VirtualCamera>();
    cam->SetEnabled(enabled);
    return cam;
  }
  Camera* TaggedCamera(const char* name, const char* tag) {
    engine::GameObject* object = ctx.Create(name);
    object->SetTag(tag);
    return object->AddComponent<Camera>();
  }
  CameraService* MakeService() { return ctx.Create("cameras")->AddComponent<CameraService>(); }

  duz::test::GameTestContext ctx;
};

TEST_F(CameraServiceTest, SetAndCloseSwitchTheVirtualCamerasOnAndOff) {
  CameraService* service = MakeService();
  VirtualCamera* first = Virtual("first");
  VirtualCamera* second = Virtual("second");
  VirtualCamera* third = Virtual("third");

  service->SetActiveCamera(first);
  EXPECT_TRUE(first->enabled());
  service->SetActiveCamera(second);
  EXPECT_FALSE(first->enabled());
  EXPECT_TRUE(second->enabled());
  service->SetActiveCamera(second);
  EXPECT_TRUE(second->enabled()) << "switching to the active camera keeps it on";
  // A null camera is ignored: the second one stays the active one and is not switched off.
  service->SetActiveCamera(nullptr);
  EXPECT_EQ(service->ActiveVirtualCamera(), second);

  service->CloseActiveCamera();
  EXPECT_FALSE(second->enabled());
  EXPECT_EQ(service->ActiveVirtualCamera(), second) << "a closed camera stays the remembered one";
  service->SetActiveCamera(third);
  // The second camera was closed but is still remembered, so switching away from it must work on a
  // camera that is already off.
  EXPECT_FALSE(second->enabled());
  EXPECT_TRUE(third->enabled());
  EXPECT_EQ(service->ActiveVirtualCamera(), third);

  engine::Object::Destroy(third->gameObject());
  // The service last remembered the camera destroyed here. The frame lets the destruction take
  // effect, so the next switch meets a reference to an object that is gone.
  ctx.Frame();
  service->SetActiveCamera(first);
  EXPECT_TRUE(first->enabled()) << "a destroyed active camera is simply gone";
}

TEST_F(CameraServiceTest, FindsTheCamerasByTagAndStacksTheUICameraOnce) {
  // Two objects share the tag on purpose, so the test settles which one is chosen.
  TaggedCamera("old main", "MainCamera");
  Camera* main = TaggedCamera("main", "MainCamera");
  Camera* ui = TaggedCamera("ui", "UICamera");
  ui->SetRenderType(engine::CameraRenderType::Overlay);
  auto* brain = main->gameObject()->AddComponent<engine::CameraBrain>();

  CameraService* service = MakeService();
  EXPECT_EQ(service->MainCamera(), main) << "the last object tagged MainCamera";
  EXPECT_EQ(service->UICamera(), ui);
  EXPECT_EQ(service->MainCameraBrain(), brain);
  ASSERT_EQ(main->cameraStack().size(), 1u);

  // A reloaded scene initialises a new service over the same cameras.
  engine::Object::Destroy(service->gameObject());
  ctx.Frame();
  service = MakeService();
  // The main camera outlives the first service and still has the UI camera in its stack. The new
  // service must notice this, or the stack would grow to 2.
  EXPECT_EQ(main->cameraStack().size(), 1u);

  Camera* extra = TaggedCamera("extra", "Untagged");
  extra->SetRenderType(engine::CameraRenderType::Overlay);
  service->SetOverlayCamera(extra);
  EXPECT_EQ(main->cameraStack().size(), 2u);
  // Passing null with true takes the stack from two cameras back to the UI camera alone; the extra
  // overlay is dropped.
  service->SetOverlayCamera(nullptr, true);
  ASSERT_EQ(main->cameraStack().size(), 1u);
  EXPECT_EQ(main->cameraStack()[0], ui);
}

TEST_F(CameraServiceTest, MissingCamerasAndShakesAreSkippedWithALogLine) {
  CameraService* service = MakeService();
  EXPECT_EQ(service->MainCamera(), nullptr);
  EXPECT_EQ(service->UICamera(), nullptr);
  // None of these calls has a camera to work on, and none may crash. The log is cleared afterwards
  // so that the count below belongs to SetShakeSettings alone.
  service->SetOverlayCamera();
  service->Shake(Vector3(5, 0, 0));
  service->StopShake();
  EXPECT_TRUE(ctx.log().Has("There is no active shaking cam"));
  ctx.log().Clear();
  service->SetShakeSettings(2.0f, 3.0f);
  EXPECT_EQ(ctx.log().Count("There is no active shaking cam"), 1);
  EXPECT_EQ(ctx.log().entries().back().level, engine::LogLevel::Error);
  ctx.Frames(3);
}

TEST_F(CameraServiceTest, ANewShakeKillsTheRunningPunchAndSettlesFromWhereItStands) {
  CameraService* service = MakeService();
  VirtualCamera* cam = Virtual("play");
  service->SetActiveCamera(cam);

  service->Shake(Vector3(0, 0, 5));
  // Six frames are about a tenth of a second, which leaves the punch partway through with a
  // rotation clearly different from zero.
  ctx.Frames(6);
  Vector3 midway = cam->shakeRotation();
  ASSERT_GT(midway.magnitude(), 0.1f);

  service->Shake(Vector3(5, 0, 0));
  EXPECT_EQ(cam->shakeRotation(), midway) << "the first punch is killed where it stands";
  ctx.Frame();
  EXPECT_GT(std::abs(cam->shakeRotation().x), 0.01f) << "the second punch turns the view its own way";
  // With the frame before it, this puts the first punch about 0.54 s after its start and the
  // second about 0.44 s after its own. Movement at this point can only come from the second.
  // Another 0.1 s brings the second to 0.54 s, when it must be at rest.
  ctx.Seconds(0.42f);
  EXPECT_GT(cam->shakeRotation().magnitude(), 1e-3f) << "past the first punch's end the second one runs";
  ctx.Seconds(0.1f);
  duz::test::ExpectNear(cam->shakeRotation(), Vector3::zero(), 1e-4f);
}

TEST_F(CameraServiceTest, FadingNoiseBringsTheGainsDownAndLeavesTheChannelAtRest) {
  CameraService* service = MakeService();
  VirtualCamera* cam = Virtual("play", true);
  auto profile = std::make_shared<engine::NoiseSettings>("noise");
  // The service is handed a plain pointer, so the local shared pointer has to keep the profile
  // alive for the whole test.
  service->noiseSettings = profile.get();
  ctx.Frame();

  service->Punch(0.5f, cam);
  auto* channel = cam->gameObject()->GetComponent<CameraNoise>();
  ASSERT_NE(channel, nullptr) << "the camera is given a noise channel";
  EXPECT_EQ(channel->noiseProfile(), profile.get());
  // The gain is already slightly below 1 before any frame has run, so the fade takes its first
  // step inside Punch.
  float last = channel->amplitudeGain();
  EXPECT_LT(last, 1.0f);
  EXPECT_GT(last, 0.9f);
  int frames = 0;
  // The profile becoming null marks the end of the fade. The limit of 40 frames stops the loop if
  // that never happens, and the count check then fails.
  for (; frames < 40; ++frames) {
    ctx.Frame();
    if (channel->noiseProfile() == nullptr) break;
    EXPECT_LT(channel->amplitudeGain(), last) << frames;
    EXPECT_EQ(channel->frequencyGain(), channel->amplitudeGain());
    last = channel->amplitudeGain();
  }
  EXPECT_NEAR(frames, 30, 1) << "half a second of frames";
  EXPECT_EQ(channel->noiseProfile(), nullptr);
  // Ending the fade puts both gains back to 1, so the channel does not keep the near-zero values
  // of the last step.
  EXPECT_EQ(channel->amplitudeGain(), 1.0f);
  EXPECT_EQ(channel->frequencyGain(), 1.0f);
}

TEST_F(CameraServiceTest, AContinuousShakeRunsUntilStoppedAndTakesNewGains) {
  CameraService* service = MakeService();
  VirtualCamera* cam = Virtual("play", true);
  auto profile = std::make_shared<engine::NoiseSettings>("noise");
  service->StartShake(cam, profile.get());
  auto* channel = cam->gameObject()->GetComponent<CameraNoise>();
  ASSERT_NE(channel, nullptr);
  // With one argument only the amplitude changes, and the frequency gain stays at 1.
  service->SetShakeSettings(0.25f);
  EXPECT_EQ(channel->amplitudeGain(), 0.25f);
  EXPECT_EQ(channel->frequencyGain(), 1.0f);
  // Stopping takes the profile away but resets nothing, unlike the end of a fade, which puts the
  // gains back to 1.
  service->StopShake();
  EXPECT_EQ(channel->noiseProfile(), nullptr);
  EXPECT_EQ(channel->amplitudeGain(), 0.25f) << "the gains keep their values";
}

}  // namespace
