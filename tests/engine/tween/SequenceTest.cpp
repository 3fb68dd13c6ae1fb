/*
 * Plays timelines of tweens, callbacks and gaps and checks the values and the callback order that
 * result. A test builds a sequence from small float tweens, advances time through ctx with frames
 * whose length it picks, then compares the numbers in v and the words gathered by the recorder.
 * Building has to come before the first frame, since a sequence that has started refuses changes.
 * The explicit frame lengths are binary fractions such as 0.25 or 0.3125, so times add up without
 * rounding and land exactly on the borders between steps.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::GameTestContext;

namespace {

class SequenceTest : public ::testing::Test {
 protected:
  GameTestContext ctx;
  std::map<std::string, float> v;  // tweened values by name

  // Linear easing keeps the expected values simple: a tween from 0 to 1 over 0.5 s stands at 0.5
  // after 0.25 s.
  Tween Linear(const std::string& name, float end, float duration) {
    // A name seen for the first time starts at 0. The pointer stays valid while other names are
    // added, because map nodes do not move, but not after v.clear(), so tweens using it must be
    // dead by then.
    float* p = &v[name];
    return Tweens::To([p] { return *p; }, [p](float x) { *p = x; }, end, duration).SetEase(Ease::Linear);
  }
  std::function<void()> Note(std::string what) {
    // The word is captured by value, because the callback runs long after the argument is gone.
    return [this, what] { ctx.recorder().Add(what); };
  }
  std::string Calls() { return ctx.recorder().Joined(); }
};

}  // namespace

// Insert places d at 0.25 without moving what follows, while the prepends shift what is already
// there: 2.5 + 0.5 + 0.25 = 3.25. The callback inserted at 1.0 comes after both shifts and so
// stays at 1.0.
TEST_F(SequenceTest, AppendJoinInsertIntervalsAndPrependsLayOutTheTimeline) {
  Sequence s = Tweens::Sequence();
  s.Append(Linear("a", 1, 1.0f))        // a 0..1
      .Join(Linear("b", 1, 0.5f))       // b 0..0.5
      .AppendInterval(0.5f)             // 1.5 long
      .Append(Linear("c", 1, 1.0f))     // c 1.5..2.5
      .Insert(0.25f, Linear("d", 1, 0.5f))
      .AppendCallback(Note("end"))      // at 2.5
      .PrependInterval(0.5f)            // everything 0.5 later
      .Prepend(Linear("e", 1, 0.25f))   // e 0..0.25, everything 0.25 later
      .InsertCallback(1.0f, Note("one"))
      .PrependCallback(Note("zero"));
  // a 0.75..1.75, b 0.75..1.25, d 1..1.5, c 2.25..3.25, "end" at 3.25
  EXPECT_FLOAT_EQ(s.Duration(), 3.25f);

  struct Probe {
    int frame;  // of 0.25 s
    float a, b, c, d, e;
  };
  // At 1.0 s, for example, a has run 0.25 of its 1 s and b 0.25 of its 0.5 s, giving 0.25 and 0.5,
  // while d is only just starting.
  const Probe probes[] = {
      {2, 0, 0, 0, 0, 1},          // 0.5
      {4, 0.25f, 0.5f, 0, 0, 1},   // 1.0
      {6, 0.75f, 1, 0, 1, 1},      // 1.5
      {10, 1, 1, 0.25f, 1, 1},     // 2.5
      {13, 1, 1, 1, 1, 1},         // 3.25
  };
  int frame = 0;
  for (const auto& p : probes) {
    while (frame < p.frame) {
      ctx.Frame(0.25f);
      ++frame;
    }
    SCOPED_TRACE(p.frame);
    EXPECT_FLOAT_EQ(v["a"], p.a);
    EXPECT_FLOAT_EQ(v["b"], p.b);
    EXPECT_FLOAT_EQ(v["c"], p.c);
    EXPECT_FLOAT_EQ(v["d"], p.d);
    EXPECT_FLOAT_EQ(v["e"], p.e);
    // Frame 4 ends exactly at 1.0, so a callback lying on the reached position has to run in that
    // frame, not in the next.
    if (p.frame == 4) {
      EXPECT_EQ(Calls(), "zero one");
    }
  }
  EXPECT_EQ(Calls(), "zero one end");
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, OneLongFrameFinishesSeveralStepsAndRunsTheirCallbacksInOrder) {
  Sequence s = Tweens::Sequence();
  s.Append(Linear("a", 1, 0.125f).OnComplete(Note("a")))
      .AppendCallback(Note("cb1"))
      .Append(Linear("b", 1, 0.125f).OnStart(Note("b start")).OnComplete(Note("b")))
      .AppendCallback(Note("cb2"))
      .Append(Linear("c", 1, 1.0f).OnStart(Note("c start")));
  // 0.125 for a, 0.125 for b, and 0.0625 left for c.
  ctx.Frame(0.3125f);
  EXPECT_EQ(Calls(), "a cb1 b start b cb2 c start");
  EXPECT_FLOAT_EQ(v["c"], 0.0625f);  // the leftover went on into the next step
}

// The delay of x turns into a gap inside the inner sequence, 0.25 + 0.5 = 0.75, and the outer one
// adds its own 0.25 in front. In outer time x therefore runs from 0.5 to 1.0.
TEST_F(SequenceTest, NestedSequencesTakeTheirPlaceAndDelaysBecomePositions) {
  Sequence inner = Tweens::Sequence();
  inner.AppendCallback(Note("inner start"))
      .Append(Linear("x", 1, 0.5f).SetDelay(0.25f))
      .AppendCallback(Note("inner end"));
  EXPECT_FLOAT_EQ(inner.Duration(), 0.75f);
  Sequence outer = Tweens::Sequence();
  outer.AppendInterval(0.25f).Append(inner).AppendCallback(Note("outer end")).OnComplete(Note("complete"));
  EXPECT_FLOAT_EQ(outer.Duration(), 1.0f);
  // Only the outer sequence counts as active; the nested sequence and its tween do not.
  EXPECT_EQ(Tweens::TotalActiveTweens(), 1);

  // The call is refused with a log message, and x still advances in the frames below.
  inner.Pause();  // a nested sequence goes with its parent
  EXPECT_TRUE(ctx.log().Has("controlled through its sequence", true));
  ctx.Frames(2, 0.25f);
  EXPECT_EQ(v["x"], 0.0f);
  EXPECT_EQ(Calls(), "inner start");
  ctx.Frame(0.25f);
  EXPECT_FLOAT_EQ(v["x"], 0.5f);
  ctx.Frame(0.25f);
  EXPECT_EQ(v["x"], 1.0f);
  EXPECT_EQ(Calls(), "inner start inner end outer end complete");
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, EachTweenStartsFromTheValueAtItsStartAndRewindRestoresInReverse) {
  v["x"] = 0.0f;
  v["y"] = 0.0f;
  Sequence s = Tweens::Sequence();
  // Without auto kill turned off the sequence would be gone after its last frame, leaving nothing
  // to rewind.
  s.Append(Linear("x", 1, 0.5f)).Append(Linear("x", 0, 0.5f)).Insert(0.25f, Linear("y", 20, 0.5f)).SetAutoKill(false);
  ctx.Frame(0.125f);
  v["y"] = 10.0f;  // changed before the y tween starts
  ctx.Frame(0.125f);
  ctx.Frame(0.25f);
  // y started at 0.25 s from 10, so half way to 20 it is 15.
  EXPECT_FLOAT_EQ(v["y"], 15.0f);
  EXPECT_FLOAT_EQ(v["x"], 1.0f);
  ctx.Frame(0.25f);
  EXPECT_FLOAT_EQ(v["x"], 0.5f);  // the second x tween went from 1
  ctx.Frame(0.25f);
  EXPECT_EQ(v["x"], 0.0f);
  // Start values are put back from the last tween to the first: the second x tween restores 1,
  // then the first restores 0. The other order would leave x at 1.
  s.Rewind();
  EXPECT_EQ(v["x"], 0.0f);  // the first tween's start wins, not the second's (1)
  EXPECT_EQ(v["y"], 10.0f);
}

TEST_F(SequenceTest, LoopsRestartOrYoyoWithTheirCallbacks) {
  struct Case {
    LoopType type;
    std::vector<float> x;
    const char* calls;
  };
  // Restart jumps back within the frame that ends the loop, so x reads 0 there and the new loop's
  // "start" precedes "step". Yoyo turns round at 1 without running "cb" a second time, and meets
  // "start" again when it arrives back at 0.
  const Case cases[] = {
      {LoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f}, "start cb start step cb step complete"},
      {LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f}, "start cb step start step complete"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    ctx.recorder().Clear();
    v["x"] = 0.0f;
    Sequence s = Tweens::Sequence();
    s.Append(Linear("x", 1, 0.5f))
        .AppendCallback(Note("cb"))
        .PrependCallback(Note("start"))
        .SetLoops(2, c.type)
        .OnStepComplete(Note("step"))
        .OnComplete(Note("complete"));
    for (std::size_t i = 0; i < c.x.size(); ++i) {
      ctx.Frame(0.25f);
      EXPECT_FLOAT_EQ(v["x"], c.x[i]) << "frame " << i;
    }
    EXPECT_EQ(Calls(), c.calls);
  }
}

TEST_F(SequenceTest, ASequenceEaseShapesItsWholeTimeline) {
  Sequence s = Tweens::Sequence();
  s.Append(Linear("x", 1, 1.0f)).SetEase(Ease::InQuad);
  ctx.Frame(0.25f);
  EXPECT_FLOAT_EQ(v["x"], 0.0625f);
  ctx.Frame(0.25f);
  EXPECT_FLOAT_EQ(v["x"], 0.25f);
}

TEST_F(SequenceTest, KillingRunsOnKillsCompletingRunsWhatIsLeft) {
  struct Case {
    bool complete;
    const char* calls;
    float x, y;
  };
  // A plain kill leaves x half way and y untouched and runs only the kill callbacks, the
  // sequence's before those of its tweens. With completion the remaining steps run first in
  // timeline order, then the same kill callbacks follow.
  const Case cases[] = {
      {false, "seq kill x kill y kill", 0.5f, 0.0f},
      {true, "x complete cb y complete seq complete seq kill x kill y kill", 1.0f, 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.complete);
    v.clear();
    Sequence s = Tweens::Sequence();
    s.Append(Linear("x", 1, 0.5f).OnComplete(Note("x complete")).OnKill(Note("x kill")))
        .AppendCallback(Note("cb"))
        .Append(Linear("y", 1, 0.5f).OnComplete(Note("y complete")).OnKill(Note("y kill")))
        .OnComplete(Note("seq complete"))
        .OnKill(Note("seq kill"));
    ctx.Frame(0.25f);
    // Drops anything noted during the frame, so only calls made by Kill are compared.
    ctx.recorder().Clear();
    s.Kill(c.complete);
    EXPECT_EQ(Calls(), c.calls);
    EXPECT_FLOAT_EQ(v["x"], c.x);
    EXPECT_FLOAT_EQ(v["y"], c.y);
  }
}

// Losing a target ends the whole sequence: neither "after" nor the complete and kill callbacks
// run. Only WhenDone still reports, with false, so code waiting on the sequence is not left
// hanging.
TEST_F(SequenceTest, ASequenceDiesSilentlyWhenATargetInsideIsDestroyed) {
  GameObject* go = ctx.Create("go");
  int sets = 0;
  float z = 0.0f;
  Sequence s = Tweens::Sequence();
  s.Append(Linear("x", 1, 0.5f))
      .AppendCallback([&] { Object::Destroy(go); })
      .Append(Tweens::To([&] { return z; },
                         [&](float f) {
                           z = f;
                           ++sets;
                         },
                         1.0f, 0.5f)
                  .SetTarget(go))
      .AppendCallback(Note("after"))
      .OnComplete(Note("complete"))
      .OnKill(Note("kill"))
      .WhenDone([this](bool completed) { ctx.recorder().Add(completed ? "done" : "gone"); });
  ctx.Frame(0.25f);
  // Time reaches 0.5625, past the callback at 0.5, so the next tween is due in the same frame with
  // 0.0625 left over.
  ctx.Frame(0.3125f);  // runs the destroying callback, then reaches the tween on the destroyed object
  ctx.Frames(4, 0.25f);
  EXPECT_EQ(sets, 0);
  EXPECT_EQ(Calls(), "gone");
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ASequenceIsBuiltBeforeItPlaysAndTakesOnlyFreshTweens) {
  Tween started = Linear("y", 1, 1.0f);
  Sequence s = Tweens::Sequence();
  s.Append(Linear("x", 1, 1.0f));
  // This frame starts both s and the lone tween, which makes the two Append calls below invalid.
  ctx.Frame(0.25f);
  s.Append(Linear("z", 1, 1.0f));
  EXPECT_TRUE(ctx.log().Has("cannot be changed once it has started", true));
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);

  Sequence other = Tweens::Sequence();
  other.Append(started);
  EXPECT_TRUE(ctx.log().Has("has started cannot be put in a sequence", true));
  EXPECT_FLOAT_EQ(other.Duration(), 0.0f);
  // The refused tween is not harmed and keeps playing on its own.
  EXPECT_TRUE(started.IsPlaying());
}

TEST_F(SequenceTest, KillingBySequenceIdBeforeANewOneDropsTheOldEndStep) {
  bool appearing = false;
  auto appear = [&](float to) {
    // The kill must come before the flag is set and the new sequence is built, because the new one
    // carries the same id. Without it, the first sequence's end step would clear the flag 0.25 s
    // after its start, in the middle of the second fade.
    Tweens::Kill(42);
    appearing = true;
    Sequence s = Tweens::Sequence();
    s.SetId(42).Append(Linear("alpha", to, 0.25f).SetId(42)).AppendCallback([&] { appearing = false; });
    return s;
  };
  appear(1.0f);
  ctx.Frame(0.125f);
  Sequence second = appear(0.0f);
  ctx.Frame(0.125f);
  EXPECT_TRUE(appearing);
  // The first fade stopped at 0.5, and half of the way from there to 0 is 0.25.
  EXPECT_FLOAT_EQ(v["alpha"], 0.25f);  // the second fade goes on from where the first stopped
  ctx.Frame(0.125f);
  EXPECT_FALSE(appearing);
  EXPECT_EQ(v["alpha"], 0.0f);
  EXPECT_FALSE(second.IsActive());
}

TEST_F(SequenceTest, AnEmptySequenceCompletesAtItsFirstUpdate) {
  Tweens::Sequence().OnComplete(Note("complete"));
  // Building runs nothing, so a callback attached after creation is not missed.
  EXPECT_EQ(Calls(), "");
  ctx.Frame();
  EXPECT_EQ(Calls(), "complete");
}

TEST_F(SequenceTest, GotoJumpsWithoutCallbacksAndPlaysOnFromThere) {
  Sequence s = Tweens::Sequence();
  s.Append(Linear("x", 1, 0.5f).OnComplete(Note("x complete")))
      .AppendCallback(Note("cb"))
      .Append(Linear("y", 1, 0.5f))
      .AppendCallback(Note("end"));
  // 0.75 lies past the end of x and past "cb" at 0.5, and half way through y. What the jump skips
  // is not made up later: the next frame notes only "end".
  s.Goto(0.75f, true);
  EXPECT_EQ(v["x"], 1.0f);
  EXPECT_FLOAT_EQ(v["y"], 0.5f);
  EXPECT_EQ(Calls(), "");
  ctx.Frame(0.25f);
  EXPECT_EQ(v["y"], 1.0f);
  EXPECT_EQ(Calls(), "end");
}
