#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Answers of device services and outside SDKs, handed back through the frame loop as their
// services would send them to the main thread. An answer runs early in the first frame whose
// unscaled time has reached its due time, never inside the call that queued it; answers due
// together run in due order, then in the order queued; one queued while answers run waits for
// the next frame. An exception thrown by an answer is logged as an error and the others still
// run. Per-engine: what is queued ends, unanswered, with its engine. Main thread only.
class CallbackQueue {
 public:
  using Id = std::uint64_t;

  // Queues `fn` for `delaySeconds` of unscaled time from now (a negative delay counts as 0).
  // An infinite or NaN delay is an answer that never comes: nothing is queued and 0 returned.
  static Id Post(double delaySeconds, std::function<void()> fn);
  // Drops an answer that has not run; false when there is none under `id`.
  static bool Cancel(Id id);
  static std::size_t pending();
};

}  // namespace engine
