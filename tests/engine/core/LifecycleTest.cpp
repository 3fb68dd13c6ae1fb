/*
 * Pins the order in which components are woken, enabled, started, updated, disabled and destroyed.
 * Components write the calls they get into the context's recorder, tests add their own marks
 * beginning with a bar, and the joined text is compared with one expected line, so both a missing
 * call and a misplaced one fail. A common path is to create objects, run a frame, clear the
 * recorder, do one thing, run another frame and compare. Clearing matters, because the setup calls
 * would otherwise stand in front of the expected text.
 */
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
  // While this is null, calls are dropped. A component added to a live object wakes inside
  // AddComponent, before the recorder is set, so its Awake and OnEnable are absent from expected
  // texts; one built in a prefab or scene builder wakes later and shows them.
  Recorder* rec = nullptr;
  std::string label = "c";
  // Read back through ExecutionOrder, and set after AddComponent returns, so sorting by it must
  // happen later than the adding.
  int order = 0;
  // Each callback runs after its call has been written, so whatever it triggers comes next in the
  // text.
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
  // Both flags are applied in the prefab builder, before the copy wakes, so a case starts in that
  // state rather than switching to it.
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
  // What stands before the step mark happened inside the step itself; what follows it was left to
  // the next frame. SetEnabled(false) gives its OnDisable before the mark, Destroy gives OnDisable
  // and OnDestroy after it.
  if (c.step) c.step(go, comp);
  ctx.recorder().Add("|step");
  ctx.Frame();
  EXPECT_EQ(ctx.recorder().Joined(), c.expected);
}

// Two rules show across the rows: a component that never woke gets no OnDestroy, and one that was
// never enabled gets OnDestroy without OnDisable. Activating after frame 1 wakes and enables at
// once, but Start waits for the next frame.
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

// Awake has already begun, so OnDestroy still follows; OnDisable doesn't, as the component was
// never enabled. The two frames give a wrong Start or Update the chance to show.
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

// The objects are created in the order 10, -99, -24100, 0 and must run from the lowest order up.
// Awake and OnEnable come as a pair per component, not as two passes, while Start and Update are
// separate passes over the whole set.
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
  // Start of the child comes at the beginning of the second frame, ahead of the spawner's own
  // Update, although the child was made during the first.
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
  // Taken after Destroy and before the frame, when the dead objects still count. The frame then
  // frees two, parent and child; the component adds nothing to the count.
  std::size_t before = ctx.engine().liveObjectCount();
  ctx.Frame();
  EXPECT_EQ(ctx.recorder().Joined(), "c.OnDisable c.OnDestroy");
  EXPECT_EQ(ctx.engine().liveObjectCount(), before - 2);
}

TEST(Lifecycle, DelayedDestroyWaitsScaledTime) {
  GameTestContext ctx;
  Ref<GameObject> go = ctx.Create();
  Object::Destroy(go.get(), 0.5f);
  // 0.4 s falls short of the 0.5 s delay, and a further 0.2 s passes it at 0.6 s.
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
  // Quitting also tears the objects down, so OnDisable and OnDestroy follow Quit with no further
  // frame.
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
    // A position unlike the requested one: if a copy were placed only after waking, the probe
    // would read 9, 9, 9.
    root.transform()->SetPosition({9, 9, 9});
    // Created with no offset under the root, so its world position should equal the root's; it
    // also shows that children see the new pose when they wake.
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

// Both passes go from parent to child, but the second begins once the whole tree is disabled, so
// an OnDestroy can't meet a relative that is still enabled.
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
    // The hook stays registered, so made keeps the second frame from creating another component.
    ctx.engine().AddHook(Phase::FixedPhysics, [&] {
      if (made) return;
      made = true;
      AddRecording(GameObject::Create("late"), ctx.recorder(), "late")->recordFixed = true;
    });
  };
  // Each 0.02 s frame holds one fixed step. In the first, late arrives after the fixed updates, so
  // it starts and updates but gets its first FixedUpdate in the second.
  ctx.Frame(0.02f);
  ctx.Frame(0.02f);
  EXPECT_EQ(ctx.recorder().Joined(),
            "early.Start early.FixedUpdate late.Start early.Update late.Update "
            "early.FixedUpdate late.FixedUpdate early.Update late.Update");
}

namespace {
// Behaviours that override some per-frame calls, or none, write what reaches them.
struct OnlyLate : Behaviour {
  Recorder* rec = nullptr;
  void LateUpdate() override { rec->Add("late.LateUpdate"); }
  void OnApplicationPause(bool) override { rec->Add("late.Pause"); }
};
struct Idle : Behaviour {
  Recorder* rec = nullptr;
  void OnApplicationPause(bool) override { rec->Add("idle.Pause"); }
};
struct DerivedFromLate : OnlyLate {
  void FixedUpdate() override { rec->Add("derived.FixedUpdate"); }
};
}  // namespace

TEST(Lifecycle, EachPerFrameCallReachesTheTypesThatOverrideIt) {
  GameTestContext ctx;
  GameObject* go = ctx.Create();
  go->AddComponent<OnlyLate>()->rec = &ctx.recorder();
  go->AddComponent<Idle>()->rec = &ctx.recorder();
  go->AddComponent<DerivedFromLate>()->rec = &ctx.recorder();
  // Pause isn't one of the per-frame calls, so a type that overrides nothing else has an empty
  // mask. The derived type's mask joins its own FixedUpdate with the LateUpdate it inherits.
  EXPECT_EQ(Behaviour::FrameCallsOf<Idle>(), 0);
  EXPECT_EQ(Behaviour::FrameCallsOf<DerivedFromLate>(), Behaviour::kFixedUpdate | Behaviour::kLateUpdate);
  ctx.Frame(0.02f);
  GameObject* copy = Object::Instantiate(go);
  // Asking for the base type also finds the derived component. These types use rec without a null
  // check, so the copy needs its recorder before its first frame.
  for (auto* c : copy->GetComponents<OnlyLate>()) c->rec = &ctx.recorder();
  copy->GetComponent<Idle>()->rec = &ctx.recorder();
  ctx.Frame(0.02f);  // the copy starts in this frame
  ctx.recorder().Clear();
  ctx.Frame(0.02f);
  Application::SimulatePause(true);
  // Two objects with two late-updating components each give four LateUpdate entries. The pause
  // goes object by object in component order, hence late, idle, late twice.
  EXPECT_EQ(ctx.recorder().Joined(),
            "derived.FixedUpdate derived.FixedUpdate late.LateUpdate late.LateUpdate late.LateUpdate late.LateUpdate "
            "late.Pause idle.Pause late.Pause late.Pause idle.Pause late.Pause");
}

TEST(Lifecycle, EnablingAndDisablingDuringAnUpdatePass) {
  GameTestContext ctx;
  auto* first = AddRecording(ctx.Create("a"), ctx.recorder(), "a");
  auto* second = AddRecording(ctx.Create("b"), ctx.recorder(), "b");
  auto* third = AddRecording(ctx.Create("c"), ctx.recorder(), "c");
  ctx.Frame();
  // a switches b off and on again (b keeps its turn) and c off; b switches a off and on (a's
  // turn has passed) and c back on (c keeps its turn too).
  first->onUpdate = [&](Recording&) {
    second->SetEnabled(false);
    second->SetEnabled(true);
    third->SetEnabled(false);
  };
  second->onUpdate = [&](Recording&) {
    first->SetEnabled(false);
    first->SetEnabled(true);
    third->SetEnabled(true);
  };
  ctx.recorder().Clear();
  ctx.Frame();
  EXPECT_EQ(ctx.recorder().Joined(),
            "a.Update b.OnDisable b.OnEnable c.OnDisable b.Update a.OnDisable a.OnEnable c.OnEnable c.Update");
  // One switched off for good is skipped at once; one enabled for the first time waits for the next pass.
  auto* fourth = AddRecording(ctx.Create("d"), ctx.recorder(), "d");
  ctx.Frame();
  fourth->SetEnabled(false);
  first->onUpdate = [&](Recording&) {
    third->SetEnabled(false);
    // d was already off when this pass began, so it gets no turn in it, unlike b and c above,
    // which were switched off and on within one pass.
    fourth->SetEnabled(true);
  };
  // Otherwise b would switch c back on and c would keep its turn.
  second->onUpdate = nullptr;
  ctx.recorder().Clear();
  ctx.Frame();
  EXPECT_EQ(ctx.recorder().Joined(), "a.Update c.OnDisable d.OnEnable b.Update");
  third->SetEnabled(true);
  first->onUpdate = nullptr;
  second->onUpdate = nullptr;
  ctx.recorder().Clear();
  ctx.Frame();
  EXPECT_EQ(ctx.recorder().Joined(), "a.Update b.Update c.Update d.Update");
}
