/*
 * Checks the kit's animation on two levels. The KitClips tests sample clips directly as poses and
 * measure the angles between them, with no scene running. The KitAnimatorsTest cases spawn whole
 * characters, set animator parameters, let game time pass and ask which state the animator is in.
 * An event receiver on the player writes into the context's recorder, so the time of the kick's
 * event can be checked as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>

#include "content/kit/animation/KitAnimators.h"
#include "content/kit/animation/KitClips.h"
#include "content/kit/models/CharacterFactory.h"
#include "engine/animation/Animator.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/GameObject.h"
#include "tests/support/GameTestContext.h"
#include "tests/support/Recorder.h"

using namespace content::kit;
using duz::test::GameTestContext;
using engine::HumanBone;
using engine::HumanPose;
using engine::Quaternion;

namespace {

// Largest turn (degrees) between the bones of two poses, and the largest hips shift.
float TurnBetween(const HumanPose& a, const HumanPose& b) {
  // The result is the turn of the single bone that differs most, so one jumping joint is enough to
  // fail a check. Only rotations count; the tests look at the hips offset separately.
  float most = 0.0f;
  for (int i = 0; i < HumanPose::kBones; ++i) most = std::max(most, Quaternion::Angle(a.rotations[i], b.rotations[i]));
  return most;
}
float TurnFromRest(const HumanPose& p) { return TurnBetween(p, HumanPose()); }

// What a clip's last pose must satisfy: Loops meets its own start, Stands is within 25 degrees of
// rest with the hips back in place, Lies has the hips tipped over 70 degrees and sunk by more than
// 0.6, and Low only has them sunk by more than 0.4. Holds asks nothing of the pose beyond its
// being held.
enum class End { Loops, Stands, Lies, Low, Holds };

}  // namespace

TEST(KitClips, EveryClipLoopsOrEndsAsItSays) {
  struct Case {
    const char* name;
    End end;
  };
  const Case cases[] = {
      {"Idle", End::Loops},       {"Walk", End::Loops},      {"Run", End::Loops},        {"Sprint", End::Loops},
      {"Celebrate", End::Loops},  {"Cheer", End::Loops},     {"Lift", End::Loops},       {"BenchPress", End::Loops},
      {"PushUp", End::Loops},     {"SitUp", End::Loops},     {"Dance", End::Loops},      {"Sit", End::Loops},
      {"Disappointed", End::Loops}, {"Clap", End::Loops},    {"Throw", End::Stands},     {"Catch", End::Holds},
      {"Kick", End::Stands},      {"GetUp", End::Stands},    {"GetUpFront", End::Stands}, {"Fall", End::Lies},
      {"Tackle", End::Low},
  };
  // Makes a newly added clip fail here until it gets a row in the table.
  EXPECT_EQ(KitClips::Names().size(), std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto clip = KitClips::Get(c.name);
    ASSERT_NE(clip, nullptr);
    float L = clip->length();
    EXPECT_EQ(clip->loop(), c.end == End::Loops);
    HumanPose start = clip->Sample(0.0f), end = clip->Sample(L);
    EXPECT_FALSE(start.empty());
    // Something moves in every clip.
    float moves = 0.0f;
    // Looks at sixteenths of the length instead of only the end, since a looping clip ends where
    // it started and would seem not to move.
    for (float t = 0.0f; t < L; t += L / 16.0f) moves = std::max(moves, TurnBetween(start, clip->Sample(t)));
    EXPECT_GT(moves, 4.0f);
    if (c.end == End::Loops) {
      // The end runs into the start without a jump: no bigger a step across it than within.
      EXPECT_LT(TurnBetween(start, end), 0.01f);
      // Both measurements span 2h of playback. For a clip of 1 s, h is 0.02: the turn from 0.98
      // across the seam to 0.02 is held against the largest turn over any sampled 0.04 s inside
      // the clip, with 5% to spare.
      const float h = L / 50.0f;
      float within = 0.0f;
      for (float t = h; t + h < L; t += h) within = std::max(within, TurnBetween(clip->Sample(t - h), clip->Sample(t + h)));
      EXPECT_LE(TurnBetween(clip->Sample(L - h), clip->Sample(h)), within * 1.05f);
      continue;
    }
    // A clip that does not loop holds its last pose.
    EXPECT_LT(TurnBetween(end, clip->Sample(L + 1.0f)), 0.01f);
    switch (c.end) {
      case End::Stands:
        EXPECT_LT(TurnFromRest(end), 25.0f);
        EXPECT_LT(end.hipsOffset.magnitude(), 0.02f);
        break;
      case End::Lies:
        EXPECT_GT(Quaternion::Angle(end.Get(HumanBone::Hips), Quaternion::identity()), 70.0f);
        EXPECT_LT(end.hipsOffset.y, -0.6f);
        break;
      case End::Low: EXPECT_LT(end.hipsOffset.y, -0.4f); break;
      default: break;
    }
  }
  EXPECT_EQ(KitClips::Get("Moonwalk"), nullptr);
}

TEST(KitClips, GetUpStartsWhereFallAndTackleEnd) {
  // Neither clip loops, so a time far past the end gives the held last pose. The get-up has to
  // begin within one degree of it, or the figure would snap when one follows the other.
  EXPECT_LT(TurnBetween(KitClips::Get("Fall")->Sample(99.0f), KitClips::Get("GetUp")->Sample(0.0f)), 1.0f);
  EXPECT_LT(TurnBetween(KitClips::Get("Tackle")->Sample(99.0f), KitClips::Get("GetUpFront")->Sample(0.0f)), 1.0f);
}

namespace {

class EventLog : public engine::Behaviour, public engine::IAnimationEventReceiver {
 public:
  duz::test::Recorder* recorder = nullptr;
  bool OnAnimationEvent(const std::string& name, const engine::AnimationEventArgs& args) override {
    // Writes the time in whole hundredths of a second. Adding 0.5 before the cast rounds it, so a
    // float just under 0.45 still reads "@45". The recorder must be set before the first event
    // arrives.
    recorder->Add(name + "@" + std::to_string(static_cast<int>(args.time * 100.0f + 0.5f)));
    return true;
  }
};

struct KitAnimatorsTest : ::testing::Test {
  GameTestContext ctx;
  CharacterRig Spawn(CharacterKind kind) {
    CharacterRig rig = CharacterFactory::Spawn(kind);
    // Runs one frame so that the animator has been updated before a test asks for its state.
    ctx.Frame();
    return rig;
  }
  static bool In(engine::Animator* a, const char* state) { return a->GetCurrentAnimatorStateInfo(0).IsName(state); }
};

}  // namespace

TEST_F(KitAnimatorsTest, EveryKindStartsIdleAndEveryStatePlaysAClip) {
  for (int k = 0; k < static_cast<int>(CharacterKind::Count); ++k) {
    auto kind = static_cast<CharacterKind>(k);
    SCOPED_TRACE(CharacterKindName(kind));
    engine::AnimatorController* c = KitAnimators::For(kind);
    ASSERT_NE(c, nullptr);
    // Asking twice must give the same controller object, so figures of one kind share it.
    EXPECT_EQ(KitAnimators::For(kind), c);
    for (const auto& s : c->layers[0].states) EXPECT_NE(s.motion, nullptr) << s.name;
    CharacterRig rig = Spawn(kind);
    EXPECT_TRUE(In(rig.animator, "Idle"));
    EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(0).IsTag("SharedIdle"));
  }
  EXPECT_FALSE(ctx.log().Has("does not exist", true));
  EXPECT_FALSE(ctx.log().Has("unknown", true));
}

TEST_F(KitAnimatorsTest, PlayerOneShotsReturnToIdleAndTheKickRaisesItsEvent) {
  CharacterRig rig = Spawn(CharacterKind::Player);
  auto* log = rig.root->AddComponent<EventLog>();
  log->recorder = &ctx.recorder();
  engine::Animator* a = rig.animator;

  a->SetBool("Run", true);
  ctx.Seconds(0.5f);
  EXPECT_TRUE(In(a, "Run"));
  engine::Vector3 runningKnee = rig.bone(HumanBone::LeftLowerLeg)->localEulerAngles();
  ctx.Seconds(0.17f);
  EXPECT_NE(rig.bone(HumanBone::LeftLowerLeg)->localEulerAngles(), runningKnee);  // the legs move
  a->SetBool("Run", false);
  ctx.Seconds(0.5f);
  EXPECT_TRUE(In(a, "Idle"));

  struct Case {
    const char* trigger;
    const char* state;
    float seconds;
  };
  // The seconds are the time allowed for the state itself; another half second is added below for
  // the way back.
  const Case cases[] = {{"Throw", "Throw", 1.2f}, {"Kick", "Kick", 1.2f}, {"Catch", "Catch", 0.8f}, {"Attack", "Attack", 0.9f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trigger);
    a->SetTrigger(c.trigger);
    ctx.Frames(2);
    // Two frames after the trigger the animator may still be blending, and then the wanted state
    // is the next one, not yet the current one.
    EXPECT_TRUE(In(a, c.state) || a->GetNextAnimatorStateInfo(0).IsName(c.state));
    ctx.Seconds(c.seconds + 0.5f);
    // An attack does not go straight back to Idle: it passes through GetUp, which needs time of
    // its own.
    if (std::string(c.state) == "Attack") {
      EXPECT_TRUE(In(a, "GetUp"));
      ctx.Seconds(1.6f);
    }
    EXPECT_TRUE(In(a, "Idle"));
  }
  // The recorder has listened through all four one-shots, so this also proves that the other three
  // raise no event and that the kick raises its event once, 0.45 s in.
  EXPECT_EQ(ctx.recorder().Joined(), "KickStartEvent@45");
}

TEST_F(KitAnimatorsTest, OpponentsCelebrateOneOfThreeWays) {
  const std::pair<float, const char*> cases[] = {{0.0f, "Won"}, {1.0f, "Won2"}, {2.0f, "Won3"}};
  for (auto [choice, state] : cases) {
    CharacterRig rig = Spawn(CharacterKind::Opponent);
    rig.animator->SetTrigger("Won");
    // Trigger and choice are set with no frame between them, so the animator sees both in the same
    // update. Each choice gets a newly spawned opponent that has not celebrated yet.
    rig.animator->SetFloat("SuccessAnim", choice);
    ctx.Seconds(0.6f);
    EXPECT_TRUE(In(rig.animator, state)) << choice;
  }
}
