/*
 * Pins when scene loads and unloads take effect and what they do to objects. Scenes are registered
 * as builder functions under a path and loaded by the path's last part, and small components write
 * their calls to the recorder so that their order against the scene events can be compared. An
 * asynchronous load needs two frames, one to get ready and one to activate; a plain load happens
 * at once outside a frame and at the frame's end inside one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::GameTestContext;

namespace {
struct Marker : Behaviour {
  duz::test::Recorder* rec = nullptr;
  std::string label;
  void Awake() override {
    if (rec) rec->Add(label + ".Awake");
  }
  void Start() override {
    if (rec) rec->Add(label + ".Start");
  }
  void OnDestroy() override {
    if (rec) rec->Add(label + ".OnDestroy");
  }
};

// Writes its updates and its end, and runs `onUpdate` in its update.
struct Stepper : Behaviour {
  duz::test::Recorder* rec = nullptr;
  std::string label;
  std::function<void()> onUpdate;
  void Update() override {
    rec->Add(label + ".Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { rec->Add(label + ".LateUpdate"); }
  void OnDestroy() override { rec->Add(label + ".OnDestroy"); }
};

Stepper* AddStepper(const std::string& label, duz::test::Recorder& rec) {
  auto* s = GameObject::Create(label)->AddComponent<Stepper>();
  s->rec = &rec;
  s->label = label;
  return s;
}

// Its object, on going, leaves a new object behind that counts its own updates.
struct Litterer : Behaviour {
  // Points at a counter in the test, which has to outlive the orphans that add to it.
  int* orphanUpdates = nullptr;
  struct Orphan : Behaviour {
    int* updates = nullptr;
    void Update() override { ++*updates; }
  };
  // Creating an object from OnDestroy puts it into the world while its scene is being taken down,
  // the moment the unload has to cover.
  void OnDestroy() override { GameObject::Create("orphan")->AddComponent<Orphan>()->updates = orphanUpdates; }
};

void RegisterScene(const std::string& path, duz::test::Recorder& rec) {
  // The path is copied because the builder runs later, when the scene is loaded; the recorder is
  // held by reference and must still exist then.
  SceneManager::Register(path, [path, &rec] {
    auto* m = GameObject::Create(SceneManager::NameOfPath(path) + "Root")->AddComponent<Marker>();
    m->rec = &rec;
    m->label = SceneManager::NameOfPath(path);
  });
}
}  // namespace

TEST(Scenes, AdditiveLoadActivatesAFrameLaterAndNotifiesAfterAwake) {
  GameTestContext ctx;
  auto& rec = ctx.recorder();
  RegisterScene("Tests/Scenes/Menu", rec);
  SceneManager::sceneLoaded().Subscribe([&](Scene s, LoadSceneMode) { rec.Add("loaded:" + s.name()); });
  auto op = SceneManager::LoadSceneAsync("Menu", LoadSceneMode::Additive);
  op->completed.Subscribe([&](AsyncOperation&) { rec.Add("completed"); });
  EXPECT_FALSE(op->isDone());
  ctx.Frame();
  // 0.9 means ready but not active: the objects haven't woken, so nothing is recorded yet.
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_EQ(rec.Joined(), "");
  ctx.Frame();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(rec.Joined(), "Menu.Awake loaded:Menu completed");
  ctx.Frame();
  EXPECT_EQ(rec.Joined(), "Menu.Awake loaded:Menu completed Menu.Start");
  EXPECT_EQ(SceneManager::sceneCount(), 2);  // the start-up scene and Menu
  EXPECT_TRUE(SceneManager::GetSceneByName("Menu").IsValid());
  EXPECT_EQ(SceneManager::GetSceneByName("Menu").path(), "Tests/Scenes/Menu");
}

TEST(Scenes, UnloadDestroysItsObjectsThenNotifiesWithTheNameStillReadable) {
  GameTestContext ctx;
  auto& rec = ctx.recorder();
  RegisterScene("Tests/Scenes/Level", rec);
  Scene level = SceneManager::LoadScene("Level", LoadSceneMode::Additive);
  ctx.Frame();
  rec.Clear();
  SceneManager::sceneUnloaded().Subscribe([&](Scene s) { rec.Add("unloaded:" + s.name()); });
  auto op = SceneManager::UnloadSceneAsync(level);
  ctx.Frame();
  EXPECT_TRUE(op->isDone());
  EXPECT_FALSE(level.IsValid());
  // The scene's objects end first, then subscribers are told; the handle they get still gives the
  // name, though it is invalid once the unload is over.
  EXPECT_EQ(rec.Joined(), "Level.OnDestroy unloaded:Level");
  EXPECT_EQ(GameObject::Find("LevelRoot"), nullptr);
}

TEST(Scenes, SingleLoadReplacesLoadedScenesButKeepsDontDestroyObjects) {
  GameTestContext ctx;
  auto& rec = ctx.recorder();
  RegisterScene("Tests/Scenes/First", rec);
  RegisterScene("Tests/Scenes/Second", rec);
  ctx.LoadScene("First");
  GameObject* kept = ctx.Create("Kept");
  Object::DontDestroyOnLoad(kept);
  EXPECT_EQ(kept->scene().name(), "DontDestroyOnLoad");
  SceneManager::LoadSceneAsync("Second");
  ctx.Frames(2);
  // The DontDestroyOnLoad scene isn't counted, so Second alone makes one.
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
  EXPECT_EQ(GameObject::Find("FirstRoot"), nullptr);
  EXPECT_EQ(GameObject::Find("Kept"), kept);
}

TEST(Scenes, AMovedObjectGoesWithItsNewScene) {
  GameTestContext ctx;
  RegisterScene("Tests/Scenes/First", ctx.recorder());
  RegisterScene("Tests/Scenes/Second", ctx.recorder());
  ctx.LoadScene("First");
  GameObject* moved = ctx.Create("Moved");
  ctx.Create("Child", moved->transform());
  Object::DontDestroyOnLoad(moved);
  // A child is refused; it changes scene along with its root, as the lines below show.
  EXPECT_FALSE(SceneManager::MoveGameObjectToScene(moved->transform()->GetChild(0)->gameObject(),
                                                   SceneManager::GetActiveScene()));
  ASSERT_TRUE(SceneManager::MoveGameObjectToScene(moved, SceneManager::GetActiveScene()));
  EXPECT_EQ(moved->transform()->GetChild(0)->gameObject()->scene().name(), "First");
  // FirstRoot, made by the scene's builder, and Moved; the child isn't a root.
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 2);
  ctx.LoadScene("Second");
  EXPECT_EQ(GameObject::Find("Moved"), nullptr);
}

TEST(Scenes, UnknownSceneFailsCleanlyWithALogLine) {
  GameTestContext ctx;
  auto op = SceneManager::LoadSceneAsync("Nowhere", LoadSceneMode::Additive);
  // A load that can't begin is done and failed straight away, so code waiting on isDone doesn't
  // wait for ever.
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->failed());
  EXPECT_TRUE(ctx.log().Has("Scene 'Nowhere' couldn't be loaded", true));
  ctx.Frames(2);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST(Scenes, ObjectsCreatedWhileBuildingGoIntoTheNewScene) {
  GameTestContext ctx;
  SceneManager::Register("Tests/Scenes/Built", [] { GameObject::Create("Inside"); });
  Scene s = ctx.LoadScene("Built", LoadSceneMode::Additive);
  GameObject* inside = GameObject::Find("Inside");
  ASSERT_NE(inside, nullptr);
  EXPECT_EQ(inside->scene(), s);
  EXPECT_EQ(s.rootCount(), 1);
}

TEST(Scenes, ALoadAskedForInsideAFrameHappensAtTheFramesEnd) {
  GameTestContext ctx;
  auto& rec = ctx.recorder();
  RegisterScene("Tests/Scenes/Next", rec);
  // Filled in by the builder when the scene loads, and used before the load of Next destroys the
  // objects.
  Stepper *loader = nullptr, *after = nullptr;
  SceneManager::Register("Tests/Scenes/Here", [&] {
    loader = AddStepper("loader", rec);
    after = AddStepper("after", rec);
  });
  ctx.LoadScene("Here");
  ctx.Frame();
  rec.Clear();
  Scene next;
  loader->onUpdate = [&] {
    loader->onUpdate = nullptr;
    next = SceneManager::LoadScene("Next");
    EXPECT_FALSE(next.IsValid());  // not yet
  };
  ctx.Frame();
  // The old scene finishes its frame, LateUpdate included, before its objects are destroyed and
  // the new scene wakes.
  EXPECT_EQ(rec.Joined(),
            "loader.Update after.Update loader.LateUpdate after.LateUpdate loader.OnDestroy after.OnDestroy Next.Awake");
  // The handle returned during the frame is the same one that becomes valid at its end.
  EXPECT_TRUE(next.IsValid());
  EXPECT_EQ(SceneManager::GetActiveScene(), next);
  // Outside a frame it happens at once.
  EXPECT_TRUE(SceneManager::LoadScene("Here").IsValid());
  EXPECT_NE(GameObject::Find("loader"), nullptr);
}

TEST(Scenes, AnUnloadAlsoTakesWhatIsCreatedWhileItRuns) {
  GameTestContext ctx;
  int orphanUpdates = 0;
  SceneManager::Register("Tests/Scenes/Littered", [&] {
    GameObject::Create("litterer")->AddComponent<Litterer>()->orphanUpdates = &orphanUpdates;
  });
  SceneManager::Register("Tests/Scenes/Clean", [] {});
  struct Case {
    const char* name;
    std::function<void()> leave;
  };
  const Case cases[] = {
      {"single load", [] { SceneManager::LoadScene("Clean"); }},
      {"unload of the active scene", [] {
         SceneManager::UnloadSceneAsync(SceneManager::GetActiveScene());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clean is loaded first so that a scene remains when Littered is unloaded by itself in the
    // second case.
    ctx.LoadScene("Clean");
    Scene littered = ctx.LoadScene("Littered", LoadSceneMode::Additive);
    SceneManager::SetActiveScene(littered);
    ctx.Frame();
    c.leave();
    // Three frames would let a surviving orphan start and update, so the zero count also catches
    // one that was removed late.
    ctx.Frames(3);
    EXPECT_EQ(GameObject::Find("orphan"), nullptr);
    EXPECT_EQ(orphanUpdates, 0);
  }
}
