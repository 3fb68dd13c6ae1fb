/*
 * Plays the field-goal level as a player would: a tap stops the arrow, a second tap stops the
 * power bar, then the ball is thrown and the attempt resets, wins or fails. The helpers pause the
 * moving arrow and bar at chosen values, so each attempt has a known outcome. OrderIndex counts
 * the balls thrown so far and is what the tests wait on. Times are measured on the engine's scaled
 * clock, which runs faster during a kick.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/cameras/CameraService.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "minigames/football/fieldgoal/FootballKickMiniGameHandler.h"
#include "minigames/football/fieldgoal/GoalPost.h"
#include "tests/minigames/MiniGameFlow.h"

namespace {

using RuzaduVaved::Ball;
using RuzaduVaved::CameraSystem::CameraService;
using RuzaduVaved::GameSystem::GameState;
using RuzaduVaved::FootballKick::FootballKickMiniGame;
using RuzaduVaved::FootballKick::FootballKickMiniGameHandler;

// The shipped field-goal level, played through the level flow; taps go through the input feed
// onto the middle of the screen, as a player's thumb would.
class FootballKickTest : public duz::test::MiniGameFlowTest {
 protected:
  // Stops short of Play, so a test can still change the level's data before the first attempt. The
  // search includes inactive objects.
  void SetUp() override {
    LoadGame({"fieldgoal"});
    kick = engine::Object::FindObjectOfType<FootballKickMiniGameHandler>(true);
    ASSERT_NE(kick, nullptr);
  }
  FootballKickMiniGame* Data() const { return kick->MiniGame(); }
  void TapScreen() { Tap({270.0f, 480.0f}); }
  bool WaitAiming() {
    return RunUntil([this] { return kick->IsAiming(); }, 5.0f);
  }
  // Stops the arrow at `angle` (over 56 degrees) with a tap.
  void AimAt(float angle) {
    ASSERT_TRUE(WaitAiming());
    // The tween has to be paused first: the tap takes two frames, in which a running arrow would
    // move away from the angle set here.
    kick->DirectionPanelController()->ArrowTween().Pause();
    kick->DirectionPanelController()->CurrentArrowAngle(angle);
    TapScreen();
  }
  // Stops the power bar at `power` with a tap.
  void PowerAt(float power) {
    // The bar comes up some time after the aim tap; as with the arrow, its tween is paused so that
    // the fill set here is the one the tap stops at.
    ASSERT_TRUE(RunUntil([this] { return kick->IsChoosingPower(); }, 5.0f));
    kick->PowerPanelController()->PowerTween().Pause();
    kick->PowerPanelController()->fillImage->SetFillAmount(power);
    TapScreen();
  }
  // One attempt; a straight enough aim is followed by the power tap.
  void Attempt(float angle, float power) {
    AimAt(angle);
    // From kMissAngle on, the kick goes off without a power tap, and waiting for the bar would
    // time out. The power argument has no effect then.
    if (std::abs(angle) < FootballKickMiniGameHandler::kMissAngle) PowerAt(power);
  }
  // Frames until the kick leaves the foot.
  bool WaitThrow(int attempts) {
    // At least, not exactly: the count is the total for the level, so each test passes the number
    // of throws it expects by then.
    return RunUntil([this, attempts] { return kick->OrderIndex() >= attempts; }, 5.0f);
  }
  CameraService* Cameras() const { return RuzaduVaved::Zorvik::GetService<CameraService>(); }

  FootballKickMiniGameHandler* kick = nullptr;
};

TEST_F(FootballKickTest, TheRuleTableDecidesTheFirstAttempt) {
  struct Case {
    float angle, power;
    bool good;
  };
  // A good kick needs an aim strictly inside 0.6 to either side and a power of at least 0.5: 0.59
  // is in and 0.6 is out, 0.5 is enough and 0.49 is not.
  for (const Case& c : {Case{0.0f, 0.5f, true}, Case{0.59f, 1.0f, true}, Case{-0.59f, 0.5f, true},
                        Case{0.3f, 0.49f, false}, Case{0.0f, 0.0f, false}, Case{0.6f, 1.0f, false},
                        Case{-0.6f, 1.0f, false}, Case{-1.0f, 1.0f, false}}) {
    EXPECT_EQ(FootballKickMiniGameHandler::IsGoodKick(c.angle, c.power), c.good) << c.angle << " " << c.power;
  }
  // Played: a just-inside aim with exactly half power wins with the first kick.
  Play();
  Attempt(0.59f, 0.5f);
  ASSERT_TRUE(WaitThrow(1));
  ASSERT_TRUE(RunUntil([this] { return game->CurrentGameState() == GameState::Won; }, 5.0f));
  EXPECT_EQ(kick->OrderIndex(), 1);
  EXPECT_EQ(Lines("Field goal attempt").size(), 1u);
}

TEST_F(FootballKickTest, AWideAimKicksAtOnceAtHalfPowerWithoutThePowerBar) {
  Play();
  AimAt(-0.6f);
  ASSERT_TRUE(WaitThrow(1));
  EXPECT_FALSE(kick->IsChoosingPower());
  // A scale of zero means that the power panel was not popped in for this attempt.
  EXPECT_EQ(kick->PowerPanelController()->transform()->localScale(), engine::Vector3::zero());
  auto* target = kick->CurrentBall()->TargetPoint();
  auto* curves = engine::Object::FindObjectOfType<RuzaduVaved::FootballKick::TargetPointController>();
  // The horizontal curve is read at the negated aim, so -0.6 becomes 0.6; the other two curves are
  // read at the power, here the fixed half.
  engine::Vector3 expected{curves->horizontalCurve.Evaluate(0.6f), curves->upCurve.Evaluate(0.5f),
                           curves->verticalCurve.Evaluate(0.5f)};
  EXPECT_LT((target->position() - expected).magnitude(), 1e-4f);
}

TEST_F(FootballKickTest, ThreeMissesFailAndThereIsNoFourthAttempt) {
  Play();
  std::vector<std::string> captions;
  for (int attempt = 0; attempt < 3; ++attempt) {
    ASSERT_TRUE(WaitAiming()) << attempt;
    captions.push_back(engine::Object::FindObjectOfType<RuzaduVaved::FootballKick::FeedbackManager>()->orderText->text());
    // Both kinds of miss are covered: the first and third kicks are straight but too weak at 0.2,
    // and the second is wide at 0.8 and skips the power bar.
    Attempt(attempt == 1 ? 0.8f : 0.1f, 0.2f);
    ASSERT_TRUE(WaitThrow(attempt + 1));
  }
  EXPECT_EQ(captions, Data()->orderText);
  ASSERT_TRUE(RunUntil([this] { return game->CurrentGameState() == GameState::Failed; }, 6.0f));
  // Leaves time for a fourth attempt to begin, if one were wrongly started after the failure.
  ctx.Seconds(3.0f);
  EXPECT_EQ(kick->OrderIndex(), 3);
  EXPECT_FALSE(kick->IsAiming());
  EXPECT_EQ(Lines("Field goal attempt").size(), 3u);
  EXPECT_EQ(Lines("LevelCompleted").size(), 0u) << "the kick's level handler writes no lines";
}

TEST_F(FootballKickTest, AMissThenAGoodKickWinsOnTheSecondAttemptWithANewBall) {
  Play();
  Attempt(0.2f, 0.3f);
  ASSERT_TRUE(WaitThrow(1));
  Ball* first = kick->CurrentBall();
  Attempt(-0.1f, 0.9f);
  ASSERT_TRUE(WaitThrow(2));
  // Comparing pointers shows that the second kick got its own ball instead of the first one moved
  // back.
  EXPECT_NE(kick->CurrentBall(), first);
  EXPECT_NE(first, nullptr) << "the first ball stays where it lies";
  ASSERT_TRUE(RunUntil([this] { return game->CurrentGameState() == GameState::Won; }, 6.0f));
  EXPECT_EQ(kick->OrderIndex(), 2);
}

// The ball reaches the target point after one second of free flight; the goal celebrates.
TEST_F(FootballKickTest, TheBallFliesToTheTargetPointOfTheCurvesInOneSecond) {
  Play();
  Attempt(0.25f, 0.75f);
  // Frames of one fixed step of scaled time each while the kick runs faster.
  const float dt = engine::Time::fixedDeltaTime() / FootballKickMiniGameHandler::kFlightTimeScale;
  Ball* ball = kick->CurrentBall();
  // The body stays kinematic until it is thrown, so this marks the start of the free flight.
  ASSERT_TRUE(RunUntil([ball] { return !ball->Body()->isKinematic(); }, 5.0f));
  auto* curves = engine::Object::FindObjectOfType<RuzaduVaved::FootballKick::TargetPointController>();
  engine::Vector3 expected{curves->horizontalCurve.Evaluate(-0.25f), curves->upCurve.Evaluate(0.75f),
                           curves->verticalCurve.Evaluate(0.75f)};
  EXPECT_LT((ball->TargetPoint()->position() - expected).magnitude(), 1e-4f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), FootballKickMiniGameHandler::kFlightTimeScale);
  engine::Vector3 start = ball->transform()->position();
  for (int i = 0; i < 50; ++i) ctx.Frame(dt);
  EXPECT_LT((ball->transform()->position() - expected).magnitude(), 0.3f)
      << "from " << start.x << "," << start.y << "," << start.z << " at " << ball->transform()->position().x << ","
      << ball->transform()->position().y << "," << ball->transform()->position().z;
  EXPECT_TRUE(RunUntil([] { return engine::Object::FindObjectOfType<RuzaduVaved::FootballKick::GoalPost>()
                                       ->successParticle->isPlaying(); },
                       1.0f));
}

// Follows one miss and one win on the scaled clock. After the miss, the time scale falls back to 1
// at 0.5 s, about 0.34 s of real time at 1.45, while the gameplay camera stays on. The ready
// camera follows at 1.25 s, 0.75 s after the reset. After the good kick, the speed is back to
// normal by the time the game is won.
TEST_F(FootballKickTest, TimeRunsFasterFromTheKickUntilTheAttemptResetsOrTheGameEnds) {
  Play();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  Attempt(0.9f, 0.0f);
  ASSERT_TRUE(WaitThrow(1));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.45f);
  // The reset comes 0.5 s of scaled time after the kick.
  float kicked = engine::Time::time();
  ASSERT_TRUE(RunUntil([] { return engine::Time::timeScale() == 1.0f; }, 2.0f));
  EXPECT_NEAR(engine::Time::time() - kicked, 0.5f, 0.05f);
  EXPECT_EQ(Cameras()->ActiveVirtualCamera(), Cameras()->GamePlayCamera());
  ASSERT_TRUE(RunUntil([this] { return Cameras()->ActiveVirtualCamera() == Cameras()->GameReadyCamera(); }, 2.0f));
  EXPECT_NEAR(engine::Time::time() - kicked, 1.25f, 0.05f);

  Attempt(0.0f, 1.0f);
  ASSERT_TRUE(WaitThrow(2));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.45f);
  ASSERT_TRUE(RunUntil([this] { return game->CurrentGameState() == GameState::Won; }, 5.0f));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(FootballKickTest, TheWinShowsTheWonCameraAfterOneAndAHalfSecondsAndCompletesASecondLater) {
  Play();
  Attempt(0.0f, 0.8f);
  ASSERT_TRUE(WaitThrow(1));
  float kicked = engine::Time::time();
  ASSERT_TRUE(RunUntil([this] { return Cameras()->ActiveVirtualCamera() == Cameras()->GameWonCamera(); }, 3.0f));
  EXPECT_NEAR(engine::Time::time() - kicked, 1.5f, 0.05f);
  // The camera changes first: the game still counts as playing until the win completes at 2.5 s.
  EXPECT_EQ(game->CurrentGameState(), GameState::Playing);
  ASSERT_TRUE(RunUntil([this] { return game->CurrentGameState() == GameState::Won; }, 3.0f));
  EXPECT_NEAR(engine::Time::time() - kicked, 2.5f, 0.05f);
}

TEST_F(FootballKickTest, TapsBeforeTheArrowHasAppearedAreIgnored) {
  Play();
  // During the caption and while the panel pops in.
  for (int i = 0; i < 5 && !kick->IsAiming(); ++i) {
    TapScreen();
    ctx.Seconds(0.2f);
  }
  ASSERT_TRUE(WaitAiming());
  EXPECT_EQ(kick->OrderIndex(), 0);
  // An arrow still moving and a power panel still at scale zero show that no early tap was stored
  // and used later.
  EXPECT_TRUE(kick->DirectionPanelController()->ArrowTween().IsPlaying());
  EXPECT_EQ(kick->PowerPanelController()->transform()->localScale(), engine::Vector3::zero());
}

TEST_F(FootballKickTest, ASecondKickEventInOneAttemptDoesNothing) {
  Play();
  ASSERT_TRUE(WaitAiming());
  // ThrowStart is called directly, standing in for the kick event. It must have no effect before a
  // kick is asked for, nor a second time once the ball has left.
  kick->ThrowStart();  // no kick asked for yet
  EXPECT_EQ(kick->OrderIndex(), 0);
  Attempt(0.7f, 0.0f);
  ASSERT_TRUE(WaitThrow(1));
  kick->ThrowStart();
  ctx.Frames(3);
  EXPECT_EQ(kick->OrderIndex(), 1);
  EXPECT_EQ(Lines("Field goal attempt").size(), 1u);
}

TEST_F(FootballKickTest, AMissingCaptionIsEmptyAndLogged) {
  // Leaves captions for attempts 0 and 1, so the third attempt, index 2, has none; the text must
  // then be empty rather than keep the second caption.
  Data()->orderText.resize(2);
  Play();
  Attempt(0.9f, 0.0f);
  ASSERT_TRUE(WaitThrow(1));
  Attempt(0.9f, 0.0f);
  ASSERT_TRUE(WaitThrow(2));
  ASSERT_TRUE(WaitAiming());
  EXPECT_EQ(engine::Object::FindObjectOfType<RuzaduVaved::FootballKick::FeedbackManager>()->orderText->text(), "");
  EXPECT_EQ(Lines("no caption for attempt 2").size(), 1u);
  Attempt(0.9f, 0.0f);
  ASSERT_TRUE(RunUntil([this] { return game->CurrentGameState() == GameState::Failed; }, 6.0f));
  // The base fixture's destructor fails a test whose log holds an entry at Error level or above,
  // so the log is emptied once the expected message has been counted.
  ctx.log().Clear();
}

}  // namespace
