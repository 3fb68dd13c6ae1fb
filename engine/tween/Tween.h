#pragma once

#include "engine/tween/TweenHandle.h"

namespace engine {

// A handle to a tween or a sequence (see TweenHandle for what it does). Cheap to copy; empty
// once the tween is gone.
class Tween : public TweenHandle<Tween> {
 public:
  Tween() = default;
  Tween(const TweenHandleBase& other) { CopyFrom(other); }
  explicit Tween(const detail::TweenCore* core) : TweenHandle(core) {}
};

}  // namespace engine
