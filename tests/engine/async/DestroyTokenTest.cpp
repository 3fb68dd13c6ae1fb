#include <gtest/gtest.h>

#include <string>

#include "engine/async/DestroyToken.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/Run.h"
#include "engine/async/TaskScheduler.h"
#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/support/GameTestContext.h"
#include "tests/support/TaskRunner.h"

using namespace engine;
using duz::test::GameTestContext;
using duz::test::Recorder;
using duz::test::Stamp;

namespace {

// Holds the game's time scale while it waits, and must put it back however the wait ends.
struct SlowMotion : Behaviour {
  Recorder* rec = nullptr;
  int restored = 0;
  Task<> Hold(CancellationToken token) {
    try {
      co_await Delay(10.0f, token);
      rec->Add("held");
    } catch (const OperationCanceledException&) {
      ++restored;  // touches the owner: its memory must still be there
      rec->Add(Stamp("restored "));
      throw;
    }
  }
};

// Destroys its victim in the late update of a chosen frame, after the frame's task resumes.
struct LateKiller : Behaviour {
  Ref<GameObject> victim;
  std::int64_t atFrame = 0;
  void LateUpdate() override {
    if (victim && Time::frameCount() == atFrame) Object::Destroy(victim.get());
  }
};

}  // namespace

TEST(DestroyToken, AnOwnedTaskRunsItsCleanUpWhereverTheDestroyHappens) {
  GameTestContext ctx;
  Recorder& rec = ctx.recorder();
  auto make = [&](const char* name) {
    auto* s = ctx.Create(name)->AddComponent<SlowMotion>();
    s->rec = &rec;
    engine::Run(s, s->Hold(DestroyToken(s)));
    return s;
  };
  SlowMotion* between = make("between frames");
  SlowMotion* late = make("in a late update");
  auto* killer = ctx.Create("killer")->AddComponent<LateKiller>();
  killer->victim = late->gameObject();
  killer->atFrame = 3;
  // Without the token the same task ends silently with its owner.
  auto* silent = ctx.Create("silent")->AddComponent<SlowMotion>();
  silent->rec = &rec;
  engine::Run(silent, silent->Hold({}));
  ctx.Frames(2);

  Object::Destroy(between->gameObject());
  Object::Destroy(silent->gameObject());
  EXPECT_TRUE(DestroyToken(between).IsCancellationRequested());  // at once, as a Ref reads empty
  ctx.Frame();  // frame 3: the first resumes at the task resume point, the second at the end of the frame
  EXPECT_EQ(rec.Joined(), "restored 3 restored 3");
  EXPECT_EQ(TaskScheduler::Get().taskCount(), 0u);
  EXPECT_TRUE(ctx.log().Messages(LogLevel::Error).empty());
}

TEST(DestroyToken, AnUnloadedSceneRunsTheCleanUpBeforeItsObjectsAreFreed) {
  GameTestContext ctx;
  SlowMotion* s = nullptr;
  SceneManager::Register("Tests/Async/DestroyTokenScene", [&] {
    s = GameObject::Create("slow")->AddComponent<SlowMotion>();
    s->rec = &ctx.recorder();
  });
  Scene scene = ctx.LoadScene("DestroyTokenScene", LoadSceneMode::Additive);
  engine::Run(s, s->Hold(DestroyToken(s->gameObject())));
  ctx.Frame();
  SceneManager::UnloadSceneAsync(scene);
  ctx.Frame();
  EXPECT_EQ(ctx.recorder().Joined(), "restored 2");
}

TEST(DestroyToken, IsOneTokenPerObjectAndCanceledForTheDead) {
  GameTestContext ctx;
  GameObject* go = ctx.Create();
  CancellationToken a = DestroyToken(go);
  EXPECT_EQ(a, DestroyToken(go));
  EXPECT_FALSE(a.IsCancellationRequested());
  int told = 0;
  auto registration = a.Register([&] { ++told; });
  // A component's token is not its object's, but destroying the object destroys both.
  auto* c = go->AddComponent<SlowMotion>();
  CancellationToken b = DestroyToken(c);
  EXPECT_FALSE(a == b);
  Object::Destroy(go);
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(b.IsCancellationRequested());
  EXPECT_TRUE(DestroyToken(go).IsCancellationRequested());
  EXPECT_TRUE(DestroyToken(nullptr).IsCancellationRequested());
}
