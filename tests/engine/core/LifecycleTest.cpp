#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::GameTestContext;
using duz::test::Recorder;

namespace {

// Writes every lifecycle call as "<label>.<call>".
class Recording : public Behaviour {
 public:
  Recorder* rec = nullptr;
  std::string label = "c";
  int order = 0;
  std::function<void(Recording&)> onAwake;
  std::function<void(Recording&)> onStart;
  std::function<void(Recording&)> onUpdate;
  bool recordFixed = false;

  int ExecutionOrder() const override { return order; }

 protected:
  void Awake() override {
    Add("Awake");
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override { Add("OnEnable"); }
  void Start() override {
    Add("Start");
    if (onStart) onStart(*this);
  }
  void Update() override {
    Add("Update");
    if (onUpdate) onUpdate(*this);
  }
  void FixedUpdate() override {
    if (recordFixed) Add("FixedUpdate");
  }
  void OnDisable() override { Add("OnDisable"); }
  void OnDestroy() override { Add("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Add(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Add("Quit"); }

 private:
  void Add(const char* what) {
    if (rec) rec->Add(label + "." + what);
  }
};

Recording* AddRecording(GameObject* go, Recorder& rec, std::string label = "c", int order = 0) {
  auto* r = go->AddComponent<Recording>();
  r->rec = &rec;
  r->label = std::move(label);
  r->order = order;
  return r;
}

}  // namespace

// Each case builds an object inside a template copy (so fields are set before awake), then applies a step.
struct LifecycleCase {
  const char* name;
  bool objectActive;
  bool componentEnabled;
  std::function<void(GameObject*, Recording*)> step;  // runs after the first frame
  const char* expected;
};

class LifecycleTable : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleTable, CallsInOrder) {
  const LifecycleCase& c = GetParam();
  GameTestContext ctx;
  Recording* comp = nullptr;
  Prefab prefab("Thing", [&](GameObject& root) {
    comp = AddRecording(&root, ctx.recorder());
    comp->SetEnabled(c.componentEnabled);
    root.SetActive(c.objectActive);
  });
  GameObject* go = Object::Instantiate(prefab);
  ctx.recorder().Add("|created");
  ctx.Frame();
  ctx.recorder().Add("|frame1");
  if (c.step) c.step(go, comp);
  ctx.recorder().Add("|step");
  ctx.Frame();
  EXPECT_EQ(ctx.recorder().Joined(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, LifecycleTable,
    ::testing::Values(
        LifecycleCase{"ActiveEnabled", true, true, nullptr,
                      "c.Awake c.OnEnable |created c.Start c.Update |frame1 |step c.Update"},
        LifecycleCase{"ActiveDisabled", true, false, nullptr, "c.Awake |created |frame1 |step"},
        LifecycleCase{"InactiveObject", false, true, nullptr, "|created |frame1 |step"},
        LifecycleCase{"ActivateLater", false, true, [](GameObject* g, Recording*) { g->SetActive(true); },
                      "|created |frame1 c.Awake c.OnEnable |step c.Start c.Update"},
        LifecycleCase{"EnableLater", true, false, [](GameObject*, Recording* r) { r->SetEnabled(true); },
                      "c.Awake |created |frame1 c.OnEnable |step c.Start c.Update"},
        LifecycleCase{"Disable", true, true, [](GameObject*, Recording* r) { r->SetEnabled(false); },
                      "c.Awake c.OnEnable |created c.Start c.Update |frame1 c.OnDisable |step"},
        LifecycleCase{"DeactivateObject", true, true, [](GameObject* g, Recording*) { g->SetActive(false); },
                      "c.Awake c.OnEnable |created c.Start c.Update |frame1 c.OnDisable |step"},
        LifecycleCase{"DestroyObject", true, true, [](GameObject* g, Recording*) { Object::Destroy(g); },
                      "c.Awake c.OnEnable |created c.Start c.Update |frame1 |step c.OnDisable c.OnDestroy"},
        LifecycleCase{"DestroyInactiveNeverAwoken", false, true, [](GameObject* g, Recording*) { Object::Destroy(g); },
                      "|created |frame1 |step"},
        LifecycleCase{"DestroyDisabledComponent", true, false,
                      [](GameObject*, Recording* r) { Object::Destroy(r); }, "c.Awake |created |frame1 |step c.OnDestroy"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Lifecycle, DestroyInsideAwakeSkipsEnableAndStart) {
  GameTestContext ctx;
  Prefab prefab("Self", [&](GameObject& root) {
    auto* c = AddRecording(&root, ctx.recorder());
    c->onAwake = [](Recording& self) { Object::Destroy(&self); };
  });
  Object::Instantiate(prefab);
  ctx.Frames(2);
  EXPECT_EQ(ctx.recorder().Joined(), "c.Awake c.OnDestroy");
}

TEST(Lifecycle, AwakeAndEnableOfALoadRunSortedBeforeAnyStart) {
  GameTestContext ctx;
  SceneManager::Register("Tests/Sorted", [&] {
    AddRecording(ctx.Create("a"), ctx.recorder(), "late", 10);
    AddRecording(ctx.Create("b"), ctx.recorder(), "early", -99);
    AddRecording(ctx.Create("c"), ctx.recorder(), "tracker", -24100);
    AddRecording(ctx.Create("d"), ctx.recorder(), "plain", 0);
  });
  ctx.LoadScene("Sorted");
  ctx.recorder().Add("|loaded");
  ctx.Frame();
  EXPECT_EQ(ctx.recorder().Joined(),
            "tracker.Awake tracker.OnEnable early.Awake early.OnEnable plain.Awake plain.OnEnable late.Awake "
            "late.OnEnable |loaded tracker.Start early.Start plain.Start late.Start tracker.Update early.Update "
            "plain.Update late.Update");
}

TEST(Lifecycle, StartNeverRunsInsideTheCallThatCreatedIt) {
  GameTestContext ctx;
  GameObject* spawner = ctx.Create("spawner");
  auto* s = AddRecording(spawner, ctx.recorder(), "spawner");
  bool spawned = false;
  s->onUpdate = [&](Recording&) {
    if (spawned) return;
    spawned = true;
    AddRecording(GameObject::Create("child"), ctx.recorder(), "child");
    ctx.recorder().Add("|created");
  };
  ctx.Frames(2);
  EXPECT_EQ(ctx.recorder().Joined(),
            "spawner.Start spawner.Update |created child.Start spawner.Update child.Update");
}

TEST(Lifecycle, DestroyMarksDeadAtOnceAndFreesAtEndOfFrame) {
  GameTestContext ctx;
  GameObject* parent = ctx.Create("parent");
  GameObject* child = ctx.Create("child", parent->transform());
  auto* comp = AddRecording(child, ctx.recorder());
  Ref<GameObject> parentRef = parent;
  Ref<Recording> compRef = comp;
  ctx.Frame();
  ctx.recorder().Clear();

  Object::Destroy(parent);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(compRef);  // children and their components go with the object
  EXPECT_EQ(ctx.recorder().Joined(), "");
  Object::Destroy(parent);  // twice is harmless
  std::size_t before = ctx.engine().liveObjectCount();
  ctx.Frame();
  EXPECT_EQ(ctx.recorder().Joined(), "c.OnDisable c.OnDestroy");
  EXPECT_EQ(ctx.engine().liveObjectCount(), before - 2);
}

TEST(Lifecycle, DelayedDestroyWaitsScaledTime) {
  GameTestContext ctx;
  Ref<GameObject> go = ctx.Create();
  Object::Destroy(go.get(), 0.5f);
  ctx.Seconds(0.4f);
  EXPECT_TRUE(go);
  ctx.Seconds(0.2f);
  EXPECT_FALSE(go);
}

TEST(Lifecycle, PauseResumeAndQuitReachComponents) {
  GameTestContext ctx;
  AddRecording(ctx.Create(), ctx.recorder());
  ctx.Frame();
  ctx.recorder().Clear();
  Application::SimulatePause(true);
  Application::SimulatePause(false);
  ctx.engine().Quit();
  EXPECT_EQ(ctx.recorder().Joined(), "c.Pause c.Resume c.Quit c.OnDisable c.OnDestroy");
  EXPECT_FALSE(ctx.engine().isPlaying());
}

TEST(Lifecycle, ExceptionInUpdateIsLoggedAndOthersGoOn) {
  GameTestContext ctx;
  auto* bad = AddRecording(ctx.Create(), ctx.recorder(), "bad");
  bad->onUpdate = [](Recording&) { throw std::runtime_error("boom"); };
  AddRecording(ctx.Create(), ctx.recorder(), "good");
  ctx.Frame();
  EXPECT_NE(ctx.recorder().Joined().find("good.Update"), std::string::npos);
  EXPECT_TRUE(ctx.log().Has("Update: boom", true));
}

namespace {
// Notes where its object stands when it wakes and is enabled.
struct PoseProbe : Behaviour {
  Vector3 atAwake, atEnable;
  Quaternion turnAtAwake;
  void Awake() override {
    atAwake = transform()->position();
    turnAtAwake = transform()->rotation();
  }
  void OnEnable() override { atEnable = transform()->position(); }
};
}  // namespace

TEST(Lifecycle, ACopyAtAPoseStandsThereBeforeItsAwakeAndEnable) {
  GameTestContext ctx;
  Prefab built("Probe", [](GameObject& root) {
    root.transform()->SetPosition({9, 9, 9});
    GameObject::Create("inner", root.transform())->AddComponent<PoseProbe>();
  });
  GameObject* live = Object::Instantiate(built);
  const Vector3 at(1, 2, 3);
  const Quaternion turn = Quaternion::Euler(0, 90, 0);
  struct Case {
    const char* name;
    std::function<GameObject*()> copy;
  };
  const Case cases[] = {
      {"template", [&] { return Object::Instantiate(built, at, turn); }},
      {"template of a live object", [&] { return Object::Instantiate(Prefab::FromObject(live), at, turn); }},
      {"live object", [&] { return Object::Instantiate(live, at, turn); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* copy = c.copy();
    ASSERT_NE(copy, nullptr);
    auto* probe = copy->GetComponentInChildren<PoseProbe>();
    EXPECT_EQ(copy->transform()->position(), at);
    EXPECT_EQ(probe->atAwake, at);
    EXPECT_EQ(probe->atEnable, at);
    EXPECT_TRUE(probe->turnAtAwake == turn);
  }
}

TEST(Lifecycle, DestroyingATreeDisablesAllOfItBeforeAnyDestroy) {
  GameTestContext ctx;
  GameObject* parent = ctx.Create("parent");
  AddRecording(parent, ctx.recorder(), "parent");
  GameObject* child = ctx.Create("child", parent->transform());
  AddRecording(child, ctx.recorder(), "child");
  AddRecording(ctx.Create("grandchild", child->transform()), ctx.recorder(), "grandchild");
  ctx.Frame();
  ctx.recorder().Clear();
  Object::Destroy(parent);
  ctx.Frame();
  EXPECT_EQ(ctx.recorder().Joined(),
            "parent.OnDisable child.OnDisable grandchild.OnDisable parent.OnDestroy child.OnDestroy "
            "grandchild.OnDestroy");
}

TEST(Lifecycle, PendingStartsRunAtTheFramesBeginningAndAgainBeforeTheUpdates) {
  GameTestContext ctx;
  auto* early = AddRecording(ctx.Create("early"), ctx.recorder(), "early");
  early->recordFixed = true;
  // One made by a fixed update starts before the updates, with no fixed update of its own that step.
  bool made = false;
  early->onStart = [&](Recording&) {
    ctx.engine().AddHook(Phase::FixedPhysics, [&] {
      if (made) return;
      made = true;
      AddRecording(GameObject::Create("late"), ctx.recorder(), "late")->recordFixed = true;
    });
  };
  ctx.Frame(0.02f);
  ctx.Frame(0.02f);
  EXPECT_EQ(ctx.recorder().Joined(),
            "early.Start early.FixedUpdate late.Start early.Update late.Update "
            "early.FixedUpdate late.FixedUpdate early.Update late.Update");
}
