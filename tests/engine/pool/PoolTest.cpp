/*
 * Checks how the pool hands out, takes back, keeps and destroys copies of prefabs. Piece
 * components on the copies write their lifecycle and pool callbacks to the context's recorder, and
 * the tests compare that log, the pool's counts and the copies' state. A copy goes from Spawn to
 * Despawn, waits inactive outside the level and comes back from a later Spawn as the same object.
 * The parameterised suite covers delayed despawns, which must apply only to the spawn they were
 * requested for.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/pool/IPoolable.h"
#include "engine/pool/Pool.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::GameTestContext;
using duz::test::Recorder;

namespace {

// Records its lifecycle and pool calls as "<label>.<call>".
class Piece : public Behaviour, public IPoolable {
 public:
  // Shared by all pieces and pointing into the current fixture's context, so each test has to set
  // it again or clear it. With null, pieces only count.
  static inline Recorder* sink = nullptr;
  std::string label = "p";
  int spawns = 0;
  int despawns = 0;
  // World position at the moment of OnEnable, which shows whether the pose was set before the copy
  // was enabled.
  Vector3 atEnable;
  void OnSpawn() override {
    ++spawns;
    Add("OnSpawn");
  }
  void OnDespawn() override {
    ++despawns;
    Add("OnDespawn");
  }

 protected:
  void Awake() override { Add("Awake"); }
  void OnEnable() override {
    Add("OnEnable");
    atEnable = transform()->position();
  }
  void OnDisable() override { Add("OnDisable"); }

 private:
  void Add(const char* what) {
    if (sink) sink->Add(label + "." + what);
  }
};

// The label is set after AddComponent, so a log entry such as "a.Awake" instead of "p.Awake" also
// shows that Awake waits until the prefab's builder has named the piece.
Piece* AddPiece(GameObject& go, std::string label) {
  auto* p = go.AddComponent<Piece>();
  p->label = std::move(label);
  return p;
}

class PoolTest : public ::testing::Test {
 protected:
  // The members, ctx among them, are built before this body runs, so the recorder already exists
  // when the sink is set.
  PoolTest() {
    Piece::sink = &ctx.recorder();
    SceneManager::Register("Tests/Pool/Level", [] { GameObject::Create("LevelRoot"); });
    ctx.LoadScene("Level");
  }
  // Empties the log as it reads it, so each check sees only the calls made since the one before.
  std::string Calls() {
    std::string out = ctx.recorder().Joined();
    ctx.recorder().Clear();
    return out;
  }
  GameTestContext ctx;
  // Two poolables on the root, one on a child.
  Prefab coin{"Coin", [](GameObject& root) {
                AddPiece(root, "a");
                AddPiece(root, "b");
                AddPiece(*GameObject::Create("child", root.transform()), "c");
                root.transform()->SetLocalPosition({1, 2, 3});
              }};
  Prefab gem{"Gem", [](GameObject& root) { AddPiece(root, "g"); }};
};

}  // namespace

TEST_F(PoolTest, ADespawnedCopyIsReusedWithThePoolCallsInOrder) {
  GameObject* parent = ctx.Create("parent");
  GameObject* first = Pool::Spawn(coin, parent->transform());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Calls(), "a.Awake a.OnEnable b.Awake b.OnEnable c.Awake c.OnEnable a.OnSpawn b.OnSpawn c.OnSpawn");

  // Moved off the template's pose so that the check after reuse can tell a reset from a leftover.
  first->transform()->SetLocalPosition({9, 9, 9});
  Pool::Despawn(first);
  // Every OnDespawn comes before the first OnDisable, so pieces are still enabled while they clean
  // up.
  EXPECT_EQ(Calls(), "a.OnDespawn b.OnDespawn c.OnDespawn a.OnDisable b.OnDisable c.OnDisable");
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(first->scene().name(), "DontDestroyOnLoad");
  EXPECT_FALSE(Pool::IsSpawned(first));

  ctx.LoadScene("Level");  // kept copies survive scene loads
  GameObject* second = Pool::Spawn(coin);
  EXPECT_EQ(second, first);
  // No Awake this time: the copy is the same object and wakes only once in its life.
  EXPECT_EQ(Calls(), "a.OnEnable b.OnEnable c.OnEnable a.OnSpawn b.OnSpawn c.OnSpawn");
  EXPECT_TRUE(second->activeInHierarchy());
  EXPECT_EQ(second->transform()->parent(), nullptr);
  EXPECT_EQ(second->scene(), SceneManager::GetActiveScene());
  EXPECT_EQ(second->transform()->localPosition(), Vector3(1, 2, 3)) << "the pose of a fresh copy";

  ctx.LoadScene("Level");  // handed out into the level: it goes with it
  // The copy is destroyed with the level rather than returned, so it counts neither as spawned nor
  // as kept.
  EXPECT_EQ(Pool::SpawnedCount(coin), 0);
  EXPECT_EQ(Pool::KeptCount(coin), 0);
}

TEST_F(PoolTest, SpawnWithAPoseSetsTheWorldPose) {
  GameObject* parent = ctx.Create("parent");
  parent->transform()->SetPosition({10, 0, 0});
  // The pose is in world space. With the parent at x = 10, a pose wrongly taken as local would put
  // the copy at (11, 1, 1).
  GameObject* go = Pool::Spawn(gem, Vector3(1, 1, 1), Quaternion::Euler({0, 90, 0}), parent->transform());
  EXPECT_EQ(go->transform()->parent(), parent->transform());
  EXPECT_LT(Vector3::Distance(go->transform()->position(), {1, 1, 1}), 1e-4f);
  EXPECT_LT(Quaternion::Angle(go->transform()->rotation(), Quaternion::Euler({0, 90, 0})), 0.01f);

  // A fresh copy and a reused one stand at their pose before they are enabled.
  GameObject* first = Pool::Spawn(coin, Vector3(5, 0, 0), Quaternion::identity());
  EXPECT_EQ(first->GetComponent<Piece>()->atEnable, Vector3(5, 0, 0));
  Pool::Despawn(first);
  ASSERT_EQ(Pool::Spawn(coin, Vector3(0, 7, 0), Quaternion::identity()), first);
  EXPECT_EQ(first->GetComponent<Piece>()->atEnable, Vector3(0, 7, 0));
  Pool::Despawn(first);
  // Spawning without a pose must not keep (0, 7, 0) from the previous use.
  ASSERT_EQ(Pool::Spawn(coin), first);
  EXPECT_EQ(first->transform()->localPosition(), Vector3(1, 2, 3)) << "back at the template's pose";
}

TEST_F(PoolTest, APoolThatMayNotGrowHandsOutOnlyWhatItKeeps) {
  Pool::SetCanGrow(gem, false);
  EXPECT_EQ(Pool::Spawn(gem), nullptr);
  EXPECT_TRUE(ctx.log().Has("Pool: no copy of 'Gem' is left and its pool may not grow"));

  // Preload may still add copies to a pool that is not allowed to grow; the ban concerns Spawn on
  // an empty pool.
  Pool::Preload(gem, 1);
  EXPECT_EQ(Calls(), "") << "preloaded copies wake when first spawned";
  GameObject* only = Pool::Spawn(gem);
  ASSERT_NE(only, nullptr);
  EXPECT_EQ(Calls(), "g.Awake g.OnEnable g.OnSpawn");
  // The single copy is out, so this gets null until the copy is returned.
  EXPECT_EQ(Pool::Spawn(gem), nullptr);
  Pool::Despawn(only);
  EXPECT_EQ(Pool::Spawn(gem), only);
}

TEST_F(PoolTest, MaxSizeLimitsTheKeptCopies) {
  Pool::SetMaxSize(gem, 1);
  // The limit of 1 does not stop two copies from being out at once. It applies on return: the
  // first is kept, the second finds the pool full and is destroyed.
  GameObject* a = Pool::Spawn(gem);
  GameObject* b = Pool::Spawn(gem);
  Pool::Despawn(a);
  Pool::Despawn(b);
  EXPECT_EQ(Pool::KeptCount(gem), 1);
  EXPECT_TRUE(a->alive());
  EXPECT_FALSE(b->alive());
}

// One variation of a delayed despawn. The hook runs halfway through the delay and may be null; the
// other two fields are the expected state and the number of OnDespawn calls at the end.
struct DelayCase {
  const char* name;
  std::function<void(GameTestContext& ctx, GameObject* go, const Prefab& prefab)> atHalfSecond;
  bool spawnedAtTheEnd;
  int despawns;
};

// Found by gtest through argument-dependent lookup, so that failures name the case.
void PrintTo(const DelayCase& c, std::ostream* os) { *os << c.name; }

class DelayedDespawn : public ::testing::TestWithParam<DelayCase> {};

// The despawn is due at 1.0 s. The hook runs at 0.5 s and the result is read a further second
// later, well past the due time.
TEST_P(DelayedDespawn, FiresOnlyForTheSameSpawn) {
  GameTestContext ctx;
  // This test has its own context, and the sink may still point into a fixture that is already
  // gone.
  Piece::sink = nullptr;
  Prefab gem("Gem", [](GameObject& root) { AddPiece(root, "g"); });
  GameObject* go = Pool::Spawn(gem);
  Piece* piece = go->GetComponent<Piece>();
  Pool::Despawn(go, 1.0f);
  ctx.Seconds(0.5f, 0.05f);
  EXPECT_TRUE(Pool::IsSpawned(go));
  if (GetParam().atHalfSecond) GetParam().atHalfSecond(ctx, go, gem);
  ctx.Seconds(1.0f, 0.05f);
  EXPECT_EQ(Pool::IsSpawned(go), GetParam().spawnedAtTheEnd);
  EXPECT_EQ(piece->despawns, GetParam().despawns);
}

INSTANTIATE_TEST_SUITE_P(
    Pool, DelayedDespawn,
    ::testing::Values(DelayCase{"Fires", nullptr, false, 1},
                      DelayCase{"EarlierDespawn", [](GameTestContext&, GameObject* go, const Prefab&) { Pool::Despawn(go); }, false, 1},
                      DelayCase{"SpawnedAgain",
                                [](GameTestContext&, GameObject* go, const Prefab& p) {
                                  // The copy is back out before the old timer is due at 1.0 s.
                                  // Since it is the same object, the pool must tell the two spawns
                                  // apart, not just the pointers.
                                  Pool::Despawn(go);
                                  EXPECT_EQ(Pool::Spawn(p), go);
                                },
                                true, 1},
                      DelayCase{"ShorterDelayFirstThenSpawnedAgain",
                                [](GameTestContext& ctx, GameObject* go, const Prefab& p) {
                                  // Due at 0.6 s, ahead of the first request at 1.0 s. At 0.7 s
                                  // the copy is back and is spawned anew; the first request must
                                  // then have lapsed, so the count stays at 1.
                                  Pool::Despawn(go, 0.1f);
                                  ctx.Seconds(0.2f, 0.05f);
                                  EXPECT_FALSE(Pool::IsSpawned(go));
                                  EXPECT_EQ(Pool::Spawn(p), go);
                                },
                                true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PoolTest, DespawnAllTakesBackEveryHandedOutCopy) {
  GameObject* a = Pool::Spawn(coin);
  GameObject* b = Pool::Spawn(gem);
  GameObject* c = Pool::Spawn(gem);
  // Returned by hand beforehand, so DespawnAll must not call its OnDespawn a second time. The pool
  // then keeps two gems, this one and b.
  Pool::Despawn(c);
  Pool::DespawnAll();
  EXPECT_EQ(Pool::SpawnedCount(coin) + Pool::SpawnedCount(gem), 0);
  EXPECT_EQ(Pool::KeptCount(coin), 1);
  EXPECT_EQ(Pool::KeptCount(gem), 2);
  EXPECT_EQ(a->GetComponent<Piece>()->despawns, 1);
  EXPECT_EQ(b->GetComponent<Piece>()->despawns, 1);
  EXPECT_EQ(c->GetComponent<Piece>()->despawns, 1);
}

TEST_F(PoolTest, ADestroyedCopyIsForgotten) {
  GameObject* spawned = Pool::Spawn(gem);
  GameObject* kept = Pool::Spawn(gem);
  Pool::Despawn(kept);
  // Leaves a timer pending on a copy that is destroyed next. The 1.5 s below run past its due
  // time, so the timer must cope with an object that is gone.
  Pool::Despawn(spawned, 1.0f);
  Object::Destroy(spawned);
  Object::Destroy(kept);
  ctx.Seconds(1.5f);
  EXPECT_EQ(Pool::SpawnedCount(gem), 0);
  EXPECT_EQ(Pool::KeptCount(gem), 0);
  GameObject* fresh = Pool::Spawn(gem);
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->activeInHierarchy());
  EXPECT_EQ(Pool::SpawnedCount(gem), 1);
}

TEST_F(PoolTest, ClearDestroysTheKeptCopies) {
  GameObject* kept = Pool::Spawn(gem);
  GameObject* out = Pool::Spawn(gem);
  Pool::Despawn(kept);
  Pool::SetCanGrow(coin, false);
  Pool::Clear();
  EXPECT_FALSE(kept->alive());
  EXPECT_TRUE(out->alive()) << "copies handed out belong to their scene";
  // Clear also forgets the copies that are out: they live on, but the pool no longer counts them
  // as its own.
  EXPECT_FALSE(Pool::IsSpawned(out));
  EXPECT_FALSE(Pool::CanGrow(coin)) << "settings stay";
  GameObject* again = Pool::Spawn(gem);
  EXPECT_NE(again, kept);
  Pool::Despawn(again);
  // Only the copy spawned after Clear is kept; nothing from before is counted.
  EXPECT_EQ(Pool::KeptCount(gem), 1);
}

TEST_F(PoolTest, DespawningAnObjectNotFromThePoolDestroysIt) {
  GameObject* stranger = ctx.Create("stranger");
  Pool::Despawn(stranger);
  EXPECT_FALSE(stranger->alive());
  EXPECT_TRUE(ctx.log().Has("Pool: 'stranger' was not spawned from the pool; destroying it"));
}
