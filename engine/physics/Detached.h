#pragma once

#include <memory>

namespace engine {

// Engine-side state owned by one component instance. A copied component (a copied object or
// template) starts with none, so two components never share a body or a shape. T may be
// incomplete wherever the owner is only declared, constructed or destroyed.
template <class T>
class Detached {
 public:
  Detached() = default;
  Detached(const Detached&) {}
  Detached& operator=(const Detached&) { return *this; }
  ~Detached() = default;

  T* get() const { return p_.get(); }
  T* operator->() const { return p_.get(); }
  explicit operator bool() const { return p_ != nullptr; }
  T& Ensure() {
    if (!p_) p_ = Owned(new T());
    return *p_;
  }
  void Reset() { p_.reset(); }
  void Set(std::unique_ptr<T> p) { p_ = Owned(p.release()); }

 private:
  using Deleter = void (*)(T*);
  static std::unique_ptr<T, Deleter> Owned(T* p) {
    return std::unique_ptr<T, Deleter>(p, [](T* t) { delete t; });
  }
  std::unique_ptr<T, Deleter> p_{nullptr, nullptr};
};

}  // namespace engine
