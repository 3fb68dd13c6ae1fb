/*
 * Runs a virtual camera that follows and looks at a player, with a brain carrying it over to the
 * scene camera. The tests compare two things: the virtual camera's own transform, which body and
 * aim move, and the view, where noise, impulses and punches are added on top. Time is driven frame
 * by frame, so damping, fades and decays can be checked at known moments.
 */
#include <gtest/gtest.h>

#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/CameraNoise.h"
#include "engine/cameras/CameraShake.h"
#include "engine/cameras/CameraSystem.h"
#include "engine/cameras/ImpulseListener.h"
#include "engine/cameras/ImpulseSource.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::ExpectNear;
using duz::test::GameTestContext;

namespace {

constexpr float kFrame = 1.0f / 30.0f;

class VirtualCameraTest : public ::testing::Test {
 protected:
  // Must come first: the initialisers of player and vc create their objects through it, and
  // members are initialised in the order they are declared.
  GameTestContext ctx;
  Transform* view = nullptr;
  Transform* player = ctx.Create("player")->transform();
  VirtualCamera* vc = ctx.Create("play camera")->AddComponent<VirtualCamera>();
  NoiseSettings profile{"Handheld"};

  VirtualCameraTest() {
    GameObject* main = ctx.Create("Main Camera");
    main->AddComponent<Camera>();
    main->AddComponent<CameraBrain>();
    view = main->transform();
    vc->SetFollow(player);
    vc->SetLookAt(player);
    vc->body().followOffset = {0, 2, -5};
    profile.positionNoise.push_back({{0.5f, 0.5f, 0.0f}, {1.3f, 2.1f, 0.0f}});
    profile.orientationNoise.push_back({{2.0f, 2.0f, 1.0f}, {0.7f, 1.1f, 0.5f}});
  }
};

}  // namespace

TEST_F(VirtualCameraTest, TheBodyFollowsWithDampingAndTheAimLooksAtTheTarget) {
  ctx.Frame(kFrame);  // made live: no damping yet
  ExpectNear(vc->transform()->position(), {0, 2, -5});
  ExpectNear(view->position(), {0, 2, -5});
  EXPECT_NEAR(Vector3::Angle(view->forward(), player->position() - view->position()), 0.0f, 0.01f);

  player->SetPosition({10, 0, 0});
  ctx.Frame(kFrame);
  float x = vc->transform()->position().x;
  EXPECT_GT(x, 0.0f);
  EXPECT_LT(x, 2.0f);
  ctx.Seconds(1.0f, kFrame);  // 99% of the gap in the damping time
  // One percent of ten units is 0.1, so 0.15 leaves a little room.
  EXPECT_NEAR(vc->transform()->position().x, 10.0f, 0.15f);
  ctx.Seconds(2.0f, kFrame);
  ExpectNear(vc->transform()->position(), {10, 2, -5});
  EXPECT_NEAR(Vector3::Angle(view->forward(), player->position() - view->position()), 0.0f, 0.05f);

  // Bound to the target, the offset turns with it; without damping it keeps up at once.
  vc->body().bindingMode = CameraBindingMode::LockToTargetWithWorldUp;
  vc->body().damping = Vector3::zero();
  // The quarter turn carries the offset (0, 2, -5) to (-5, 2, 0), and with the player at x = 10
  // the camera comes to stand at x = 5.
  player->SetRotation(Quaternion::Euler(0, 90, 0));
  ctx.Frame(kFrame);
  ExpectNear(vc->transform()->position(), {5, 2, 0});
}

TEST_F(VirtualCameraTest, NoiseShakesTheViewNotTheTransformAndScalesWithItsGains) {
  ctx.Frame(kFrame);
  auto* noise = vc->gameObject()->AddComponent<CameraNoise>();
  ctx.Frames(5, kFrame);
  ExpectNear(view->position(), vc->transform()->position());  // no profile, no noise
  noise->SetNoiseProfile(&profile);
  float largest = 0.0f;
  for (int i = 0; i < 60; ++i) {
    ctx.Frame(kFrame);
    largest = std::max(largest, Vector3::Distance(view->position(), vc->transform()->position()));
    // The profile gives x and y 0.5 each, so the farthest corner is 0.5 * √2, about 0.707; the
    // last term is for rounding.
    EXPECT_LE(Vector3::Distance(view->position(), vc->transform()->position()), 0.5f * 1.4143f + 1e-3f);
  }
  // A view that never moved would pass the bound above, so some movement is asked for too.
  EXPECT_GT(largest, 0.05f);
  ExpectNear(vc->transform()->position(), {0, 2, -5});
  noise->SetAmplitudeGain(0.0f);
  ctx.Frame(kFrame);
  ExpectNear(view->position(), {0, 2, -5});
  EXPECT_NEAR(Quaternion::Angle(view->rotation(), vc->transform()->rotation()), 0.0f, 0.01f);
}

TEST_F(VirtualCameraTest, AnImpulseShakesListeningCamerasAndDiesAway) {
  vc->gameObject()->AddComponent<ImpulseListener>();
  auto* source = ctx.Create("tackle")->AddComponent<ImpulseSource>();
  source->definition.sustain = 0.2f;
  source->definition.decay = 0.5f;
  ctx.Frame(kFrame);
  const Vector3 rest = view->position();
  source->GenerateImpulse({0, -0.4f, 0});
  EXPECT_EQ(CameraSystem::Get().impulseCount(), 1u);
  float largest = 0.0f;
  // Six frames are 0.2 seconds, the sustain time, in which the shake must come near the impulse's
  // 0.4.
  for (int i = 0; i < 6; ++i) {
    ctx.Frame(kFrame);
    largest = std::max(largest, Vector3::Distance(view->position(), rest));
    EXPECT_EQ(view->position().x, rest.x);  // along the impulse only
  }
  EXPECT_GT(largest, 0.3f);
  EXPECT_LE(largest, 0.4f);
  // Sustain and decay add up to 0.7 seconds, all of it spent after this, so the impulse must be
  // removed and not just silent.
  ctx.Seconds(0.5f, kFrame);
  ExpectNear(view->position(), rest);
  EXPECT_EQ(CameraSystem::Get().impulseCount(), 0u);

  // Beyond its reach an impulse is not felt.
  source->definition.dissipationDistance = 2.0f;
  // The source is at the origin and the camera at (0, 2, -5), about 5.4 units away and so beyond
  // 2.
  source->GenerateImpulse({0, -0.4f, 0});
  ctx.Frame(kFrame);
  ExpectNear(view->position(), rest);
}

TEST_F(VirtualCameraTest, AFadingNoiseShakeFallsToRestAndClearsTheChannel) {
  ctx.Frame(kFrame);
  Tween shake = CameraShake::FadingNoise(vc, &profile, 0.5f);
  // The camera had no noise component before; the shake adds it.
  auto* noise = vc->gameObject()->GetComponent<CameraNoise>();
  ASSERT_NE(noise, nullptr);
  EXPECT_EQ(noise->noiseProfile(), &profile);
  ctx.Frame(kFrame);
  EXPECT_LT(noise->amplitudeGain(), 1.0f);
  // One frame is a fifteenth of the half second, so an even fade would stand near 0.93.
  EXPECT_GT(noise->amplitudeGain(), 0.9f);
  float last = noise->amplitudeGain();
  for (int i = 0; i < 10; ++i) {
    ctx.Frame(kFrame);
    EXPECT_LT(noise->amplitudeGain(), last);
    EXPECT_EQ(noise->frequencyGain(), noise->amplitudeGain());
    last = noise->amplitudeGain();
  }
  ctx.Seconds(0.3f, kFrame);
  EXPECT_FALSE(shake.IsActive());
  EXPECT_EQ(noise->noiseProfile(), nullptr);
  // The gains go back to 1 instead of staying where the fade ended, so a later profile plays at
  // full strength.
  EXPECT_EQ(noise->amplitudeGain(), 1.0f);
  EXPECT_EQ(noise->frequencyGain(), 1.0f);
  ctx.Frame(kFrame);
  ExpectNear(view->position(), vc->transform()->position());
}

TEST_F(VirtualCameraTest, APunchTurnsTheViewAndSwingsBackToRest) {
  // Without aim nothing but the punch turns the view, so the rotation taken below is a fixed one
  // to compare with.
  vc->aim().type = CameraAimType::None;
  ctx.Frame(kFrame);
  const Quaternion rest = view->rotation();
  Tween punch = CameraShake::Punch(vc, {5, 0, 0}, 0.5f, 15, 1.0f);
  ctx.Frames(2, kFrame);
  EXPECT_GT(Quaternion::Angle(view->rotation(), rest), 0.5f);
  EXPECT_EQ(vc->transform()->rotation(), rest);  // the transform is not what shakes
  ctx.Seconds(0.6f, kFrame);
  EXPECT_FALSE(punch.IsActive());
  EXPECT_NEAR(Quaternion::Angle(view->rotation(), rest), 0.0f, 0.01f);
}
