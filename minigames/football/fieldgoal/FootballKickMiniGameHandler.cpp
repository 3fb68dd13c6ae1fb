/*
 * Runs the kick as a chain of timed tasks and taps. MiniGameSetup opens the direction panel, whose
 * tap leads to the power panel or straight to a wide kick; the power tap also ends in Kick.
 * ThrowStart then releases the ball and CompleteControl judges the attempt, ending the mini game
 * or going through ResetMiniGame back to MiniGameSetup. The flags kickCalled and thrown keep an
 * attempt to one throw, and orderIndex counts attempts and picks the caption.
 */
#include "minigames/football/fieldgoal/FootballKickMiniGameHandler.h"

#include <cmath>
#include <string>

#include "core/registry/Zorvik.h"
#include "engine/async/Run.h"
#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gestures/Gestures.h"
#include "engine/platform/HapticPatterns.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAwaiter.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace RuzaduVaved::FootballKick {

using engine::HapticPatterns;
using Preset = engine::HapticPatterns::PresetType;

// The sign of the angle does not matter. An angle of exactly kMissAngle misses, while a power of
// exactly kMinPower is enough.
bool FootballKickMiniGameHandler::IsGoodKick(float arrowAngle, float power) {
  return std::abs(arrowAngle) < kMissAngle && power >= kMinPower;
}

CameraSystem::CameraService* FootballKickMiniGameHandler::Cameras() {
  if (!cameraService) cameraService = Zorvik::GetService<CameraSystem::CameraService>();
  return cameraService.get();
}

float FootballKickMiniGameHandler::ArrowAngle() const {
  return directionPanelController ? directionPanelController->CurrentArrowAngle() : 0.0f;
}

float FootballKickMiniGameHandler::Power() const {
  return powerPanelController ? powerPanelController->FillAmount() : 0.0f;
}

void FootballKickMiniGameHandler::Init() {
  if (directionPanelController) directionPanelController->Init(this);
  if (powerPanelController) powerPanelController->Init(this);
  if (player) player->Init(this);
  CurrentBall(GetNewBall());
  if (feedbackManager) feedbackManager->Init();
}

void FootballKickMiniGameHandler::MiniGameStarted() { engine::Run(this, MiniGameSetup(0.5f)); }

// Drops a tap subscription that is still waiting and restores the time scale, which is global and
// would otherwise stay changed for the rest of the game.
void FootballKickMiniGameHandler::OnDisable() {
  engine::Gestures::OnFingerDown().Unsubscribe(directionToken);
  engine::Gestures::OnFingerDown().Unsubscribe(powerToken);
  directionToken = {};
  powerToken = {};
  engine::Time::SetTimeScale(1.0f);
}

RuzaduVaved::Ball* FootballKickMiniGameHandler::GetNewBall() {
  if (!ballTemplate) {
    engine::Log::Error(name() + ": no ball template");
    return nullptr;
  }
  engine::GameObject* object = engine::Object::Instantiate(ballTemplate, ballSpawnPoint.get());
  auto* ball = object ? object->GetComponent<RuzaduVaved::Ball>() : nullptr;
  // Ball::Throw launches only when it has a target point, so it is handed over at creation.
  if (ball && targetPointController) ball->Init(targetPointController->TargetPoint());
  return ball;
}

engine::Task<> FootballKickMiniGameHandler::MiniGameSetup(float waitTime) {
  // The first attempt uses the ball made in Init; after a miss ResetMiniGame has cleared it, and a
  // new one is made here.
  if (!currentBall) CurrentBall(GetNewBall());
  kickCalled = false;
  thrown = false;
  if (feedbackManager) feedbackManager->Show(MiniGame() ? MiniGame()->GetCurrentText(orderIndex) : std::string());
  co_await engine::Delay(waitTime);
  co_await DirectionPanelStart();
}

engine::Task<> FootballKickMiniGameHandler::DirectionPanelStart() {
  co_await engine::Delay(0.25f);
  if (!directionPanelController) co_return;
  // Awaited, so the arrow swings and taps count only once the panel is fully open.
  co_await engine::Tweens::Scale(directionPanelController->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
  directionPanelController->ArrowTween().Play();
  directionToken = engine::Gestures::OnFingerDown().Subscribe(this, &FootballKickMiniGameHandler::DirectionBarClicked);
}

void FootballKickMiniGameHandler::DirectionBarClicked(engine::Finger*) {
  // One tap per panel: without this the next finger down would stop the arrow again instead of
  // only setting the power.
  engine::Gestures::OnFingerDown().Unsubscribe(directionToken);
  directionToken = {};
  if (directionPanelController) {
    directionPanelController->ArrowTween().Pause();
    engine::Tweens::Scale(directionPanelController->transform(), 0.0f, 0.25f).SetEase(engine::Ease::InBack);
  }
  // Read after the pause, so it is the angle at which the arrow stopped.
  float angle = ArrowAngle();
  if (std::abs(angle) >= kMissAngle) {
    // Too far to a side: the kicker kicks at once, wide.
    SetTargetPoint(angle, 0.5f);
    // The wide target set above survives, because ThrowStart sets a target only for angles below
    // kMissAngle.
    Kick();
    HapticPatterns::PlayPreset(Preset::Failure);
  } else {
    engine::Run(this, PowerBarPanelStart());
    HapticPatterns::PlayPreset(Preset::Success);
  }
}

engine::Task<> FootballKickMiniGameHandler::PowerBarPanelStart() {
  co_await engine::Delay(0.25f);
  if (!powerPanelController) co_return;
  co_await engine::Tweens::Scale(powerPanelController->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
  powerPanelController->PowerTween().Play();
  // Subscribed after the panel has opened, so the tap that stopped the arrow cannot also set the
  // power.
  powerToken = engine::Gestures::OnFingerDown().Subscribe(this, &FootballKickMiniGameHandler::PowerBarClicked);
}

void FootballKickMiniGameHandler::PowerBarClicked(engine::Finger*) {
  engine::Gestures::OnFingerDown().Unsubscribe(powerToken);
  powerToken = {};
  if (powerPanelController) powerPanelController->PowerTween().Pause();
  Kick();
  HapticPatterns::PlayPreset(Preset::MediumImpact);
}

void FootballKickMiniGameHandler::Kick() {
  // Raised before the player moves, because ThrowStart does nothing until it is set.
  kickCalled = true;
  if (player) player->Kick();
}

void FootballKickMiniGameHandler::ThrowStart() {
  // Lets one throw through per kick; a repeated call would count the same attempt twice.
  if (!kickCalled || thrown) return;
  thrown = true;
  // Stays in force until ResetMiniGame or OnDisable sets it back to 1.
  engine::Time::SetTimeScale(kFlightTimeScale);
  if (feedbackManager) feedbackManager->Hide();
  float angle = ArrowAngle();
  if (std::abs(angle) < kMissAngle) SetTargetPoint(angle, Power());
  if (currentBall) currentBall->Throw();
  if (auto* cameras = Cameras()) {
    if (engine::VirtualCamera* play = cameras->GamePlayCamera()) {
      play->SetFollow(currentBall ? currentBall->transform() : nullptr);
    }
    // The follow target is set before the switch, so the camera is already on the ball when it
    // takes over.
    cameras->SetActiveCamera(cameras->GamePlayCamera());
  }
  CompleteControl();
}

void FootballKickMiniGameHandler::SetTargetPoint(float horizontalValue, float verticalValue) {
  if (targetPointController) targetPointController->SetTargetPoint(horizontalValue, verticalValue);
}

void FootballKickMiniGameHandler::CompleteControl() {
  ++orderIndex;
  // The verdict comes from the two panel readings, not from where the ball lands.
  bool good = IsGoodKick(ArrowAngle(), Power());
  engine::Log::Info("Field goal attempt " + std::to_string(orderIndex) + (good ? ": good" : ": missed") +
                    " (aim " + std::to_string(ArrowAngle()) + ", power " + std::to_string(Power()) + ")");
  // Tested before the attempt count, so a good kick on the last attempt still wins.
  if (good) {
    engine::Run(this, MiniGameCompleteAsync(false));
  } else if (orderIndex >= kAttempts) {
    engine::Run(this, MiniGameCompleteAsync(true));
  } else {
    engine::Run(this, ResetMiniGame());
  }
}

engine::Task<> FootballKickMiniGameHandler::ResetMiniGame() {
  co_await engine::Delay(0.5f);
  engine::Time::SetTimeScale(1.0f);
  if (player) player->WalkBack();
  co_await engine::Delay(0.75f);
  if (auto* cameras = Cameras()) cameras->SetActiveCamera(cameras->GameReadyCamera());
  if (powerPanelController) {
    // The fill tween may finish after the panel is gone, so its callback holds a reference it can
    // test.
    engine::Ref<FootballKick::PowerPanelController> panel = powerPanelController;
    engine::Tweens::Scale(panel->transform(), 0.0f, 0.25f).SetEase(engine::Ease::InBack);
    if (panel->fillImage) {
      engine::Tweens::FillAmount(panel->fillImage.get(), 0.0f, 0.5f)
          .SetEase(engine::Ease::InOutSine)
          .OnComplete([panel] {
            if (!panel) return;
            // Waits for the fill to drain, then puts the power tween back at its start for the
            // next attempt.
            panel->PowerTween().Rewind();
            engine::Tweens::PunchScale(panel->transform(), {0.1f, 0.1f, 0.1f}, 0.25f, 1, 1.0f)
                .SetEase(engine::Ease::InOutBack);
          });
    }
  }
  if (directionPanelController) directionPanelController->ArrowTween().Rewind();
  // Makes MiniGameSetup create a fresh ball.
  CurrentBall(nullptr);
  co_await MiniGameSetup(0.5f);
}

engine::Task<> FootballKickMiniGameHandler::MiniGameCompleteAsync(bool isFail) {
  // Leaves time for the ball's flight before the player and the camera react.
  co_await engine::Delay(1.5f);
  auto* cameras = Cameras();
  if (isFail) {
    if (player) player->Fail();
    if (cameras) cameras->SetActiveCamera(cameras->GameFailCamera());
  } else {
    if (player) player->Won();
    if (cameras) cameras->SetActiveCamera(cameras->GameWonCamera());
  }
  co_await engine::Delay(1.0f);
  // Reported last, once the reaction has had its moment on screen.
  CompleteMiniGame(isFail);
}

}  // namespace RuzaduVaved::FootballKick
