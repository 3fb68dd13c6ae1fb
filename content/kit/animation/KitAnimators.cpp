/*
 * Builds a small state machine for each kind of character in code and hands it out through
 * Resources. For registers a builder under the kind's resource name on first use, and Build then
 * makes one layer with an "Idle" state and adds the kind's parameters, states and transitions.
 * Transitions are hung on states looked up by name, so a state has to be added before the links
 * that leave it. The clips come from KitClips, which shares them between the controllers.
 */
#include "content/kit/animation/KitAnimators.h"

#include "content/kit/animation/KitClips.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace content::kit {

using engine::AnimatorController;
using engine::AnimatorControllerLayer;
using engine::AnimatorState;
using Mode = engine::AnimatorConditionMode;

namespace {

constexpr float kBlend = 0.2f;

// Declares `trigger` and lets it start `state` from wherever the layer is, so it can cut short a
// running state. One state may have several triggers, as "Attack" and "dive" do for the opponent.
void Trigger(AnimatorController& c, AnimatorControllerLayer& layer, const std::string& trigger, const std::string& state) {
  c.AddTrigger(trigger);
  layer.AddAnyStateTransition(state).When(Mode::If, trigger).Duration(kBlend);
}

// Leaves `state` for "Idle" with no condition but time. `exitTime` counts plays of the clip: 1 is
// one full play, 3 is three. A state the layer lacks is passed over.
void BackToIdle(AnimatorControllerLayer& layer, const std::string& state, float exitTime = 1.0f) {
  if (AnimatorState* s = layer.FindState(state)) s->AddTransition("Idle").ExitTime(exitTime).Duration(kBlend);
}

void Locomotion(AnimatorControllerLayer& base, const std::string& run, const std::string& walk) {
  AnimatorState* idle = base.FindState("Idle");
  AnimatorState* running = base.FindState("Run");
  if (!idle || !running) return;
  // The parameter scales the playback, so a controller that uses Locomotion must declare the float
  // "RunSpeed"; its start value of 1.0 leaves the run at normal pace.
  running->SetSpeed(1.0f, "RunSpeed");
  idle->AddTransition("Run").When(Mode::If, run).Duration(kBlend);
  running->AddTransition("Idle").When(Mode::IfNot, run).Duration(kBlend);
  // Walking is optional, and `walk` is read only when the layer has the state. There is no link
  // from "Run" to "Walk": a runner that slows down passes through "Idle".
  if (AnimatorState* walking = base.FindState("Walk")) {
    idle->AddTransition("Walk").When(Mode::If, walk).Duration(kBlend);
    walking->AddTransition("Run").When(Mode::If, run).Duration(kBlend);
    walking->AddTransition("Idle").When(Mode::IfNot, walk).Duration(kBlend);
  }
}

}  // namespace

std::string KitAnimators::ResourceName(CharacterKind kind) { return std::string("Kit/Animators/") + CharacterKindName(kind); }

AnimatorState* KitAnimators::AddClipState(AnimatorControllerLayer& layer, const std::string& state, const std::string& clip) {
  auto motion = KitClips::Get(clip);
  if (!motion) {
    engine::Log::Error("KitAnimators: no clip named " + clip);
    return nullptr;
  }
  return &layer.AddState(state, motion);
}

std::shared_ptr<AnimatorController> KitAnimators::Build(CharacterKind kind) {
  auto c = std::make_shared<AnimatorController>(ResourceName(kind));
  AnimatorControllerLayer& base = c->AddLayer("Base Layer");
  AddClipState(base, "Idle", "Idle")->SetTag("SharedIdle");
  switch (kind) {
    case CharacterKind::Player: {
      c->AddBool("Idle").AddBool("Walk").AddBool("Run").AddFloat("RunSpeed", 1.0f);
      AddClipState(base, "Walk", "Walk");
      AddClipState(base, "Run", "Run");
      Locomotion(base, "Run", "Walk");
      // A second way out: the bool "Idle" ends walking or running even while "Walk" or "Run" is
      // still true.
      base.FindState("Walk")->AddTransition("Idle").When(Mode::If, "Idle").Duration(kBlend);
      base.FindState("Run")->AddTransition("Idle").When(Mode::If, "Idle").Duration(kBlend);
      // Pairs of state and clip; the state's name is also its trigger. Mind the crossed names: the
      // state "StandUp" plays the clip "GetUp" (from the back), while the state "GetUp" plays
      // "GetUpFront".
      const std::pair<const char*, const char*> once[] = {{"Throw", "Throw"}, {"Catch", "Catch"}, {"Kick", "Kick"},
                                                          {"Attack", "Tackle"}, {"StandUp", "GetUp"}};
      for (auto [state, clip] : once) {
        AddClipState(base, state, clip);
        Trigger(*c, base, state, state);
        // A tackle ends on the ground, so "Attack" goes to "GetUp" and must not blend straight
        // into standing.
        if (std::string(state) != "Attack") BackToIdle(base, state);
      }
      AddClipState(base, "GetUp", "GetUpFront");
      base.FindState("Attack")->AddTransition("GetUp").ExitTime(1.0f).Duration(0.1f);
      BackToIdle(base, "GetUp");
      // No link leads back from here by itself: the character stays down until another trigger,
      // such as "StandUp", takes over.
      AddClipState(base, "Fall", "Fall");
      Trigger(*c, base, "Fall", "Fall");
      AddClipState(base, "WalkBack", "Walk");
      Trigger(*c, base, "WalkBack", "WalkBack");
      c->AddTrigger("ThrowEnd");
      base.AddAnyStateTransition("Idle").When(Mode::If, "ThrowEnd").Duration(kBlend);
      const std::pair<const char*, const char*> loops[] = {{"Won", "Celebrate"}, {"Fail", "Disappointed"}, {"Dance", "Dance"},
                                                           {"Cheer", "Cheer"},   {"Sit", "Sit"},            {"Lift", "Lift"},
                                                           {"PushUp", "PushUp"}, {"SitUp", "SitUp"},        {"BenchPress", "BenchPress"}};
      c->AddTrigger("Stand");
      for (auto [state, clip] : loops) {
        AddClipState(base, state, clip);
        Trigger(*c, base, state, state);
        base.FindState(state)->AddTransition("Idle").When(Mode::If, "Stand").Duration(0.3f);
        // While the bool "Idle" is true this also ends a loop that has just been triggered, so
        // clear it before starting one.
        base.FindState(state)->AddTransition("Idle").When(Mode::If, "Idle").Duration(0.3f);
      }
      break;
    }
    case CharacterKind::Teammate: {
      c->AddBool("Idle").AddBool("Run").AddBool("SideMove").AddFloat("RunSpeed", 1.0f);
      AddClipState(base, "Walk", "Walk");
      AddClipState(base, "Run", "Run");
      Locomotion(base, "Run", "SideMove");
      // The triggers "run" and "idle" differ from the bools "Run" and "Idle" only in case. The
      // trigger alone does not keep a run going, since Locomotion leads back to "Idle" while the
      // bool "Run" is false.
      Trigger(*c, base, "run", "Run");
      Trigger(*c, base, "idle", "Idle");
      AddClipState(base, "Throw", "Throw");
      Trigger(*c, base, "throw", "Throw");
      BackToIdle(base, "Throw");
      AddClipState(base, "Catch", "Catch");
      Trigger(*c, base, "catch", "Catch");
      BackToIdle(base, "Catch");
      AddClipState(base, "Dance", "Dance");
      Trigger(*c, base, "dance", "Dance");
      AddClipState(base, "Won", "Celebrate");
      Trigger(*c, base, "Won", "Won");
      AddClipState(base, "Fail", "Disappointed");
      Trigger(*c, base, "Fail", "Fail");
      break;
    }
    case CharacterKind::Opponent: {
      c->AddBool("Idle").AddBool("Run").AddBool("GetUp").AddFloat("RunSpeed", 1.0f).AddFloat("SuccessAnim").AddInt("state");
      AddClipState(base, "Run", "Run");
      Locomotion(base, "Run", "Run");
      Trigger(*c, base, "run", "Run");
      Trigger(*c, base, "idle", "Idle");
      AddClipState(base, "Attack", "Tackle");
      Trigger(*c, base, "Attack", "Attack");
      Trigger(*c, base, "dive", "Attack");
      AddClipState(base, "GetUp", "GetUpFront");
      base.FindState("Attack")->AddTransition("GetUp").ExitTime(1.0f).Duration(0.1f);
      BackToIdle(base, "GetUp");
      AddClipState(base, "Won", "Celebrate");
      AddClipState(base, "Won2", "Cheer");
      AddClipState(base, "Won3", "Dance");
      Trigger(*c, base, "Won", "Won");
      // "SuccessAnim" picks the celebration: 0 stays in "Won", 1 lies between 0.5 and 1.5 and goes
      // to "Won2", 2 goes to "Won3". Set it before the trigger "Won".
      base.FindState("Won")->AddTransition("Won2").When(Mode::Greater, "SuccessAnim", 0.5f).When(Mode::Less, "SuccessAnim", 1.5f);
      base.FindState("Won")->AddTransition("Won3").When(Mode::Greater, "SuccessAnim", 1.5f);
      AddClipState(base, "Fail", "Disappointed");
      Trigger(*c, base, "Fail", "Fail");
      AddClipState(base, "Dance", "Dance");
      Trigger(*c, base, "dance", "Dance");
      break;
    }
    case CharacterKind::CrowdMember: {
      c->AddBool("Cheer").AddBool("Clap");
      AddClipState(base, "Cheer", "Cheer");
      AddClipState(base, "Clap", "Clap");
      // Both actions start and end in "Idle", so a change from cheering to clapping passes through
      // it.
      base.FindState("Idle")->AddTransition("Cheer").When(Mode::If, "Cheer").Duration(0.25f);
      base.FindState("Idle")->AddTransition("Clap").When(Mode::If, "Clap").Duration(0.25f);
      base.FindState("Cheer")->AddTransition("Idle").When(Mode::IfNot, "Cheer").Duration(0.3f);
      base.FindState("Clap")->AddTransition("Idle").When(Mode::IfNot, "Clap").Duration(0.3f);
      break;
    }
    case CharacterKind::Cheerleader: {
      c->AddBool("Dance");
      AddClipState(base, "Dance", "Dance");
      base.FindState("Idle")->AddTransition("Dance").When(Mode::If, "Dance").Duration(0.25f);
      base.FindState("Dance")->AddTransition("Idle").When(Mode::IfNot, "Dance").Duration(0.25f);
      AddClipState(base, "Win", "Celebrate");
      Trigger(*c, base, "Win", "Win");
      AddClipState(base, "Wrong", "Disappointed");
      Trigger(*c, base, "Wrong", "Wrong");
      BackToIdle(base, "Wrong", 1.0f);
      break;
    }
    case CharacterKind::Coach: {
      AddClipState(base, "Clap", "Clap");
      Trigger(*c, base, "CoachActionAnim", "Clap");
      // Three plays of the 0.6 second clip, about 1.8 seconds of clapping for one trigger.
      BackToIdle(base, "Clap", 3.0f);
      break;
    }
    default: break;
  }
  return c;
}

AnimatorController* KitAnimators::For(CharacterKind kind) {
  std::string name = ResourceName(kind);
  if (!engine::Resources::IsRegistered(name)) {
    // `kind` is captured by value because the builder may run after this call has returned.
    engine::Resources::Register(name, [kind] { return std::static_pointer_cast<engine::Asset>(Build(kind)); });
  }
  return engine::Resources::Load<AnimatorController>(name);
}

}  // namespace content::kit
