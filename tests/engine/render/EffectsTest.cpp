/*
 * Drives particle systems, trails, lines and quality settings through the test context and checks
 * what they hold afterwards, without drawing anything. Time passes only through the context's
 * frames, so emission, particle lifetimes and trail ages can be worked out in advance. Components
 * are set up after they have been added, which matters for particle systems because they start
 * playing on creation. The later tests emit from the surfaces of other renderers and check where
 * the particles start and which way they fly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::GameTestContext;

TEST(ParticleSystem, EmitsByRateAndBurstsOnTheEngineClock) {
  GameTestContext ctx;
  auto* ps = ctx.Create("fx")->AddComponent<ParticleSystem>();
  // Longer than the whole test, so the count below depends on emission alone and no particle dies
  // meanwhile.
  ps->main().startLifetime = 10.0f;
  ps->emission().rateOverTime = 20.0f;
  ps->emission().bursts.push_back({0.5f, 7});
  EXPECT_TRUE(ps->isPlaying());  // play on awake
  ctx.Seconds(1.0f, 0.02f);
  // One second at rate 20 plus the burst of 7 at half a second. The tolerance of one allows for
  // rounding of the last frame or emission.
  EXPECT_NEAR(ps->particleCount(), 20 + 7, 1);
  // Scaled time stopped: nothing is emitted and nothing moves.
  ctx.SetTimeScale(0.0f);
  Vector3 before = ps->particles()[0].position;
  ctx.Frames(30);
  EXPECT_NEAR(ps->particleCount(), 27, 1);
  EXPECT_EQ(ps->particles()[0].position, before);
  ctx.SetTimeScale(1.0f);

  // By default Stop ends emission only. The system reports that it is not playing although its
  // particles are still there.
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FALSE(ps->isEmitting());
  int count = ps->particleCount();
  ctx.Frames(10);
  EXPECT_EQ(ps->particleCount(), count);  // no new ones, the old ones live on
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());
}

TEST(ParticleSystem, AOneShotStopsPlayingWhenItsLastParticleDies) {
  GameTestContext ctx;
  GameObject* go = ctx.Create("fx");
  auto* ps = go->AddComponent<ParticleSystem>();
  auto* child = ctx.Create("spark", go->transform())->AddComponent<ParticleSystem>();
  for (ParticleSystem* p : {ps, child}) {
    // Too late for this run, since the system started when it was added; it has to be stopped and
    // cleared before the real test.
    p->main().playOnAwake = false;
    p->main().loop = false;
    p->main().duration = 1.0f;
    p->main().startLifetime = 0.5f;
    p->main().startColor = Color::red();
    p->emission().rateOverTime = 0.0f;
    p->emission().bursts = {{0.0f, 5}};
  }
  EXPECT_TRUE(ps->isPlaying());  // both played on awake, before they were set up
  // The first argument includes child systems. Play below reaches the child as well, without being
  // told to.
  ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(child->isPlaying());
  ps->Play();
  EXPECT_TRUE(child->isPlaying());
  ctx.Frame(0.1f);
  EXPECT_EQ(ps->particleCount(), 5);
  EXPECT_EQ(ps->CurrentColor(ps->particles()[0]), Color::red());
  // 0.7 s into the run, the burst from time 0 has outlived its 0.5 s lifetime, but the duration of
  // 1 s is not over.
  ctx.Seconds(0.6f, 0.1f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isPlaying());  // still in its run
  // Now at 1.2 s, past the duration with no particle left, so both systems stop without a call to
  // Stop.
  ctx.Seconds(0.5f, 0.1f);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FALSE(child->isPlaying());
  EXPECT_TRUE(ps->isStopped());
  ps->main().maxParticles = 3;
  // Emit works on a stopped system too, but the limit still holds: 3 of the 10 are created.
  ps->Emit(10);
  EXPECT_EQ(ps->particleCount(), 3);
}

TEST(TrailRenderer, RecordsTheMovingObjectAndForgetsOldPoints) {
  GameTestContext ctx;
  GameObject* go = ctx.Create("ball");
  auto* trail = go->AddComponent<TrailRenderer>();
  trail->SetTime(0.5f);
  trail->SetMinVertexDistance(0.1f);
  for (int i = 0; i < 10; ++i) {
    // One unit per 0.1 s frame, far above the minimum distance, so each frame adds a point.
    go->transform()->SetPosition({static_cast<float>(i), 0, 0});
    ctx.Frame(0.1f);
  }
  // Points older than half a second are gone; the newest is where the object is.
  EXPECT_GE(trail->positionCount(), 5);
  // Either count is accepted because a point exactly half a second old may fall on either side of
  // the limit through float rounding.
  EXPECT_LE(trail->positionCount(), 6);
  EXPECT_EQ(trail->GetPosition(trail->positionCount() - 1), Vector3(9, 0, 0));
  trail->SetEmitting(false);
  // Points keep ageing while emission is off, and one second is twice their lifetime.
  ctx.Seconds(1.0f, 0.1f);
  EXPECT_EQ(trail->positionCount(), 0);
  trail->SetEmitting(true);
  ctx.Frames(3);
  // Three frames but a single point: the object has not moved the minimum distance, so the later
  // frames add none.
  EXPECT_EQ(trail->positionCount(), 1);
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);

  auto* line = ctx.Create("line")->AddComponent<LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(1, {0, 2, 0});
  // Two positions mean indices 0 and 1. Index 2 is logged and ignored, so the bounds stay 2 units
  // high, from the unset first point at the origin to (0, 2, 0), and do not reach 3.
  line->SetPosition(2, {0, 3, 0});
  EXPECT_TRUE(ctx.log().Has("index 2 out of range", true));
  EXPECT_EQ(line->bounds().size(), Vector3(0, 2, 0));
}

TEST(QualitySettings, LevelsClampAndAntiAliasingTakesAllowedCounts) {
  GameTestContext ctx;
  int raised = 0;
  auto token = QualitySettings::changed().Subscribe([&] { ++raised; });
  QualitySettings::SetNames({"Low", "Medium", "High"});
  QualitySettings::SetQualityLevel(0, false);
  EXPECT_FALSE(QualitySettings::lastChangeWasExpensive());
  // The level is already the lowest and stays at 0, yet the flag for an expensive change is still
  // taken over.
  QualitySettings::DecreaseLevel(true);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  EXPECT_TRUE(QualitySettings::lastChangeWasExpensive());
  QualitySettings::SetQualityLevel(9);
  // Three names allow levels 0 to 2, so 9 ends up at 2.
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
  EXPECT_EQ(QualitySettings::names()[QualitySettings::GetQualityLevel()], "High");
  EXPECT_EQ(QualitySettings::antiAliasing(), 4);
  QualitySettings::SetAntiAliasing(2);
  EXPECT_EQ(QualitySettings::antiAliasing(), 2);
  QualitySettings::SetAntiAliasing(3);
  // A count of 3 is not allowed and becomes 4; further down, 0 becomes 1.
  EXPECT_EQ(QualitySettings::antiAliasing(), 4);
  QualitySettings::SetAntiAliasing(4);  // unchanged: not raised
  QualitySettings::SetAntiAliasing(0);
  EXPECT_EQ(QualitySettings::antiAliasing(), 1);
  EXPECT_EQ(raised, 6);
  QualitySettings::SetNames({"Only"});
  // Level 2 no longer exists with a single name, so the current level is pulled back into range.
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
}

namespace {
// Builds a system that emits nothing by itself: with a rate of zero, particles come only from
// explicit Emit calls, so the tests know how many there are and when they were made.
ParticleSystem* SurfaceEmitter(GameTestContext& ctx, ParticleSystemShapeType type, float speed) {
  auto* ps = ctx.Create("selection")->AddComponent<ParticleSystem>();
  ps->transform()->SetPosition({-3, 0, 0});  // away from the surface it emits from
  ps->main().playOnAwake = false;
  ps->main().startSpeed = speed;
  ps->main().startLifetime = 10.0f;
  ps->emission().rateOverTime = 0.0f;
  ps->shape().shapeType = type;
  return ps;
}
}  // namespace

TEST(ParticleSystem, EmitsOverTheSurfaceOfAMeshRenderer) {
  GameTestContext ctx;
  GameObject* cube = Primitives::CreateObject(PrimitiveType::Cube);
  cube->transform()->SetPosition({5, 0, 0});
  cube->transform()->SetLocalScale({2, 2, 2});
  // In local space, positions and velocities are stored relative to the emitter, which stands away
  // from the cube. Both spaces must give the same result in the world.
  for (auto space : {ParticleSystemSimulationSpace::Local, ParticleSystemSimulationSpace::World}) {
    SCOPED_TRACE(static_cast<int>(space));
    ParticleSystem* ps = SurfaceEmitter(ctx, ParticleSystemShapeType::MeshRenderer, 1.0f);
    ps->main().simulationSpace = space;
    ps->shape().meshRenderer = cube->GetComponent<MeshRenderer>();
    ps->Emit(300);
    int perFace[6] = {};
    for (const Particle& p : ps->particles()) {
      // Position relative to the cube's centre. Scaled by 2, the cube reaches 1 unit each way, so
      // the largest component must be 1.
      Vector3 local = ps->WorldPosition(p) - Vector3(5, 0, 0);
      float far = std::max({std::fabs(local.x), std::fabs(local.y), std::fabs(local.z)});
      ASSERT_NEAR(far, 1.0f, 1e-4f);  // on the surface of the 2-unit cube
      int axis = std::fabs(local.x) > 0.9999f ? 0 : std::fabs(local.y) > 0.9999f ? 1 : 2;
      // Two slots per axis, negative side first: a particle on the +y face has axis 1 and goes to
      // slot 1 * 2 + 1 = 3.
      ++perFace[axis * 2 + (local[axis] > 0 ? 1 : 0)];
      // Flying straight out of the face it started on.
      Vector3 velocity = space == ParticleSystemSimulationSpace::World ? p.velocity
                                                                       : ps->transform()->TransformDirection(p.velocity);
      EXPECT_NEAR(velocity[axis], local[axis] > 0 ? 1.0f : -1.0f, 1e-4f);
    }
    // An even spread gives 300 / 6 = 50 per face; half of that leaves room for chance.
    for (int n : perFace) EXPECT_GT(n, 25);  // evenly over the six faces
  }
}

TEST(ParticleSystem, EmitsFromASkinnedMeshAsItIsDeformedAndFollowsCopies) {
  GameTestContext ctx;
  auto mesh = std::make_shared<Mesh>("cloth");
  // A unit square in the z = 0 plane, made of two triangles.
  mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  // At full weight all four corners move 3 units along z, so the z of a particle tells which state
  // it was emitted from.
  ASSERT_TRUE(mesh->AddBlendShapeFrame("Lift", 100, std::vector<Vector3>(4, Vector3(0, 0, 3))));
  GameObject* root = ctx.Create("prop");
  auto* skin = ctx.Create("cloth", root->transform())->AddComponent<SkinnedMeshRenderer>();
  skin->SetSharedMesh(mesh);
  ParticleSystem* ps = SurfaceEmitter(ctx, ParticleSystemShapeType::SkinnedMeshRenderer, 0.0f);
  // The emitter and the cloth must share the root, so that copying the root copies both.
  ps->transform()->SetParent(root->transform());
  ps->shape().skinnedMeshRenderer = skin;
  ps->Emit(20);
  // Changed between two batches of 20. The start speed is 0, so the first batch stays at z = 0
  // while the second starts at z = 3; the loop relies on particles being stored in order of
  // emission.
  skin->SetBlendShapeWeight(0, 100);
  ps->Emit(20);
  for (int i = 0; i < 40; ++i) {
    Vector3 w = ps->WorldPosition(ps->particles()[static_cast<std::size_t>(i)]);
    EXPECT_NEAR(w.z, i < 20 ? 0.0f : 3.0f, 1e-4f);
    EXPECT_TRUE(w.x >= -1e-4f && w.x <= 1.0001f && w.y >= -1e-4f && w.y <= 1.0001f);
  }

  // A copy of the prop emits from its own cloth; without a renderer it emits at its origin.
  GameObject* copy = Object::Instantiate(root);
  copy->transform()->SetPosition({0, 10, 0});
  auto* copiedPs = copy->GetComponentInChildren<ParticleSystem>();
  // The reference must point at the renderer inside the copy, not at the one in the original prop.
  EXPECT_EQ(copiedPs->shape().skinnedMeshRenderer.get(), copy->GetComponentInChildren<SkinnedMeshRenderer>());
  // Empties the copy first, so that particle 0 below is sure to come from the Emit that follows.
  copiedPs->Clear();
  copiedPs->Emit(5);
  // The copy stands at y = 10 and its cloth spans y from 10 to 11; a particle from the original
  // cloth would lie between 0 and 1.
  EXPECT_GT(copiedPs->WorldPosition(copiedPs->particles()[0]).y, 9.99f);
  copiedPs->shape().skinnedMeshRenderer = nullptr;
  copiedPs->Emit(1);
  EXPECT_EQ(copiedPs->WorldPosition(copiedPs->particles().back()), copiedPs->transform()->position());
}
