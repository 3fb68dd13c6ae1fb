#pragma once

#include <atomic>

namespace engine {

// Counts the live objects implementing the handler interface T, so that the physics step can
// leave out gathering what no one would hear.
template <class T>
class CountedListener {
 public:
  static bool anyAlive() { return count_.load(std::memory_order_relaxed) > 0; }

 protected:
  CountedListener() { count_.fetch_add(1, std::memory_order_relaxed); }
  CountedListener(const CountedListener&) : CountedListener() {}
  CountedListener& operator=(const CountedListener&) { return *this; }
  ~CountedListener() { count_.fetch_sub(1, std::memory_order_relaxed); }

 private:
  static inline std::atomic<int> count_{0};
};

}  // namespace engine
