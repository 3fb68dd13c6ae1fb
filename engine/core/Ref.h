#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// Weak handle to an engine object (or to an interface of one). Reads empty once its target
// is destroyed, so "the cached X while it is alive, else fetch again" is `if (!x) x = ...`.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* ptr) { Reset(ptr); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : token_(other.token()), ptr_(other.raw()) {}

  Ref& operator=(T* ptr) {
    Reset(ptr);
    return *this;
  }
  Ref& operator=(std::nullptr_t) {
    token_.reset();
    ptr_ = nullptr;
    return *this;
  }

  T* get() const { return (token_ && token_->target) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }

  // Same target (both empty counts as the same).
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

  const std::shared_ptr<LifeToken>& token() const { return token_; }
  T* raw() const { return ptr_; }

 private:
  void Reset(T* ptr) {
    ptr_ = ptr;
    token_.reset();
    if (!ptr) return;
    const Object* obj;
    if constexpr (std::is_base_of_v<Object, T>) {
      obj = static_cast<const Object*>(ptr);
    } else {
      obj = dynamic_cast<const Object*>(ptr);
    }
    if (obj) token_ = obj->lifeToken();
  }

  std::shared_ptr<LifeToken> token_;
  T* ptr_ = nullptr;
};

// True when p points at a live object (null and destroyed objects are false).
inline bool IsAlive(const Object* p) { return p != nullptr && p->alive(); }

}  // namespace engine
