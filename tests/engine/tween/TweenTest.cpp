/*
 * Plays tweens frame by frame with chosen deltas and checks values, handles and callback order
 * after each step. Setters write plain floats and callbacks add words to the context's recorder,
 * so a test compares numbers and one joined history string. Playing frames advances the tweens,
 * while calls such as Kill, Complete and Goto take effect at once, between frames. Steps such as
 * 0.25 are exact in binary, which lets many checks compare floats for equality. Most tests use the
 * fixture's shared float; those that need several tweens side by side give each its own local.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::GameTestContext;

namespace {

class TweenTest : public ::testing::Test {
 protected:
  GameTestContext ctx;
  float value = 0.0f;
  int sets = 0;

  // A linear float tween of `value`, counting setter calls.
  Tween FloatTo(float end, float duration) {
    // Linear ease is set here because the default is not linear. With it a quarter of the duration
    // gives a quarter of the way, so the tests can name exact values. A later SetEase on the
    // returned tween replaces it.
    return Tweens::To([this] { return value; },
                      [this](float v) {
                        value = v;
                        ++sets;
                      },
                      end, duration)
        .SetEase(Ease::Linear);
  }
  std::function<void()> Note(std::string what) {
    // Captures the text by value, since the callback runs long after the argument is gone.
    return [this, what] { ctx.recorder().Add(what); };
  }
  std::function<void(bool)> NoteDone() {
    // Turns the flag into a word, so the history shows not only that the tween ended but which
    // way.
    return [this](bool completed) { ctx.recorder().Add(completed ? "done:completed" : "done:killed"); };
  }
  std::string Calls() { return ctx.recorder().Joined(); }
};

// Makes a tween in Update or LateUpdate and records what LateUpdate saw.
struct Maker : Behaviour {
  // Points at a float owned by the test. Set it before the first frame: LateUpdate reads through
  // it every frame without a null check.
  float* value = nullptr;
  bool inLate = false;
  // Keeps each Maker to a single tween, as Update and LateUpdate come round every frame.
  bool made = false;
  // Starts outside the tween's range of 0 to 1, so a LateUpdate that never ran cannot pass for a
  // real reading.
  float seenInLate = -1.0f;
  void Make() {
    made = true;
    Tweens::To([this] { return *value; }, [this](float v) { *value = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
  }
  void Update() override {
    if (!inLate && !made) Make();
  }
  void LateUpdate() override {
    // Read before Make, so in late mode the first reading shows the value as it was before the
    // tween existed.
    seenInLate = *value;
    if (inLate && !made) Make();
  }
};

}  // namespace

TEST_F(TweenTest, ANewTweenFirstAdvancesAtTheNextTweenUpdateByThatFramesDelta) {
  Tween t = FloatTo(1.0f, 1.0f).OnStart(Note("start"));
  EXPECT_EQ(value, 0.0f);
  EXPECT_TRUE(t.IsActive());
  ctx.Frame(0.25f);
  EXPECT_EQ(value, 0.25f);
  EXPECT_EQ(Calls(), "start");

  // Made in Update: advanced before LateUpdate of the same frame. Made in LateUpdate: next frame.
  float early = 0.0f;
  float late = 0.0f;
  auto* a = ctx.Create("a")->AddComponent<Maker>();
  a->value = &early;
  auto* b = ctx.Create("b")->AddComponent<Maker>();
  b->value = &late;
  b->inLate = true;
  ctx.Frame(0.25f);
  EXPECT_EQ(a->seenInLate, 0.25f);
  EXPECT_EQ(late, 0.0f);
  // One frame on, `late` has its first 0.25 while `early` stands at 0.5: the tween made in
  // LateUpdate stays exactly one frame behind.
  ctx.Frame(0.25f);
  EXPECT_EQ(late, 0.25f);
  EXPECT_EQ(early, 0.5f);
}

TEST_F(TweenTest, ATweenMadeByATweenCallbackWaitsForTheNextFrame) {
  float second = 0.0f;
  FloatTo(1.0f, 0.25f).OnComplete([&] {
    Tweens::To([&] { return second; }, [&](float v) { second = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
  });
  // The first tween ends in this frame and its callback makes the second one. The new tween gets
  // none of this frame's 0.25 s, so it still reads 0 here and reaches 0.25 only after the next
  // frame.
  ctx.Frame(0.25f);
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(second, 0.0f);
  ctx.Frame(0.25f);
  EXPECT_EQ(second, 0.25f);
}

TEST_F(TweenTest, AZeroLengthTweenAppliesItsEndValueAndCompletesAtItsFirstUpdate) {
  // With scaled time standing still no tween can end by elapsed time, so reaching 5 shows that the
  // zero duration alone completes it. Creation applies nothing: the value stays 0 until the first
  // frame.
  ctx.SetTimeScale(0.0f);
  Tween t = FloatTo(5.0f, 0.0f).OnComplete(Note("complete")).OnKill(Note("kill"));
  EXPECT_EQ(value, 0.0f);
  EXPECT_EQ(Calls(), "");
  ctx.Frame();
  EXPECT_EQ(value, 5.0f);
  EXPECT_EQ(Calls(), "complete kill");
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, DelayHoldsTheStartAndItsLeftoverCarriesIntoTheTween) {
  value = 3.0f;
  FloatTo(4.0f, 1.0f).SetDelay(0.5f).OnStart(Note("start"));
  ctx.Frame(0.25f);
  ctx.Frame(0.125f);
  EXPECT_EQ(value, 3.0f);  // nothing applied during the delay
  EXPECT_EQ(Calls(), "");
  ctx.Frame(0.25f);  // 0.625: 0.125 past the delay
  EXPECT_EQ(Calls(), "start");
  // The 0.125 s left over is an eighth of the 1 s way from 3 to 4. Had the leftover been dropped,
  // the value would still be 3.
  EXPECT_FLOAT_EQ(value, 3.125f);
}

TEST_F(TweenTest, CallbacksRunInOrderThroughLoopsToTheEnd) {
  Tween t = FloatTo(1.0f, 0.5f)
                .SetLoops(2)
                .OnStart(Note("start"))
                .OnPlay(Note("play"))
                .OnStepComplete(Note("step"))
                .OnComplete(Note("complete"))
                .OnKill(Note("kill"))
                .WhenDone(NoteDone());
  // The update callback is attached only after this frame, so the frame adds just "start play".
  // The next three frames add "update step" at 0.5 s, where the first loop ends, "update" at 0.75
  // s, and at 1 s "update step complete kill done:completed". The last loop therefore reports its
  // own step before the tween completes.
  ctx.Frame(0.25f);
  t.OnUpdate(Note("update"));
  ctx.Frames(3, 0.25f);
  EXPECT_EQ(Calls(), "start play update step update update step complete kill done:completed");
}

TEST_F(TweenTest, KillRunsOnKillOnlyUnlessAskedToComplete) {
  struct Case {
    bool complete;
    const char* calls;
    float value;
  };
  // Both cases kill at 0.25. A plain kill leaves the value there and skips OnComplete; a
  // completing kill first moves the value to its end, 1, and WhenDone then hears of a completion
  // although Kill was called.
  const Case cases[] = {
      {false, "kill done:killed", 0.25f},
      {true, "complete kill done:completed", 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.complete);
    ctx.recorder().Clear();
    value = 0.0f;
    Tween t = FloatTo(1.0f, 1.0f).OnComplete(Note("complete")).OnKill(Note("kill")).WhenDone(NoteDone());
    ctx.Frame(0.25f);
    t.Kill(c.complete);
    EXPECT_EQ(Calls(), c.calls);
    EXPECT_EQ(value, c.value);
    EXPECT_FALSE(t.IsActive());
    // One more frame shows that the ended tween neither moves the value nor reports a second time.
    ctx.Frame(0.25f);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(Calls(), c.calls);
  }
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedDiesSilently) {
  GameObject* go = ctx.Create("target");
  Tween t = FloatTo(1.0f, 1.0f).SetTarget(go).OnComplete(Note("complete")).OnKill(Note("kill")).WhenDone(NoteDone());
  ctx.Frame(0.25f);
  int setsBefore = sets;
  Object::Destroy(go);
  EXPECT_FALSE(t.IsActive());  // reads empty at once
  // Neither call may bring the tween back or move its value: it stays at 0.25, though completing
  // would have made it 1. Of the three callbacks only WhenDone still reports, as killed, so
  // whoever waits for the end hears of it.
  t.Complete();
  t.Kill(true);
  ctx.Frames(10, 0.25f);
  EXPECT_EQ(sets, setsBefore);
  EXPECT_EQ(value, 0.25f);
  EXPECT_EQ(Calls(), "done:killed");
  EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, ALinkedOwnerEndsTheTweenToo) {
  GameObject* owner = ctx.Create("owner");
  Tween t = Tweens::DelayedCall(0.5f, Note("fired")).SetLink(owner);
  ctx.Frame(0.25f);
  Object::Destroy(owner);
  // A further second is well past the 0.5 s delay, so an empty history means the call was dropped
  // and not merely late.
  ctx.Frames(4, 0.25f);
  EXPECT_EQ(Calls(), "");
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, IdsAreSetWithoutKillingOthersUnlessAsked) {
  GameObject* button = ctx.Create("button");
  // The id's text is the object's instance id followed directly by the given suffix, with no
  // separator.
  const TweenId id = TweenId::Of(button, "_buttonanimation");
  EXPECT_EQ(id.text(), std::to_string(button->GetInstanceID()) + "_buttonanimation");

  float a = 0.0f;
  float b = 0.0f;
  Tween first = Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f).SetId(id).OnKill(Note("first killed"));
  Tween second = Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f).SetId(id);
  EXPECT_TRUE(first.IsActive());
  EXPECT_TRUE(second.IsActive());
  EXPECT_EQ(Tweens::TweensById(id).size(), 2u);

  // The game's convention: kill the previous tween with the id before making the next.
  EXPECT_EQ(Tweens::Kill(id), 2);
  Tween third = FloatTo(1.0f, 1.0f).SetId(id);
  // No frame has run before this one, so `a` is still 0: its tween was killed before it could
  // advance. Only the third tween uses the 0.25 s.
  ctx.Frame(0.25f);
  EXPECT_EQ(Calls(), "first killed");
  EXPECT_EQ(a, 0.0f);
  EXPECT_EQ(value, 0.25f);

  // Ends the third tween, which holds the id, but spares the tween it is called on.
  Tween fourth = FloatTo(2.0f, 1.0f).SetIdKillingOthers(id);
  EXPECT_FALSE(third.IsActive());
  EXPECT_TRUE(fourth.IsActive());
  EXPECT_TRUE(fourth.id() == id);
}

TEST_F(TweenTest, OperationsById) {
  float a = 0.0f;
  float b = 0.0f;
  Tween ta = Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f).SetId(5).SetEase(Ease::Linear);
  Tween tb = Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f).SetId("5").SetEase(Ease::Linear);
  Tween none = FloatTo(1.0f, 1.0f);

  EXPECT_TRUE(Tweens::IsTweening(5));
  EXPECT_FALSE(Tweens::IsTweening(6));
  EXPECT_FALSE(Tweens::IsTweening(TweenId()));  // an empty id matches nothing
  EXPECT_EQ(Tweens::Kill(TweenId()), 0);
  EXPECT_EQ(Tweens::Pause(5), 1);  // the number, not the text "5"
  // With `true` a paused tween no longer counts as tweening, although it still exists and can be
  // played by its id.
  EXPECT_FALSE(Tweens::IsTweening(5, true));
  ctx.Frame(0.25f);
  EXPECT_EQ(a, 0.0f);
  EXPECT_EQ(b, 0.25f);
  EXPECT_EQ(Tweens::Play(5), 1);
  // The pause cost the first tween one frame: `a` gets to 0.25 only now, whereas `b` had that
  // value a frame earlier.
  ctx.Frame(0.25f);
  EXPECT_EQ(a, 0.25f);
  EXPECT_EQ(Tweens::Complete("5"), 1);
  EXPECT_EQ(b, 1.0f);
  EXPECT_FALSE(tb.IsActive());
  // Two tweens are left, `ta` and `none`. Completing `tb` also ended it, so it is not counted
  // again.
  EXPECT_EQ(Tweens::KillAll(), 2);
  EXPECT_FALSE(ta.IsActive());
  EXPECT_FALSE(none.IsActive());
}

TEST_F(TweenTest, KillByTargetAndIsTweeningTarget) {
  GameObject* go = ctx.Create("go");
  GameObject* other = ctx.Create("other");
  Tween t = FloatTo(1.0f, 1.0f).SetTarget(go->transform());
  Tween u = FloatTo(1.0f, 1.0f).SetTarget(other->transform());
  EXPECT_TRUE(Tweens::IsTweening(go->transform()));
  // A target matches only as the very object that was set: a tween on the transform is not found
  // through its game object.
  EXPECT_FALSE(Tweens::IsTweening(go));
  EXPECT_EQ(Tweens::Kill(go->transform()), 1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_TRUE(u.IsActive());
  EXPECT_FALSE(Tweens::IsTweening(go->transform()));
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
  struct Case {
    LoopType type;
    std::vector<float> values;  // after each 0.25 s frame
  };
  // At exactly 1 s the first loop is over, so Restart already shows the start of the second one, 0
  // and not 1. After the last loop no other follows, so the value rests at that loop's end: 1 for
  // Restart, 0 for Yoyo, which ran back, and 2 for Incremental, whose second loop begins where the
  // first one stopped.
  const Case cases[] = {
      {LoopType::Restart, {0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
      {LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f}},
      {LoopType::Incremental, {0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    value = 0.0f;
    int steps = 0;
    Tween t = FloatTo(1.0f, 1.0f).SetLoops(2, c.type).OnStepComplete([&] { ++steps; });
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      ctx.Frame(0.25f);
      EXPECT_FLOAT_EQ(value, c.values[i]) << "frame " << i;
    }
    // The step callback runs at the end of the last loop too, so two loops give two steps.
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(t.IsActive());
  }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndCannotComplete) {
  Tween t = FloatTo(1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete(Note("complete"));
  ctx.Frames(41, 0.25f);  // 10.25 s: an odd number of half loops, coming back
  EXPECT_FLOAT_EQ(value, 0.5f);
  // 10.25 s in loops of 0.5 s makes 20.5 loops: twenty are finished and the value is halfway
  // through the next.
  EXPECT_EQ(t.CompletedLoops(), 20);
  // An endless tween has no end to jump to, so Complete leaves it running. Kill(true) still ends
  // it, but without OnComplete.
  t.Complete();
  EXPECT_TRUE(t.IsActive());
  t.Kill(true);
  EXPECT_EQ(Calls(), "");
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, RelativeAndFrom) {
  struct Case {
    const char* name;
    bool relative;
    bool from;
    bool fromRelative;
    // The value right after the settings, before any frame. A `from` tween writes its starting
    // value at once; the others leave the value alone until they advance.
    float shownAtOnce;
    float end;
  };
  // start value 2, given value 3
  const Case cases[] = {
      {"to", false, false, false, 2.0f, 3.0f},
      {"relative", true, false, false, 2.0f, 5.0f},
      {"from", false, true, false, 3.0f, 2.0f},
      {"from relative", false, true, true, 5.0f, 2.0f},
  };
  // A relative tween adds the given 3 to the current 2 and ends at 5. From turns the direction
  // round: it starts at the given 3, or at 2 + 3 = 5 when relative, and runs back to the 2 it
  // found.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    value = 2.0f;
    Tween t = FloatTo(3.0f, 1.0f);
    if (c.relative) t.SetRelative();
    if (c.from) t.From(c.fromRelative);
    EXPECT_EQ(value, c.shownAtOnce);
    ctx.Frames(2, 0.25f);
    // Half of the duration on a linear ease is the midpoint, for the relative case (2 + 5) / 2 =
    // 3.5.
    EXPECT_FLOAT_EQ(value, (c.shownAtOnce + c.end) / 2.0f);
    ctx.Frames(2, 0.25f);
    EXPECT_EQ(value, c.end);
  }
}

TEST_F(TweenTest, SpeedBasedReadsTheDurationAsUnitsPerSecond) {
  value = 2.0f;
  // From 2 to 12 is 10 units, and at 5 units per second that takes 2 s. After 1 s in all the value
  // is therefore 7.
  Tween t = FloatTo(12.0f, 5.0f).SetSpeedBased();
  ctx.Frame(1.0f / 4.0f);
  EXPECT_FLOAT_EQ(t.Duration(), 2.0f);
  ctx.Frames(3, 0.25f);
  EXPECT_FLOAT_EQ(value, 7.0f);
  ctx.Frames(4, 0.25f);
  EXPECT_EQ(value, 12.0f);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, UpdateTypesUnderTimeScaleZeroAndOwnTimeScale) {
  float scaled = 0.0f, unscaled = 0.0f, fixed = 0.0f, fast = 0.0f;
  // Going to 10 in 10 s at an even pace makes each float equal the seconds its tween has counted,
  // so the four can be read as clocks. The lambdas refer to the caller's float, which has to
  // outlive the tween.
  auto make = [](float& v) {
    return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 10.0f, 10.0f).SetEase(Ease::Linear);
  };
  make(scaled);
  make(unscaled).SetUpdate(true);
  make(fixed).SetUpdate(UpdateType::Fixed);
  make(fast).SetTimeScale(2.0f);
  ctx.SetTimeScale(0.0f);
  ctx.Frames(4, 0.25f);
  EXPECT_EQ(scaled, 0.0f);
  EXPECT_EQ(fixed, 0.0f);  // no fixed steps while the time scale is 0
  EXPECT_EQ(fast, 0.0f);
  EXPECT_FLOAT_EQ(unscaled, 1.0f);
  ctx.SetTimeScale(1.0f);
  ctx.Frame(0.05f);  // two fixed steps of 0.02
  EXPECT_FLOAT_EQ(scaled, 0.05f);
  // The frame's 0.05 s holds two whole fixed steps, 0.04 s, and the remaining 0.01 s does not
  // reach the fixed tween yet. The tween with its own scale of 2 counts 0.1 s in the same frame.
  EXPECT_FLOAT_EQ(fixed, 0.04f);
  EXPECT_FLOAT_EQ(fast, 0.1f);
}

TEST_F(TweenTest, DelayedCallsCountRealTimeByDefault) {
  ctx.SetTimeScale(0.0f);
  Tweens::DelayedCall(0.5f, Note("real"));
  // The last argument, `false`, puts this call on scaled time. It sits through 3 s of real time at
  // scale 0 and fires after 0.5 s at scale 1.
  Tweens::DelayedCall(0.5f, Note("scaled"), false);
  ctx.Frame(0.25f);
  EXPECT_EQ(Calls(), "");
  ctx.Frame(0.25f);
  EXPECT_EQ(Calls(), "real");
  ctx.Frames(10, 0.25f);
  EXPECT_EQ(Calls(), "real");
  ctx.SetTimeScale(1.0f);
  ctx.Frames(2, 0.25f);
  EXPECT_EQ(Calls(), "real scaled");

  // Completing a delayed call runs it.
  Tween pending = Tweens::DelayedCall(5.0f, Note("completed"));
  pending.Kill(true);
  EXPECT_EQ(Calls(), "real scaled completed");
}

TEST_F(TweenTest, VirtualFloatHandsEachValueToItsCallback) {
  std::vector<float> seen;
  Tweens::Virtual::Float(10.0f, 20.0f, 1.0f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
  ctx.Frames(4, 0.25f);
  // The start value 10 is never handed over, as the first call comes with the first advance, at
  // 12.5. The last one is exactly 20.
  EXPECT_EQ(seen, (std::vector<float>{12.5f, 15.0f, 17.5f, 20.0f}));
}

TEST_F(TweenTest, PausePlayRewindRestartAndGoto) {
  Tween t = FloatTo(1.0f, 1.0f).SetAutoKill(false).OnPlay(Note("play")).OnRewind(Note("rewind"));
  ctx.Frame(0.25f);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  ctx.Frame(0.25f);
  EXPECT_EQ(value, 0.25f);
  t.Play();
  EXPECT_TRUE(t.IsPlaying());
  ctx.Frame(0.25f);
  EXPECT_EQ(value, 0.5f);
  EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
  EXPECT_FLOAT_EQ(t.ElapsedPercentage(), 0.5f);

  t.OnUpdate(Note("update"));
  // Jumps to the given time and leaves the tween paused unless the second argument is true, as in
  // the later call, after which the frames move it again.
  t.Goto(0.75f);
  EXPECT_EQ(value, 0.75f);
  EXPECT_FALSE(t.IsPlaying());

  t.Rewind();
  EXPECT_EQ(value, 0.0f);
  EXPECT_FALSE(t.IsPlaying());
  ctx.Frame(0.25f);
  EXPECT_EQ(value, 0.0f);

  t.Goto(0.5f, true);
  ctx.Frame(0.25f);
  EXPECT_EQ(value, 0.75f);
  // The first of these frames reaches the end; the second finds the tween complete and adds no
  // further "update".
  ctx.Frames(2, 0.25f);
  // Without auto-kill a completed tween stays and can play again from the start.
  EXPECT_EQ(value, 1.0f);
  EXPECT_TRUE(t.IsActive());
  EXPECT_TRUE(t.IsComplete());
  t.Restart();
  EXPECT_EQ(value, 0.0f);
  ctx.Frame(0.25f);
  EXPECT_EQ(value, 0.25f);
  // The first two "play" come from the first frame and from Play after the pause. Goto adds
  // nothing, neither "play" nor "update". Rewind adds one "rewind", the frames to 0.75 and 1 add
  // two "update", and Restart with the frame after it adds "rewind play update".
  EXPECT_EQ(Calls(), "play play rewind update update rewind play update");
}

TEST_F(TweenTest, WhenDoneRunsExactlyOnce) {
  int completed = 0;
  int killed = 0;
  auto count = [&](bool c) { ++(c ? completed : killed); };
  // The callback is used up by the first completion. The second run after Restart and the final
  // Kill must not call it again, so the counts stay at 1 and 0.
  Tween t = FloatTo(1.0f, 0.25f).SetAutoKill(false).WhenDone(count);
  ctx.Frame(0.25f);
  t.Restart();
  ctx.Frame(0.25f);
  t.Kill();
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(killed, 0);
  t.WhenDone(count);  // already gone: told at once
  EXPECT_EQ(killed, 1);

  // Both callbacks are kept, even though they are the same function, so one kill raises the count
  // from 1 to 3. The second Kill finds the tween gone and adds nothing.
  Tween k = FloatTo(1.0f, 1.0f).WhenDone(count).WhenDone(count);
  k.Kill(false);
  k.Kill(true);
  EXPECT_EQ(killed, 3);
}

TEST_F(TweenTest, ValueTypes) {
  int i = 0;
  Vector2 v2;
  Vector3 v3;
  Vector4 v4;
  // Black is opaque here, so a quarter of the way to alpha 0 leaves 0.75: alpha is blended like
  // the other channels.
  Color c = Color::black();
  Quaternion q = Quaternion::identity();
  Tweens::To([&] { return i; }, [&](int x) { i = x; }, 10, 1.0f).SetEase(Ease::Linear);
  Tweens::To([&] { return v2; }, [&](Vector2 x) { v2 = x; }, Vector2(2, 4), 1.0f).SetEase(Ease::Linear);
  Tweens::To([&] { return v3; }, [&](Vector3 x) { v3 = x; }, Vector3(2, 4, 6), 1.0f).SetEase(Ease::Linear);
  Tweens::To([&] { return v4; }, [&](Vector4 x) { v4 = x; }, Vector4(2, 4, 6, 8), 1.0f).SetEase(Ease::Linear);
  Tweens::To([&] { return c; }, [&](Color x) { c = x; }, Color(1, 0.5f, 0, 0), 1.0f).SetEase(Ease::Linear);
  Tweens::To([&] { return q; }, [&](Quaternion x) { q = x; }, Quaternion::Euler(0, 90, 0), 1.0f)
      .SetEase(Ease::Linear);
  ctx.Frame(0.25f);
  EXPECT_EQ(i, 2);  // 2.5 rounds half to even
  EXPECT_EQ(v2, Vector2(0.5f, 1.0f));
  EXPECT_EQ(v3, Vector3(0.5f, 1.0f, 1.5f));
  EXPECT_EQ(v4, Vector4(0.5f, 1.0f, 1.5f, 2.0f));
  EXPECT_EQ(c, Color(0.25f, 0.125f, 0.0f, 0.75f));
  // Rotations are compared by the angle between them, with a small tolerance, since a quarter of
  // the 90 degree turn is not exact in floats.
  EXPECT_NEAR(Quaternion::Angle(q, Quaternion::Euler(0, 22.5f, 0)), 0.0f, 0.01f);
  ctx.Frames(3, 0.25f);
  EXPECT_EQ(i, 10);
  EXPECT_EQ(v4, Vector4(2, 4, 6, 8));
  EXPECT_TRUE(q == Quaternion::Euler(0, 90, 0));
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndCustomEasesApply) {
  // Unset takes back the linear ease given by the fixture and leaves the default, so this tween
  // must agree with `plain`, which never had an ease.
  FloatTo(1.0f, 1.0f).SetEase(Ease::Unset);
  float custom = 0.0f;
  Tweens::To([&] { return custom; }, [&](float v) { custom = v; }, 1.0f, 1.0f).SetEase([](float t) { return t * t * t; });
  float curve = 0.0f;
  Tweens::To([&] { return curve; }, [&](float v) { curve = v; }, 1.0f, 1.0f)
      .SetEase(AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f));  // read from 0 to 2: 0 -> 4
  float plain = 0.0f;
  Tweens::To([&] { return plain; }, [&](float v) { plain = v; }, 1.0f, 1.0f);
  // Halfway, the default gives 1 - 0.5 * 0.5 = 0.75 and the cube gives 0.125. The curve is read at
  // the middle of its own time range, 1, and yields 2. That lies beyond the end value 1, so the
  // result of an ease is not clamped.
  ctx.Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(value, 0.75f);
  EXPECT_FLOAT_EQ(plain, 0.75f);
  EXPECT_FLOAT_EQ(custom, 0.125f);
  EXPECT_FLOAT_EQ(curve, 2.0f);
}

TEST_F(TweenTest, TextIsWrittenInOverTheOldTextAndCountersGroupDigits) {
  std::string text = "abcdef";
  Tweens::Text([&] { return text; }, [&](const std::string& s) { text = s; }, "<b>héllo</b>", 1.0f).SetEase(Ease::Linear);
  std::string plain = "";
  // With rich text off all nine characters count, tags included: a quarter of them is 2.25, so two
  // are shown.
  Tweens::Text([&] { return plain; }, [&](const std::string& s) { plain = s; }, "<i>ok</i>", 1.0f, false)
      .SetEase(Ease::Linear);
  std::string counter;
  // The span is 1,001,000, a quarter of it 250,250; from -1000 that gives the 249,250 expected
  // below.
  Tweens::Counter(-1000, 1000000, 1.0f, [&](const std::string& s) { counter = s; }).SetEase(Ease::Linear);
  ctx.Frame(0.25f);
  EXPECT_EQ(text, "<b>h" "bcdef");  // 1.25 rounds to 1 character of five, then the old text
  EXPECT_EQ(plain, "<i");           // without rich text a tag is plain characters
  EXPECT_EQ(counter, "249,250");
  ctx.Frame(0.05f);
  EXPECT_EQ(text, "<b>hé" "cdef");  // the two-byte character comes whole
  ctx.Frame(0.2f);
  EXPECT_EQ(text, "<b>hél" "def");
  ctx.Frames(2, 0.25f);
  // The new text has five visible characters and the old one six, so the last old character stays
  // even at the end.
  EXPECT_EQ(text, "<b>héllo</b>" "f");
  EXPECT_EQ(counter, "1,000,000");
  // The final `false` turns digit grouping off. With zero length, one frame is enough to write the
  // end value.
  Tweens::Counter(0, -1234, 0.0f, [&](const std::string& s) { counter = s; }, false);
  ctx.Frame();
  EXPECT_EQ(counter, "-1234");
}

TEST_F(TweenTest, CallbackExceptionsAreLoggedAndSetterExceptionsStopTheTween) {
  // A throwing callback is only logged: the tween still runs on to 1.
  FloatTo(1.0f, 0.5f).OnStart([] { throw std::runtime_error("boom"); });
  ctx.Frames(2, 0.25f);
  EXPECT_EQ(value, 1.0f);
  EXPECT_TRUE(ctx.log().Has("boom", true));

  // A throwing setter, in contrast, ends the tween in that frame, and WhenDone hears that it was
  // killed.
  Tween bad = Tweens::To([] { return 0.0f; }, [](float) { throw std::runtime_error("setter"); }, 1.0f, 1.0f)
                  .WhenDone(NoteDone());
  ctx.Frame(0.25f);
  EXPECT_FALSE(bad.IsActive());
  EXPECT_EQ(Calls(), "done:killed");
  EXPECT_TRUE(ctx.log().Has("setter", true));
}

TEST_F(TweenTest, HandlesReadEmptyOnceTheirTweenIsGone) {
  Tween t = FloatTo(1.0f, 0.25f);
  ctx.Frame(0.25f);
  EXPECT_FALSE(t.IsActive());
  // settings, controls and queries on a dead handle do nothing
  t.SetDelay(1).SetLoops(3).OnComplete(Note("never")).Restart();
  t.Complete();
  EXPECT_EQ(t.Duration(), 0.0f);
  ctx.Frame(0.25f);
  EXPECT_EQ(Calls(), "");
  // its core is reused by the next tween, which the old handle does not name
  Tween next = FloatTo(2.0f, 1.0f);
  EXPECT_TRUE(next.IsActive());
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(t == next);
}

TEST(TweenHandle, AHandleKeptPastItsEngineNamesNothingInTheNext) {
  Tween kept;
  // Declared before either engine, so the lambdas' reference stays valid as long as a tween could
  // still use it.
  float v = 0.0f;
  {
    Engine first;
    kept = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 10.0f);
    EXPECT_TRUE(kept.IsActive());
  }
  EXPECT_FALSE(kept.IsActive());
  Engine second;
  EXPECT_FALSE(kept.IsActive());
  Tween fresh = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
  EXPECT_TRUE(fresh.IsActive());
  EXPECT_FALSE(kept.IsActive());
  // Killing through the old handle must not reach a tween of the second engine.
  kept.Kill();
  EXPECT_TRUE(fresh.IsActive());
}

TEST_F(TweenTest, RestartWaitsForTheDelayAgainUnlessToldNotToAndStartsOnlyOnce) {
  Tween t = FloatTo(1.0f, 0.5f).SetDelay(0.25f).SetAutoKill(false).OnStart(Note("start"));
  ctx.Frames(4, 0.25f);
  EXPECT_EQ(value, 1.0f);
  // The run now takes the 0.25 s delay again: the first frame is spent on it and leaves the value
  // at 0, the second covers half of the 0.5 s.
  t.Restart();
  ctx.Frame(0.25f);
  EXPECT_EQ(value, 0.0f);
  ctx.Frame(0.25f);
  EXPECT_EQ(value, 0.5f);
  // With `false` the delay is skipped, so a single frame already gives 0.5. "start" was recorded
  // in the first run and is not repeated by either restart.
  t.Restart(false);
  ctx.Frame(0.25f);
  EXPECT_EQ(value, 0.5f);
  EXPECT_EQ(Calls(), "start");
}

TEST_F(TweenTest, ASettingsRecordAppliesAsItsSettersWouldAndLeavesTheRestAlone) {
  using Chain = std::function<void(Tween&)>;
  struct Case {
    const char* name;
    TweenSettings settings;
    // Makes the same settings through the tween's own setters, as the standard the record is
    // measured against.
    Chain byHand;
  };
  const Case cases[] = {
      {"ease and delay", TweenSettings().SetEase(Ease::OutBack).SetDelay(0.5f),
       [](Tween& t) { t.SetEase(Ease::OutBack).SetDelay(0.5f); }},
      {"yoyo loops", TweenSettings().SetLoops(3, LoopType::Yoyo), [](Tween& t) { t.SetLoops(3, LoopType::Yoyo); }},
      {"relative, linear", TweenSettings().SetEase(Ease::Linear).SetRelative(),
       [](Tween& t) { t.SetEase(Ease::Linear).SetRelative(); }},
      {"unscaled", TweenSettings().SetUpdate(true), [](Tween& t) { t.SetUpdate(true); }},
      {"fixed step", TweenSettings().SetUpdate(UpdateType::Fixed), [](Tween& t) { t.SetUpdate(UpdateType::Fixed); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    float applied = 1.0f, chained = 1.0f;
    Tween a = Tweens::To([&] { return applied; }, [&](float v) { applied = v; }, 3.0f, 1.0f).Apply(c.settings);
    Tween b = Tweens::To([&] { return chained; }, [&](float v) { chained = v; }, 3.0f, 1.0f);
    c.byHand(b);
    // At half speed, tweens on scaled and unscaled time drift apart, so a record that lost its
    // update setting would show.
    ctx.SetTimeScale(0.5f);
    for (int i = 0; i < 14; ++i) {
      ctx.Frame(0.25f);
      ASSERT_FLOAT_EQ(applied, chained) << "frame " << i;
    }
    ctx.SetTimeScale(1.0f);
    // Guards against an empty success, in which both values agree because neither tween ever
    // moved.
    EXPECT_NE(applied, 1.0f);
    // The lambdas refer to this round's locals, so both tweens have to end before the round does;
    // a loop or delay could otherwise keep one running.
    a.Kill();
    b.Kill();
  }
  // The record's defaults keep what the tween was given.
  value = 0.0f;
  // Only the delay is in the record, so the linear ease and the two loops must survive. After 1.5
  // s, 1.25 s lie past the delay, which is a quarter into loop two; with a single loop the value
  // would rest at 1.
  FloatTo(1.0f, 1.0f).SetLoops(2).Apply(TweenSettings().SetDelay(0.25f));
  ctx.Frames(3, 0.25f);
  EXPECT_FLOAT_EQ(value, 0.5f);  // linear, after the delay
  ctx.Frames(3, 0.25f);
  EXPECT_FLOAT_EQ(value, 0.25f);  // a quarter into the second loop
}
