#pragma once

#include <utility>

namespace engine {

// A member that copies of its owner do not take: a copy starts with a fresh T (its default
// member initialisers), as the original did. Components keep their run-time state (caches,
// registrations, what a drag or a playback is doing) in one, so their copy constructors can
// follow their members by default and a field added later is copied without being listed.
template <class T>
class Transient {
 public:
  Transient() = default;
  Transient(const Transient&) {}
  Transient& operator=(const Transient&) { return *this; }
  Transient(Transient&&) = delete;
  Transient& operator=(Transient&&) = delete;

  T& operator*() { return value_; }
  const T& operator*() const { return value_; }
  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }

 private:
  T value_{};
};

}  // namespace engine
