#pragma once

#include <functional>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

// A handle to a sequence: a timeline of tweens and callbacks that plays as one tween. It is
// built before it first advances; a tween put in it stops being controlled on its own (its
// delay becomes its place in the timeline, endless loops become one).
class Sequence : public TweenHandle<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(const detail::TweenCore* core) : TweenHandle(core) {}

  // At the end of the timeline.
  Sequence& Append(const Tween& tween);
  // At the start, everything else moving later by its length.
  Sequence& Prepend(const Tween& tween);
  // At the start of the tween put in last.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atSeconds, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& PrependCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);
};

}  // namespace engine
