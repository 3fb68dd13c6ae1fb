/*
 * Builds a sequence's timeline through chained calls. Each call asks Building for a core that may
 * still change, then hands a tween to the manager's Nest with a start time, or edits the core
 * directly for intervals and callbacks. When Building gives null the call does nothing and still
 * returns the handle, so a chain carries on.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {

using detail::SequenceCore;

namespace {
// The sequence behind a handle while it can still be built.
SequenceCore* Building(const TweenHandleBase& handle) {
  detail::TweenCore* c = handle.core();
  if (!c || !c->isSequence) return nullptr;
  auto* s = static_cast<SequenceCore*>(c);
  // Later changes would upset a playhead already moving, or a length the parent has already
  // recorded in its item.
  if (s->startupDone || s->parent) {
    Log::Warning("A sequence cannot be changed once it has started or sits in another sequence");
    return nullptr;
  }
  return s;
}
}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
  if (SequenceCore* s = Building(*this)) s->manager->Nest(s, tween.core(), s->duration);
  return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
  SequenceCore* s = Building(*this);
  detail::TweenCore* t = tween.core();
  if (!s || !t) return *this;
  // The length is taken before nesting, while the tween still has its own delay. Endless loops
  // count as a single pass.
  double length = t->delay + t->FullDuration();
  if (t->loops < 0) length = t->delay + t->duration;
  double lastInsert = s->lastInsert;
  // Making room first puts the existing items behind the new one at 0. If nesting is refused, the
  // shift and the Join position are restored.
  s->Shift(length);
  if (!s->manager->Nest(s, t, 0.0)) {
    s->Shift(-length);
    s->lastInsert = lastInsert;
  }
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (SequenceCore* s = Building(*this)) s->manager->Nest(s, tween.core(), s->lastInsert);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  // Negative times are moved to the start of the timeline.
  if (SequenceCore* s = Building(*this)) s->manager->Nest(s, tween.core(), atSeconds > 0.0f ? atSeconds : 0.0);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  SequenceCore* s = Building(*this);
  // No item is stored; a longer duration is enough. After 2 seconds, an interval of 0.5 puts the
  // next Append at 2.5.
  if (s && seconds > 0.0f) s->duration += seconds;
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  SequenceCore* s = Building(*this);
  if (s && seconds > 0.0f) {
    s->Shift(seconds);
    // Shift leaves lastInsert alone, so without this Join would land too early by the length of
    // the interval.
    s->lastInsert += seconds;
  }
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  // A callback has no length and doesn't touch lastInsert, so a following Join still pairs with
  // the last tween.
  if (SequenceCore* s = Building(*this)) s->InsertCallback(s->duration, std::move(callback));
  return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> callback) {
  if (SequenceCore* s = Building(*this)) s->InsertCallback(0.0, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  if (SequenceCore* s = Building(*this)) s->InsertCallback(atSeconds > 0.0f ? atSeconds : 0.0, std::move(callback));
  return *this;
}

}  // namespace engine
