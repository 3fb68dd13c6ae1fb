/*
 * Plays a sorted list of tweens and callbacks as one tween. Show eases the position over the whole
 * timeline and passes it to Render, which compares it with the last rendered position, updates
 * child tweens and fires the callbacks in between. Nested sequences take the same path through
 * GotoElapsed. Callbacks can kill or recycle the root, so Render checks for that after each call
 * out and stops at once.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

namespace engine::detail {

// The upper bound lands behind items with an equal start, which keeps ties in insertion order. The
// duration only grows here, so an earlier interval isn't lost.
void SequenceCore::Place(Item item) {
  auto pos = std::upper_bound(items.begin(), items.end(), item.start,
                              [](double t, const Item& i) { return t < i.start; });
  if (item.end > duration) duration = item.end;
  items.insert(pos, std::move(item));
}

void SequenceCore::InsertTween(double at, TweenCore* tween) {
  Item item;
  item.start = at;
  // The length is recorded now, so the tween's timing must be final before it goes in.
  item.end = at + tween->FullDuration();
  item.tween = tween;
  lastInsert = at;
  Place(std::move(item));
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
  Item item;
  item.start = at;
  item.end = at;
  item.callback = std::move(callback);
  Place(std::move(item));
}

// Moving all items equally keeps them sorted. A negative value undoes an earlier shift; lastInsert
// is left to the caller.
void SequenceCore::Shift(double by) {
  for (Item& i : items) {
    i.start += by;
    i.end += by;
  }
  duration += by;
}

bool SequenceCore::Show(double displayed, int, GotoMode mode) {
  double to = displayed;
  // Eases the timeline as a whole: at 2 of 4 seconds, an ease giving 0.25 shows position 1. The
  // duration check avoids dividing by zero.
  if (duration > 0.0 && (ease != Ease::Linear || easeFunction || useEaseCurve)) to = EaseAt(displayed / duration) * duration;
  return Render(to, mode);
}

void SequenceCore::RestartLoop() {
  // Jump rewinds the children without firing callbacks; the flag then lets those at the start fire
  // again in the new loop.
  if (renderedPos > 0.0) Render(0.0, GotoMode::Jump);
  atLoopStart = true;
}

bool SequenceCore::Render(double to, GotoMode mode) {
  TweenCore* root = Root();
  // The version is noted so that a root recycled during a callback is told apart from the one
  // being rendered.
  const std::uint32_t ver = root->version;
  const double from = renderedPos;
  const bool fire = mode != GotoMode::Jump;
  auto interrupted = [&] { return root->killed || root->version != ver; };
  renderedPos = to;
  if (to >= from) {
    const bool includeFrom = atLoopStart;
    // A jump that doesn't move keeps the flag, so callbacks at the start still wait for real
    // playback.
    if (fire || to > from) atLoopStart = false;
    // Index loop: a callback may not add items (the sequence is locked once it plays), but
    // the vector is re-read in case a callback runs code that inspects it.
    for (std::size_t i = 0; i < items.size(); ++i) {
      Item& item = items[i];
      if (item.start > to + kTimeEpsilon) break;
      if (!item.tween) {
        // The range leaves out from and includes to, so a callback fires once: going 1 to 2 and
        // then 2 to 3, one at 2 runs in the first step only.
        bool reached = item.start > from + kTimeEpsilon || (includeFrom && item.start >= from - kTimeEpsilon);
        if (fire && reached && !Fire(item.callback, root, ver)) return false;
        continue;
      }
      TweenCore* t = item.tween;
      // A tween past its end gets its full length, so it lands on its final value however long the
      // frame was.
      double local = to + kTimeEpsilon >= item.end ? t->FullDuration() : to - item.start;
      if (!t->GotoElapsed(local, mode) || interrupted()) return false;
    }
  } else {
    // Going back runs last to first, so where two tweens drive one value, the earlier one writes
    // last and wins.
    for (std::size_t n = items.size(); n-- > 0;) {
      Item& item = items[n];
      if (item.start > from + kTimeEpsilon) continue;
      if (!item.tween) {
        bool reached = item.start < from - kTimeEpsilon && item.start >= to - kTimeEpsilon;
        if (fire && reached && !Fire(item.callback, root, ver)) return false;
        continue;
      }
      TweenCore* t = item.tween;
      // A child that never started has shown nothing, so there is nothing to rewind.
      if (!t->startupDone) continue;
      if (!t->GotoElapsed(to - item.start, mode) || interrupted()) return false;
    }
    if (mode == GotoMode::Jump && to <= kTimeEpsilon) atLoopStart = true;
  }
  return !interrupted();
}

bool SequenceCore::BindingsDead() const {
  // One dead binding among the children, nested ones included, counts for the whole sequence.
  if (OwnBindingDead()) return true;
  for (const Item& i : items) {
    if (i.tween && i.tween->BindingsDead()) return true;
  }
  return false;
}

void SequenceCore::Reset() {
  TweenCore::Reset();
  // The items hold plain pointers, so clearing them releases the callbacks but doesn't delete the
  // child tweens.
  items.clear();
  lastInsert = 0.0;
  renderedPos = 0.0;
  atLoopStart = true;
}

}  // namespace engine::detail
