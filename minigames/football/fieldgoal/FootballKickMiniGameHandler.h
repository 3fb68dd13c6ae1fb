#pragma once

#include <string_view>

#include "core/cameras/CameraService.h"
#include "core/levels/MiniGameHandlerBase.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "minigames/football/fieldgoal/Ball.h"
#include "minigames/football/fieldgoal/DirectionPanelController.h"
#include "minigames/football/fieldgoal/FeedbackManager.h"
#include "minigames/football/fieldgoal/FootballKickMiniGame.h"
#include "minigames/football/fieldgoal/Player.h"
#include "minigames/football/fieldgoal/PowerPanelController.h"
#include "minigames/football/fieldgoal/TargetPointController.h"

namespace engine {
class Finger;
}

namespace RuzaduVaved::FootballKick {

// The field-goal kick: up to three attempts, each a caption, an aiming tap on the swinging
// arrow and, when the aim is straight enough, a power tap on the bar; the kick animation's
// contact sends the ball at a target point derived from the two. A straight and strong enough
// kick wins; the third miss fails. Time runs faster from the kick until the attempt resets.
class FootballKickMiniGameHandler : public LevelSystem::MiniGameHandlerBase<FootballKickMiniGame> {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.FootballKick.FootballKickMiniGameHandler";
  static constexpr int kAttempts = 3;
  // |arrow angle| at or past this is a miss; the power bar must reach kMinPower.
  static constexpr float kMissAngle = 0.6f;
  static constexpr float kMinPower = 0.5f;
  static constexpr float kFlightTimeScale = 1.45f;

  FootballKick::DirectionPanelController* DirectionPanelController() const { return directionPanelController.get(); }
  FootballKick::PowerPanelController* PowerPanelController() const { return powerPanelController.get(); }
  int OrderIndex() const { return orderIndex; }
  void OrderIndex(int value) { orderIndex = value; }
  RuzaduVaved::Ball* CurrentBall() const { return currentBall.get(); }
  void CurrentBall(RuzaduVaved::Ball* ball) { currentBall = ball; }
  // Whether a tap now stops the arrow, or the power bar.
  bool IsAiming() const { return static_cast<bool>(directionToken); }
  bool IsChoosingPower() const { return static_cast<bool>(powerToken); }

  // The kick animation's contact ("KickStartEvent"): taken once per attempt, after the kick.
  void ThrowStart();
  // The rule of one attempt, a win when the aim is straight enough and the power strong enough.
  static bool IsGoodKick(float arrowAngle, float power);

  // Editor data.
  engine::Ref<FootballKick::DirectionPanelController> directionPanelController;
  engine::Ref<FootballKick::PowerPanelController> powerPanelController;
  // The ball of an attempt, made under the spawn point.
  engine::Prefab ballTemplate;
  engine::Ref<engine::Transform> ballSpawnPoint;
  engine::Ref<FootballKick::TargetPointController> targetPointController;
  engine::Ref<FootballKick::Player> player;
  engine::Ref<FootballKick::FeedbackManager> feedbackManager;

 protected:
  void Init() override;
  void MiniGameStarted() override;
  void MiniGameCompleted(bool) override {}
  void OnDisable() override;

 private:
  engine::Task<> MiniGameSetup(float waitTime);
  engine::Task<> DirectionPanelStart();
  void DirectionBarClicked(engine::Finger* finger);
  engine::Task<> PowerBarPanelStart();
  void PowerBarClicked(engine::Finger* finger);
  void Kick();
  void SetTargetPoint(float horizontalValue, float verticalValue);
  RuzaduVaved::Ball* GetNewBall();
  void CompleteControl();
  engine::Task<> ResetMiniGame();
  engine::Task<> MiniGameCompleteAsync(bool isFail);
  float ArrowAngle() const;
  float Power() const;
  CameraSystem::CameraService* Cameras();

  engine::Ref<CameraSystem::CameraService> cameraService;
  engine::Ref<RuzaduVaved::Ball> currentBall;
  engine::EventToken directionToken;
  engine::EventToken powerToken;
  int orderIndex = 0;
  // One kick per attempt, and one flight per kick.
  bool kickCalled = false;
  bool thrown = false;
};

}  // namespace RuzaduVaved::FootballKick
