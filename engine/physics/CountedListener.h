#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

// Counts the live objects implementing the handler interface T, so that the physics step can
// leave out gathering what no one would hear. The generation changes whenever one is made or
// destroyed, so a list of an object's handlers stays good while it does not.
template <class T>
class CountedListener {
 public:
  static bool anyAlive() { return count_.load(std::memory_order_relaxed) > 0; }
  static std::uint64_t generation() { return generation_.load(std::memory_order_relaxed); }

 protected:
  CountedListener() {
    count_.fetch_add(1, std::memory_order_relaxed);
    generation_.fetch_add(1, std::memory_order_relaxed);
  }
  CountedListener(const CountedListener&) : CountedListener() {}
  CountedListener& operator=(const CountedListener&) { return *this; }
  ~CountedListener() {
    count_.fetch_sub(1, std::memory_order_relaxed);
    generation_.fetch_add(1, std::memory_order_relaxed);
  }

 private:
  static inline std::atomic<int> count_{0};
  static inline std::atomic<std::uint64_t> generation_{1};
};

}  // namespace engine
