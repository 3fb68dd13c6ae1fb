/*
 * Steps an Animator through state machines, mostly in frames of an eighth of a second, and checks
 * states, normalised times, events and logged warnings. The fixture builds one controller and
 * attaches it to a new object on request; a test then sets parameters on the animator, and the
 * next frame tests the transitions against them. A state entered by a transition without a
 * duration stands at time 0 when that frame ends and advances from the next one, which the frame
 * counts depend on.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/BoneMap.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::GameTestContext;
using Mode = AnimatorConditionMode;

namespace {

// Frames of an exact binary length, so normalised times add up without rounding.
constexpr float kStep = 0.125f;

// Writes each event as name@percent:int and reports it as handled, except "Unknown", which it
// turns down to provoke the missing-receiver warning. The recorder belongs to the caller and must
// be given before a recordable event arrives.
class EventLog : public Behaviour, public IAnimationEventReceiver {
 public:
  explicit EventLog(duz::test::Recorder* r = nullptr) : recorder(r) {}
  bool OnAnimationEvent(const std::string& functionName, const AnimationEventArgs& args) override {
    if (functionName == "Unknown") return false;
    // The time is cut to whole percent but not wrapped, so 1.25, a quarter into the second loop,
    // is written as 125.
    recorder->Add(functionName + "@" + std::to_string(static_cast<int>(args.stateInfo.normalizedTime * 100)) + ":" +
                  std::to_string(args.intParameter));
    return true;
  }
  duz::test::Recorder* recorder;
};

class AnimatorTest : public ::testing::Test {
 protected:
  GameTestContext ctx;
  AnimatorController controller{"Carrier"};

  AnimatorTest() {
    controller.AddBool("Run").AddTrigger("Throw").AddTrigger("Fail").AddFloat("RunSpeed", 1.0f).AddInt("state", -1);
    auto& base = controller.AddLayer("Base Layer");
    // References to Idle and Throw are used after later states have been added, so AddState must
    // not move existing ones.
    auto& idle = base.AddState("Idle", 1.0f, true).SetTag("SharedIdle");
    base.AddState("Run", 0.5f, true).SetSpeed(1.0f, "RunSpeed");
    auto& throwing = base.AddState("Throw", 1.0f, false);
    base.AddState("Fail", 2.0f, false);
    idle.AddTransition("Run").When(Mode::If, "Run");
    idle.AddTransition("Throw").When(Mode::If, "Throw");
    // The one transition here with a blend: 0.25 s is two frames of kStep.
    base.FindState("Run")->AddTransition("Idle").When(Mode::IfNot, "Run").Duration(0.25f);
    throwing.AddTransition("Idle").ExitTime(1.0f);
    base.AddAnyStateTransition("Fail").When(Mode::If, "Fail");
  }

  // Null stands for the fixture's controller. Setting a controller enters its default state at
  // once, so a test can look at it before the first frame.
  Animator* Make(AnimatorController* c = nullptr) {
    Animator* a = ctx.Create("carrier")->AddComponent<Animator>();
    a->SetRuntimeAnimatorController(c ? c : &controller);
    return a;
  }
  static bool In(const Animator* a, const char* state, int layer = 0) {
    return a->GetCurrentAnimatorStateInfo(layer).IsName(state);
  }
};

}  // namespace

TEST_F(AnimatorTest, StartsInTheDefaultStateAndFollowsBoolsAndTriggers) {
  Animator* a = Make();
  EXPECT_TRUE(In(a, "Idle"));
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Idle"));
  a->SetBool("Run", true);
  ctx.Frame(kStep);
  EXPECT_TRUE(In(a, "Run"));
  EXPECT_FALSE(a->IsInTransition(0));

  // The way back blends over 0.25 s: the state being left is current until it ends.
  a->SetBool("Run", false);
  // The frame that takes the transition adds nothing to the blend, so progress reads 0 here, 0.125
  // / 0.25 = 0.5 after the next frame, and the blend is over after the third.
  ctx.Frame(kStep);
  EXPECT_TRUE(a->IsInTransition(0));
  EXPECT_TRUE(In(a, "Run"));
  EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_FLOAT_EQ(a->GetTransitionProgress(0), 0.0f);
  ctx.Frame(kStep);
  EXPECT_FLOAT_EQ(a->GetTransitionProgress(0), 0.5f);
  ctx.Frame(kStep);
  EXPECT_FALSE(a->IsInTransition(0));
  EXPECT_TRUE(In(a, "Idle"));
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);  // ran on during the blend

  // A trigger is used up by the transition that takes it; set where nothing tests it, it waits.
  a->SetTrigger("Throw");
  ctx.Frame(kStep);
  EXPECT_TRUE(In(a, "Throw"));
  EXPECT_FALSE(a->GetBool("Throw"));
  a->SetTrigger("Throw");
  ctx.Frame(kStep);
  EXPECT_TRUE(a->GetBool("Throw"));
  a->ResetTrigger("Throw");
  EXPECT_FALSE(a->GetBool("Throw"));
}

TEST_F(AnimatorTest, ExitTimeLeavesAStateOnceItHasPlayedToItsEnd) {
  Animator* a = Make();
  a->Play("Throw");
  // Seven steps reach 0.875 of the one-second state; the eighth reaches the exit time of 1 and
  // leaves without any condition.
  for (int i = 0; i < 7; ++i) ctx.Frame(kStep);
  EXPECT_TRUE(In(a, "Throw"));
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.875f);
  ctx.Frame(kStep);
  EXPECT_TRUE(In(a, "Idle"));

  // Without a way out a state that does not loop runs on past 1 and holds.
  controller.layers[0].FindState("Throw")->transitions.clear();
  Animator* b = Make();
  b->Play("Throw");
  ctx.Seconds(1.5f, kStep);
  AnimatorStateInfo info = b->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Throw"));
  EXPECT_FLOAT_EQ(info.normalizedTime, 1.5f);
  EXPECT_FLOAT_EQ(info.length, 1.0f);
}

TEST_F(AnimatorTest, ExitTimeBelowOneOnALoopIsMetOncePerLoop) {
  AnimatorController c("loop");
  c.AddBool("Go");
  auto& l = c.AddLayer("Base");
  // State B does not exist yet, so the target has to be looked up by name later.
  l.AddState("A", 1.0f, true).AddTransition("B").ExitTime(0.5f).When(Mode::If, "Go");
  l.AddState("B");
  Animator* a = Make(&c);
  // The exit time recurs at 0.5, 1.5 and so on, and the condition has to hold at that moment.
  // Setting Go at 0.75 therefore takes effect only at 1.5.
  ctx.Frames(6, kStep);  // 0.75: the exit time went by with Go unset
  a->SetBool("Go", true);
  ctx.Frames(5, kStep);  // 1.375: not yet met again
  EXPECT_TRUE(In(a, "A"));
  ctx.Frame(kStep);      // 1.5
  EXPECT_TRUE(In(a, "B"));
}

TEST_F(AnimatorTest, ConditionsCompareTheirParameters) {
  // Both values are written in each case, though the condition reads only the parameter it names.
  // The rows on the threshold show that Greater and Less are strict, and the last row that a
  // condition on an undeclared parameter does not hold.
  struct Case {
    Mode mode;
    const char* parameter;
    float threshold;
    float floatValue;
    int intValue;
    bool taken;
  };
  const Case cases[] = {
      {Mode::Greater, "f", 0.5f, 0.6f, 0, true},  {Mode::Greater, "f", 0.5f, 0.5f, 0, false},
      {Mode::Less, "f", 0.5f, 0.4f, 0, true},     {Mode::Less, "f", 0.5f, 0.5f, 0, false},
      {Mode::Equals, "i", 2.0f, 0.0f, 2, true},   {Mode::Equals, "i", 2.0f, 0.0f, 1, false},
      {Mode::NotEqual, "i", 2.0f, 0.0f, 1, true}, {Mode::NotEqual, "i", 2.0f, 0.0f, 2, false},
      {Mode::Greater, "i", 1.0f, 0.0f, 2, true},  {Mode::Less, "i", 1.0f, 0.0f, 1, false},
      {Mode::If, "missing", 0.0f, 1.0f, 1, false},
  };
  for (const auto& k : cases) {
    AnimatorController c("conditions");
    c.AddFloat("f").AddInt("i");
    auto& l = c.AddLayer("Base");
    l.AddState("From").AddTransition("To").When(k.mode, k.parameter, k.threshold);
    l.AddState("To");
    Animator* a = Make(&c);
    a->SetFloat("f", k.floatValue);
    a->SetInteger("i", k.intValue);
    ctx.Frame(kStep);
    EXPECT_EQ(In(a, "To"), k.taken) << k.parameter << " " << static_cast<int>(k.mode) << " " << k.threshold;
  }
}

TEST_F(AnimatorTest, AnyStateTransitionsWinFromEveryStateButDoNotRestartTheirOwn) {
  Animator* a = Make();
  a->SetBool("Run", true);
  ctx.Frame(kStep);
  a->SetTrigger("Fail");
  ctx.Frame(kStep);
  EXPECT_TRUE(In(a, "Fail"));
  ctx.Frames(4, kStep);
  a->SetTrigger("Fail");
  ctx.Frame(kStep);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3125f);  // five steps into 2 s, not restarted
  EXPECT_TRUE(a->GetBool("Fail"));

  // Index 0 is the transition the fixture added for Fail. With the flag on, the trigger restarts
  // the state; merely playing on from 0.5 would read 0.5 + 0.125 / 2 = 0.5625.
  controller.layers[0].anyStateTransitions[0].canTransitionToSelf = true;
  Animator* b = Make();
  b->Play("Fail", 0, 0.5f);
  b->SetTrigger("Fail");
  ctx.Frame(kStep);
  EXPECT_FLOAT_EQ(b->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, TagsSpeedAndTheSpeedParameter) {
  Animator* a = Make();
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsTag("SharedIdle"));
  EXPECT_FALSE(a->GetCurrentAnimatorStateInfo(0).IsTag("Idle"));
  a->Play("Run");
  // Keeps Run from starting its way back to Idle, which it takes while the bool is unset.
  a->SetBool("Run", true);
  a->SetFloat("RunSpeed", 2.0f);
  a->SetSpeed(0.5f);
  ctx.Frame(kStep);  // 0.125 s x 0.5 x 2 over 0.5 s
  AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
  EXPECT_FALSE(info.IsTag("SharedIdle"));
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
  EXPECT_FLOAT_EQ(info.speedMultiplier, 2.0f);

  ctx.SetTimeScale(0.0f);
  ctx.Frames(3, kStep);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
}

TEST_F(AnimatorTest, EventsFireOncePerLoopInTimeOrder) {
  AnimatorController c("events");
  auto& l = c.AddLayer("Base");
  auto& loop = l.AddState("Loop", 0.5f, true);
  loop.AddEvent(0.5f, "Half").AddEvent(0.0f, "Start").AddEvent(0.75f, "Unknown");
  AnimationEvent step;
  step.time = 0.25f;
  step.functionName = "Step";
  step.intParameter = 7;
  loop.AddEvent(step);
  auto& once = l.AddState("Once", 0.5f, false);
  once.AddEvent(1.0f, "End");

  GameObject* go = ctx.Create("dancer");
  Animator* a = go->AddComponent<Animator>();
  go->AddComponent<EventLog>(&ctx.recorder());
  a->SetRuntimeAnimatorController(&c);
  // Each frame covers 0.125 / 0.5 = 0.25 of the state, so eight reach exactly 2.0. Landing there
  // already fires the Start of the third loop. The event at 0.75 is refused in both loops but
  // reported once.
  ctx.Frames(8, kStep);  // one second: two loops
  EXPECT_EQ(ctx.recorder().Joined(),
            "Start@0:0 Step@25:7 Half@50:0 Start@100:0 Step@125:7 Half@150:0 Start@200:0");
  EXPECT_EQ(ctx.log().Count("animation event 'Unknown' of state 'Loop' has no receiver", true), 1);

  ctx.recorder().Clear();
  a->Play("Once");
  // Twelve frames take the state to 3.0, but without looping it passes its end only once.
  ctx.Frames(12, kStep);
  EXPECT_EQ(ctx.recorder().Joined(), "End@100:0");
}

TEST_F(AnimatorTest, TheTimeParameterDrivesAState) {
  AnimatorController c("dance");
  c.AddFloat("DanceMotion");
  auto& l = c.AddLayer("Base");
  l.AddState("Dance", 1.0f, true).SetTimeParameter("DanceMotion").AddEvent(0.5f, "Beat");
  GameObject* go = ctx.Create("dancer");
  Animator* a = go->AddComponent<Animator>();
  go->AddComponent<EventLog>(&ctx.recorder());
  a->SetRuntimeAnimatorController(&c);
  a->SetFloat("DanceMotion", 0.4f);
  // Elapsed time is ignored here: three frames of play would have reached 0.375, not 0.4.
  ctx.Frames(3, kStep);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f);
  // Moving from 0.4 to 0.6 crosses the event at 0.5, which is reported with its own time and not
  // with 0.6.
  a->SetFloat("DanceMotion", 0.6f);
  ctx.Frame(kStep);
  EXPECT_EQ(ctx.recorder().Joined(), "Beat@50:0");
}

TEST_F(AnimatorTest, LayersRunSideBySideWithTheirWeights) {
  auto& upper = controller.AddLayer("Upper", 0.0f);
  upper.AddState("Wave", 1.0f, true);
  upper.AddState("Hold", 1.0f, true);
  // Without this the layer would start in Wave, the first state added.
  upper.defaultState = "Hold";
  Animator* a = Make();
  EXPECT_EQ(a->layerCount(), 2);
  EXPECT_EQ(a->GetLayerIndex("Upper"), 1);
  EXPECT_FLOAT_EQ(a->GetLayerWeight(0), 1.0f);
  EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 0.0f);
  a->SetLayerWeight(1, 0.6f);
  EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 0.6f);

  EXPECT_TRUE(In(a, "Hold", 1));
  a->Play("Wave");  // found on the upper layer only
  a->SetBool("Run", true);
  ctx.Frames(2, kStep);
  EXPECT_TRUE(In(a, "Run", 0));
  EXPECT_TRUE(In(a, "Wave", 1));
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.25f);

  EXPECT_FLOAT_EQ(a->GetLayerWeight(5), 0.0f);
  EXPECT_FALSE(a->IsInTransition(5));
  EXPECT_TRUE(ctx.log().Has("no layer 5", true));
}

TEST_F(AnimatorTest, CrossFadeBlendsAndPlayJumps) {
  Animator* a = Make();
  // The fade begins with the call and not in the next frame, so two steps finish its 0.25 s and
  // bring Fail to 0.25 / 2 = 0.125.
  a->CrossFadeInFixedTime("Fail", 0.25f);
  EXPECT_TRUE(a->IsInTransition(0));
  ctx.Frames(2, kStep);
  EXPECT_TRUE(In(a, "Fail"));
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.125f);

  // The duration is a share of the state being left, so 0.5 means one second, or eight frames.
  // Idle enters at the offset 0.5 and plays through that second, ending at 1.5.
  a->CrossFade("Idle", 0.5f, 0, 0.5f);  // half of Fail's 2 s
  ctx.Frames(7, kStep);
  EXPECT_TRUE(a->IsInTransition(0));
  ctx.Frame(kStep);
  EXPECT_TRUE(In(a, "Idle"));
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f);

  a->Play("Run", 0, 0.5f);
  EXPECT_TRUE(In(a, "Run"));
  a->Play("Run");  // already playing: keeps its time
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  a->Play("Nowhere");
  EXPECT_TRUE(In(a, "Run"));
  EXPECT_TRUE(ctx.log().Has("could not be found", true));
}

TEST_F(AnimatorTest, AnEmptyStateNameActsOnTheLayersCurrentState) {
  auto& upper = controller.AddLayer("Upper");
  upper.AddState("Hold", 1.0f, true);
  Animator* a = Make();
  a->Play("Run", 0, 0.25f);
  a->Play("", 0, 0.75f);  // the current state, at another time
  EXPECT_TRUE(In(a, "Run"));
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
  a->Play(0, -1, 0.0f);  // hash 0, the first layer
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  // Run's bool is unset, so this frame begins the blend back to Idle. Run stays current meanwhile,
  // so an empty name still refers to it, and the cross-fade below replaces the blend.
  ctx.Frame(kStep);
  a->Play("", 1, 0.5f);
  EXPECT_TRUE(In(a, "Hold", 1));
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.5f);

  // A cross-fade into the current state blends it into a fresh start of itself.
  a->CrossFadeInFixedTime("", 0.25f, 0);
  EXPECT_TRUE(a->IsInTransition(0));
  EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("Run"));
  ctx.Frames(2, kStep);
  EXPECT_FALSE(a->IsInTransition(0));
  EXPECT_TRUE(In(a, "Run"));
  a->CrossFade("", 0.5f, 0, 0.5f);
  EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("Run"));
  EXPECT_FALSE(ctx.log().Has("could not be found", true));
}

TEST_F(AnimatorTest, ParametersByHashAndUnknownNamesWarnOnce) {
  Animator* a = Make();
  const int runSpeed = Animator::StringToHash("RunSpeed");
  EXPECT_EQ(runSpeed, Animator::StringToHash("RunSpeed"));
  EXPECT_NE(runSpeed, Animator::StringToHash("runSpeed"));
  EXPECT_FLOAT_EQ(a->GetFloat(runSpeed), 1.0f);
  a->SetFloat(runSpeed, 3.0f);
  EXPECT_FLOAT_EQ(a->GetFloat("RunSpeed"), 3.0f);
  EXPECT_EQ(a->GetInteger("state"), -1);
  EXPECT_TRUE(a->HasParameter("Throw"));
  EXPECT_FALSE(a->HasParameter("Jump"));

  a->SetBool("Jump", true);
  a->SetBool("Jump", true);
  // The write is dropped because the types differ: the bool keeps its value and the log names the
  // mismatch.
  a->SetFloat("Run", 1.0f);  // a bool
  EXPECT_FALSE(a->GetBool("Run"));
  EXPECT_EQ(ctx.log().Count("parameter 'Jump' does not exist", true), 1);
  EXPECT_EQ(ctx.log().Count("parameter 'Run' is of another type", true), 1);
}

TEST_F(AnimatorTest, SwappingTheControllerStartsTheNewOneAfresh) {
  Animator* a = Make();
  a->SetBool("Run", true);
  ctx.Frame(kStep);
  AnimatorController other("Kicker");
  other.AddTrigger("Kick");
  auto& l = other.AddLayer("Base");
  l.AddState("Stand");
  l.AddState("Kick").AddEvent(0.0f, "KickStartEvent");
  // Index 0 is Stand, the first state added and, with no default named, the one the animator
  // starts in.
  l.states[0].AddTransition("Kick").When(Mode::If, "Kick");
  a->SetRuntimeAnimatorController(&other);
  EXPECT_EQ(a->runtimeAnimatorController(), &other);
  EXPECT_TRUE(In(a, "Stand"));
  EXPECT_FALSE(a->HasParameter("Run"));
  a->SetTrigger("Kick");
  ctx.Frame(kStep);
  EXPECT_TRUE(In(a, "Kick"));

  a->SetRuntimeAnimatorController(&controller);
  EXPECT_TRUE(In(a, "Idle"));
  // The value set before the swap is gone: parameters return to their defaults along with the
  // states.
  EXPECT_FALSE(a->GetBool("Run"));
}

TEST_F(AnimatorTest, DisabledAnimatorsStandStillAndRestartWhenEnabled) {
  Animator* a = Make();
  a->Play("Run");
  ctx.Frame(kStep);
  a->SetEnabled(false);
  ctx.Frames(3, kStep);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
  // Enabling re-enters the default state unless the flag below is set; with the flag, Run survives
  // even a deactivation of the whole object.
  a->SetEnabled(true);
  EXPECT_TRUE(In(a, "Idle"));

  a->SetKeepAnimatorStateOnDisable(true);
  a->Play("Run");
  a->gameObject()->SetActive(false);
  a->gameObject()->SetActive(true);
  EXPECT_TRUE(In(a, "Run"));
}

TEST_F(AnimatorTest, ACopiedObjectPlaysTheSameControllerFromItsStart) {
  Animator* a = Make();
  a->Play("Fail");
  // The copy keeps the controller pointer but not the current state, so it starts in Idle while
  // the original stays in Fail, which has no way out.
  GameObject* copy = Object::Instantiate(a->gameObject());
  Animator* b = copy->GetComponent<Animator>();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->runtimeAnimatorController(), &controller);
  EXPECT_TRUE(In(b, "Idle"));
  b->SetBool("Run", true);
  ctx.Frame(kStep);
  EXPECT_TRUE(In(b, "Run"));
  EXPECT_TRUE(In(a, "Fail"));
}

TEST_F(AnimatorTest, ControllersComeFromResourcesAndBonesFromTheBoneMap) {
  Resources::Register("AnimatorTest/Kicker", [] {
    auto c = std::make_shared<AnimatorController>("Kicker");
    c->AddTrigger("Kick");
    c->AddLayer("Base").AddState("Stand");
    return c;
  });
  auto* kicker = Resources::Load<AnimatorController>("AnimatorTest/Kicker");
  ASSERT_NE(kicker, nullptr);
  Animator* a = Make(kicker);
  EXPECT_TRUE(a->HasParameter("Kick"));
  EXPECT_TRUE(In(a, "Stand"));

  // The inner call runs first, giving the chain animator, Neck, Head. Without a bone map a bone is
  // found by the name of an object below the animator, and a bone with no such object gives null.
  GameObject* head = ctx.Create("Head", ctx.Create("Neck", a->transform())->transform());
  EXPECT_EQ(a->GetBoneTransform(HumanBone::Head), head->transform());
  EXPECT_EQ(a->GetBoneTransform(HumanBone::LeftHand), nullptr);
  BoneMap rig("rig");
  // Assigns the Head bone to the object called Neck, so the same query now returns the parent of
  // the object found before.
  rig.SetBoneName(HumanBone::Head, "Neck");
  a->SetBoneMap(&rig);
  EXPECT_EQ(a->GetBoneTransform(HumanBone::Head), head->transform()->parent());
}
