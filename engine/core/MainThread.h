#pragma once

#include <functional>

namespace engine {

// Work handed from other threads to the frame loop; runs at the start of the next frame, in order.
class MainThread {
 public:
  static void Post(std::function<void()> work);
  // Runs what is queued (the frame loop calls this).
  static void Drain();
  static void Clear();
};

}  // namespace engine
