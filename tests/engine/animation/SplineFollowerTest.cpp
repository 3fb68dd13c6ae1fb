/*
 * Checks the spline's geometry by itself and then a follower that runs along a path and fires its
 * triggers. Follow speed is in units per second, and on the 10-unit path a step of 0.25 s moves
 * the progress by speed / 40. Triggers and end events write into one shared recorder, so the
 * joined text proves their order as well as their number. Wrap mode, direction and the path's own
 * transform are varied on top of that.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Spline.h"
#include "engine/animation/SplineFollower.h"
#include "engine/animation/SplinePath.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::ExpectNear;
using duz::test::GameTestContext;

namespace {

class SplineFollowerTest : public ::testing::Test {
 protected:
  GameTestContext ctx;
  SplinePath* path = nullptr;
  SplineFollower* runner = nullptr;

  // A straight path 10 units long along +x, with triggers added out of path order.
  SplineFollowerTest() {
    path = ctx.Create("path")->AddComponent<SplinePath>();
    path->SetPoints({{0, 0, 0}, {10, 0, 0}});
    Bind(path->AddTrigger("Stop", 0.8f));
    Bind(path->AddTrigger("A", 0.2f));
    Bind(path->AddTrigger("B", 0.5f));
    runner = ctx.Create("runner")->AddComponent<SplineFollower>();
    runner->SetSpline(path);
    runner->onEndReached.Subscribe([this] { ctx.recorder().Add("End"); });
    runner->onBeginningReached.Subscribe([this] { ctx.recorder().Add("Beginning"); });
  }
  // The callback keeps its own copy of the name, so it does not depend on the trigger reference
  // staying valid while more triggers are added.
  void Bind(SplineTrigger& t) {
    std::string name = t.name;
    t.onCross.Subscribe([this, name] { ctx.recorder().Add(name); });
  }
};

}  // namespace

TEST(Spline, PassesThroughItsPointsAtAnEvenSpeed) {
  Spline s({{0, 0, 0}, {5, 5, 0}, {10, 0, 0}, {15, 5, 0}});
  float nearest = 1e9f;
  // Percent runs by distance, so the percent at which the curve meets an inner point is not known
  // beforehand. The test samples about every 0.01 units and keeps the closest sample.
  for (int i = 0; i <= 2000; ++i) nearest = std::min(nearest, Vector3::Distance(s.EvaluatePosition(i / 2000.0f), {5, 5, 0}));
  EXPECT_LT(nearest, 0.02f);
  ExpectNear(s.EvaluatePosition(0.0f), {0, 0, 0});
  ExpectNear(s.EvaluatePosition(1.0f), {15, 5, 0});
  // Equal steps of percent cover equal distances.
  const float step = s.length() / 50.0f;
  for (int i = 0; i < 50; ++i) {
    // This measures straight chords, which are a little shorter than the curve between them; the 2
    // percent margin covers that.
    EXPECT_NEAR(Vector3::Distance(s.EvaluatePosition(i / 50.0f), s.EvaluatePosition((i + 1) / 50.0f)), step, step * 0.02f);
  }

  Spline line({{0, 0, 0}, {0, 0, 4}});
  EXPECT_NEAR(line.length(), 4.0f, 1e-4f);
  ExpectNear(line.EvaluatePosition(0.25f), {0, 0, 1});
  // The tangent has unit length, although the line is 4 long.
  ExpectNear(line.EvaluateTangent(0.5f), {0, 0, 1});

  Spline loop({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}}, true);
  // On a closed spline the full percent comes back to the first point.
  ExpectNear(loop.EvaluatePosition(1.0f), {0, 0, 0});
  // The straight sides of the square add up to 16, and the curve bows beyond them.
  EXPECT_GT(loop.length(), 16.0f);
}

TEST_F(SplineFollowerTest, FiresTriggersInPathOrderOncePerPass) {
  runner->SetFollowSpeed(24.0f);
  ctx.Frame(0.25f);  // A and B in one step
  EXPECT_EQ(ctx.recorder().Joined(), "A B");
  EXPECT_NEAR(runner->progress(), 0.6f, 1e-5f);
  ExpectNear(runner->transform()->position(), {6, 0, 0});
  // One of these frames is enough to reach the end; the others push against it and must not report
  // it again.
  ctx.Frames(3, 0.25f);
  EXPECT_EQ(ctx.recorder().Joined(), "A B Stop End");  // the end is reported once
  EXPECT_EQ(runner->progress(), 1.0f);

  // Turned round it passes them again, but only triggers for both ways fire backwards.
  path->FindTrigger("B")->direction = SplineTriggerDirection::Both;
  ctx.recorder().Clear();
  runner->SetFollowSpeed(-24.0f);
  // Steps of 0.6 lead from 1 to 0.4 and then to 0, where the progress is held. A and Stop are
  // passed too, but keep their default direction and stay silent.
  ctx.Frames(2, 0.25f);
  EXPECT_EQ(ctx.recorder().Joined(), "B Beginning");
}

TEST_F(SplineFollowerTest, LoopingStartsEachLapAfreshIncludingItsStartPoint) {
  Bind(path->AddTrigger("Zero", 0.0f));
  runner->SetWrapMode(WrapMode::Loop);
  runner->SetFollowSpeed(10.0f);
  ctx.Frames(8, 0.25f);  // two laps, a quarter each step
  // Starting at 0 does not fire Zero; it belongs to entering a new lap. The eighth step lands
  // exactly on the end, so the third lap's Zero is still to come.
  EXPECT_EQ(ctx.recorder().Joined(), "A B Stop End Zero A B Stop End");
  ctx.Frame(0.25f);
  EXPECT_EQ(ctx.recorder().calls().back(), "A");
  EXPECT_EQ(std::count(ctx.recorder().calls().begin(), ctx.recorder().calls().end(), "Zero"), 2);

  // One long step over several laps still fires every pass in order.
  ctx.recorder().Clear();
  // Setting the progress jumps without firing anything, since the record below starts with A.
  runner->SetProgress(0.0f);
  runner->SetFollowSpeed(84.0f);
  // The run ends at 0.1 of the third lap, past its Zero but short of A at 0.2.
  ctx.Frame(0.25f);  // 2.1 laps
  EXPECT_EQ(ctx.recorder().Joined(), "A B Stop End Zero A B Stop End Zero");
}

TEST_F(SplineFollowerTest, PingPongComesBackFiringBackwardTriggers) {
  Bind(path->AddTrigger("Back", 0.3f, SplineTriggerDirection::Backward));
  runner->SetWrapMode(WrapMode::PingPong);
  runner->SetFollowSpeed(20.0f);
  ctx.Frames(2, 0.25f);
  // The direction flips in the same frame that reaches the end, after two steps of 0.5.
  EXPECT_EQ(runner->direction(), -1);
  ctx.Frames(2, 0.25f);
  // Back lies at 0.3 and was passed on the way out as well, but it fires only on the return.
  EXPECT_EQ(ctx.recorder().Joined(), "A B Stop End Back Beginning");
  EXPECT_EQ(runner->direction(), 1);
  EXPECT_EQ(runner->progress(), 0.0f);
}

TEST_F(SplineFollowerTest, FacesAlongThePathTurnedByItsOffsetAndStopsWhenDisabled) {
  path->transform()->SetPosition({0, 0, 5});
  path->transform()->SetEulerAngles({0, -90, 0});  // the path now runs along +z from (0, 0, 5)
  runner->SetFollowSpeed(8.0f);
  ctx.Frame(0.25f);
  // Eight units per second for 0.25 s is 2 units along the turned path, from z 5 to 7.
  ExpectNear(runner->transform()->position(), {0, 0, 7});
  ExpectNear(runner->transform()->forward(), {0, 0, 1});
  runner->SetRotationOffset({0, 180, 0});
  ctx.Frame(0.25f);
  ExpectNear(runner->transform()->forward(), {0, 0, -1});
  // The rotation offset turns only the facing; the runner still advances by 0.2 a frame.
  EXPECT_NEAR(runner->progress(), 0.4f, 1e-5f);

  runner->SetEnabled(false);
  ctx.Frames(3, 0.25f);
  EXPECT_NEAR(runner->progress(), 0.4f, 1e-5f);
  runner->SetEnabled(true);
  // Enabled again but not following, the component is live and still has to leave the progress
  // alone.
  runner->SetFollow(false);
  ctx.Frame(0.25f);
  EXPECT_NEAR(runner->progress(), 0.4f, 1e-5f);
}
