/*
 * Drives a path agent in fixed steps of 1/30 s, first without a grid and then with obstacles on
 * one. A destination is only noted when it is set; the search and the movement follow in later
 * frames, unless a search is asked for directly. The fixture counts the search and arrival events,
 * so the tests can tell a single report from a repeated one.
 */
#include <gtest/gtest.h>

#include "engine/animation/PathAgent.h"
#include "engine/animation/PathGrid.h"
#include "engine/animation/PathObstacle.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::GameTestContext;

namespace {

class PathAgentTest : public ::testing::Test {
 protected:
  // Declared first because the agent's initializer below already creates an object in it.
  GameTestContext ctx;
  PathAgent* agent = ctx.Create("defender")->AddComponent<PathAgent>();
  int reached = 0;
  int searched = 0;

  PathAgentTest() {
    agent->onReached.Subscribe([this] { ++reached; });
    agent->onPathSearched.Subscribe([this] { ++searched; });
  }
  // Runs up to `seconds` in 1/30 s frames until the next reached event; the frames it took, or -1.
  int RunUntilReached(float seconds) {
    const int before = reached;
    for (int frames = 0; frames < static_cast<int>(seconds * 30.0f); ++frames) {
      if (reached > before) return frames;
      ctx.Frame(1.0f / 30.0f);
    }
    // The loop looks before each frame, so an arrival in the very last one is caught only here.
    return reached > before ? static_cast<int>(seconds * 30.0f) : -1;
  }
  PathObstacle* Wall(Vector3 center, Vector3 size) {
    auto* o = ctx.Create("wall")->AddComponent<PathObstacle>();
    o->transform()->SetPosition(center);
    // The box is centred on the object itself, so the transform alone decides where the wall
    // stands.
    o->SetBounds({Vector3::zero(), size});
    return o;
  }
};

}  // namespace

TEST_F(PathAgentTest, WalksStraightToItsDestinationAndReportsItOnce) {
  agent->SetMaxSpeed(4.0f);
  // With zero acceleration the agent has its full speed from the first frame, as the velocity
  // check below shows.
  agent->SetAcceleration(0.0f);
  agent->SetDestination({8, 5, 0});  // walks at its own height
  EXPECT_TRUE(agent->pathPending());
  ctx.Frame(1.0f / 30.0f);
  EXPECT_FALSE(agent->pathPending());
  EXPECT_EQ(searched, 1);
  EXPECT_NEAR(agent->remainingDistance(), 8.0f - 4.0f / 30.0f, 1e-3f);
  EXPECT_NEAR(agent->velocity().x, 4.0f, 1e-3f);
  // It starts facing +z and has to turn 90 degrees to +x; one frame at that rate allows 360 / 30 =
  // 12.
  EXPECT_NEAR(Vector3::Angle(agent->transform()->forward(), Vector3::forward()), 12.0f, 0.01f);  // 360 deg/s
  int frames = RunUntilReached(5.0f);
  // Eight units at speed 4 take 60 frames, and one has already run.
  EXPECT_NEAR(frames, 59, 1);  // 2 s at full speed
  EXPECT_NEAR(agent->transform()->forward().x, 1.0f, 1e-3f);
  ctx.Frames(30, 1.0f / 30.0f);
  EXPECT_EQ(reached, 1);
  EXPECT_TRUE(agent->reachedDestination());
  EXPECT_NEAR(agent->transform()->position().x, 8.0f, 1e-4f);
  EXPECT_EQ(agent->transform()->position().y, 0.0f);

  // A new destination is a new errand.
  agent->SetDestination({8, 0, 3});
  // The flag falls as soon as the destination is set, before any frame runs.
  EXPECT_FALSE(agent->reachedDestination());
  EXPECT_GE(RunUntilReached(5.0f), 0);
  EXPECT_EQ(reached, 2);
}

TEST_F(PathAgentTest, BrakesToRestAtTheStoppingDistance) {
  agent->SetMaxSpeed(5.0f);
  // Braking from speed 5 at this rate takes 25 / 20 = 1.25 units, so it has to begin well before
  // the agent stands 1 unit from the goal.
  agent->SetAcceleration(10.0f);
  agent->SetStoppingDistance(1.0f);
  agent->SetDestination({0, 0, 10});
  ASSERT_GE(RunUntilReached(10.0f), 0);
  EXPECT_NEAR(agent->transform()->position().z, 9.0f, 1e-3f);
  EXPECT_EQ(agent->velocity(), Vector3::zero());
}

TEST_F(PathAgentTest, StandsWhileItCannotMoveOrIsStoppedAndSearchesOnlyWhenAllowed) {
  agent->SetCanSearch(false);
  agent->SetDestination({5, 0, 0});
  ctx.Frames(10, 1.0f / 30.0f);
  EXPECT_TRUE(agent->pathPending());
  EXPECT_EQ(searched, 0);
  // An explicit request searches at once, without a frame and even though automatic searching is
  // off.
  agent->SearchPath();
  EXPECT_EQ(searched, 1);
  agent->SetCanMove(false);
  ctx.Frames(10, 1.0f / 30.0f);
  EXPECT_EQ(agent->transform()->position(), Vector3::zero());
  agent->SetCanMove(true);
  // Being stopped and being unable to move are separate switches; either one holds the agent while
  // it has a path.
  agent->SetIsStopped(true);
  ctx.Frames(10, 1.0f / 30.0f);
  EXPECT_EQ(agent->transform()->position(), Vector3::zero());
  agent->SetIsStopped(false);
  ctx.Frame(1.0f / 30.0f);
  EXPECT_GT(agent->transform()->position().x, 0.0f);
}

TEST_F(PathAgentTest, FindsItsWayAroundAnObstacleOnTheGrid) {
  auto* grid = ctx.Create("graph")->AddComponent<PathGrid>();
  grid->SetSize({20, 20});
  grid->SetCellSize(0.5f);
  // Widens the wall by the radius on each side, from x ±0.5 and z ±4 to x ±1 and z ±4.5.
  grid->SetAgentRadius(0.5f);
  EXPECT_EQ(PathGrid::active(), grid);
  Wall({0, 0.5f, 0}, {1, 1, 8});  // from z -4 to 4 across the straight way
  agent->transform()->SetPosition({-5, 0, 0});
  agent->SetMaxSpeed(6.0f);
  agent->SetDestination({5, 0, 0});
  ctx.Frame(1.0f / 30.0f);
  ASSERT_GE(agent->corners().size(), 3u);  // it goes round an end of the wall
  for (Vector3 c : agent->corners()) EXPECT_TRUE(grid->IsWalkable(c));
  EXPECT_TRUE(agent->pathComplete());

  // Along the way it never enters the widened wall.
  bool entered = false;
  // Gives up after 300 frames, which is 10 s, so an agent that gets stuck fails the checks below
  // instead of hanging the test.
  for (int i = 0; i < 300 && !reached; ++i) {
    ctx.Frame(1.0f / 30.0f);
    Vector3 p = agent->transform()->position();
    // The limits lie 0.1 inside the widened wall, so walking right along its edge does not count
    // as entering.
    if (std::fabs(p.x) < 0.9f && std::fabs(p.z) < 4.4f) entered = true;
  }
  EXPECT_FALSE(entered);
  EXPECT_EQ(reached, 1);
  EXPECT_NEAR(agent->transform()->position().x, 5.0f, 1e-3f);
  EXPECT_NEAR(agent->transform()->position().z, 0.0f, 1e-3f);
}

TEST_F(PathAgentTest, AnUnreachableDestinationLeadsToTheNearestWalkablePoint) {
  auto* grid = ctx.Create("graph")->AddComponent<PathGrid>();
  grid->SetSize({10, 10});
  grid->SetAgentRadius(0.0f);
  // The box spans x from 2 to 4, and the destination at 2.6 is closest to its near face, so the
  // path should end on that side.
  Wall({3, 0.5f, 0}, {2, 1, 2});  // the destination is inside it
  agent->SetDestination({2.6f, 0, 0});
  ctx.Frame(1.0f / 30.0f);
  // A path that ends somewhere other than its destination is still walked, but it is not complete.
  EXPECT_FALSE(agent->pathComplete());
  Vector3 end = agent->corners().back();
  EXPECT_TRUE(grid->IsWalkable(end));
  EXPECT_NEAR(end.x, 1.75f, 1e-3f);  // the last free cell before the box
  // Obstacles that go away free the way.
  Object::Destroy(Object::FindObjectOfType<PathObstacle>()->gameObject());
  ctx.Frame(1.0f / 30.0f);
  // The grid has to notice the change by itself, since nothing here asks it to rebuild.
  EXPECT_TRUE(grid->IsWalkable({2.6f, 0, 0}));
  grid->SetEnabled(false);
  EXPECT_EQ(PathGrid::active(), nullptr);
}
