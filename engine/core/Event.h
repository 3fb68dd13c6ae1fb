#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

namespace detail {
struct EventStateBase {
  virtual ~EventStateBase() = default;
  virtual void Remove(std::uint64_t id) = 0;
};
}  // namespace detail

// Names one subscription; Unsubscribe with it. Empty tokens are harmless to unsubscribe.
struct EventToken {
  std::uint64_t id = 0;
  std::weak_ptr<detail::EventStateBase> event;
  explicit operator bool() const { return id != 0; }
};

// Multicast event. Raise calls the subscribers present when it starts, in subscription order;
// a subscriber removed while the raise runs is not called afterwards, and one added is not
// called until the next raise. Subscriptions of a member function on an engine object are
// skipped once that object is destroyed. Copying an event copies no subscribers.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : state_(std::make_shared<State>()) {}
  Event(const Event&) : state_(std::make_shared<State>()) {}
  Event& operator=(const Event&) {
    state_ = std::make_shared<State>();
    return *this;
  }
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  EventToken Subscribe(Handler fn) { return Add(std::move(fn), nullptr, {}, nullptr); }

  // Subscribes obj->method; Unsubscribe(obj, method) removes it again. A destroyed engine object
  // subscribes nothing.
  template <class T>
  EventToken Subscribe(T* obj, void (T::*method)(Args...)) {
    std::shared_ptr<LifeToken> life = LifeOf(obj);
    if (life && !life->target) return {};
    return Add([obj, method](Args... args) { (obj->*method)(args...); }, obj, MethodKey(method), std::move(life));
  }

  void Unsubscribe(const EventToken& token) {
    if (token.id) Remove(token.id);
  }
  // Removes the subscription of this very object (not of a destroyed one that had its address).
  template <class T>
  void Unsubscribe(T* obj, void (T::*method)(Args...)) {
    auto key = MethodKey(method);
    std::shared_ptr<LifeToken> life = LifeOf(obj);
    for (auto& s : state_->slots) {
      if (!s->removed && s->owner == obj && s->life == life && s->method == key) {
        Remove(s->id);
        return;
      }
    }
  }

  void Raise(Args... args) const {
    auto state = state_;  // a handler may replace or clear this event
    if (state->slots.empty()) return;
    state->DropDead();
    auto snapshot = state->slots;
    for (auto& s : snapshot) {
      if (s->removed) continue;
      if (s->life && !s->life->target) continue;
      s->fn(args...);
    }
  }
  void operator()(Args... args) const { Raise(args...); }

  void Clear() {
    for (auto& s : state_->slots) s->removed = true;
    state_->slots.clear();
  }
  // Live subscriptions (those of destroyed objects do not count).
  std::size_t Count() const {
    std::size_t n = 0;
    for (auto& slot : state_->slots) n += !slot->life || slot->life->target;
    return n;
  }
  bool empty() const { return Count() == 0; }

 private:
  using Key = std::vector<unsigned char>;
  template <class M>
  static Key MethodKey(M method) {
    Key k(sizeof(M));
    std::memcpy(k.data(), &method, sizeof(M));
    return k;
  }
  struct Slot {
    std::uint64_t id;
    Handler fn;
    const void* owner;
    Key method;
    std::shared_ptr<LifeToken> life;
    bool removed = false;
  };
  template <class T>
  static std::shared_ptr<LifeToken> LifeOf(T* obj) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return obj ? static_cast<Object*>(obj)->lifeToken() : nullptr;
    } else if constexpr (std::is_polymorphic_v<T>) {
      if (auto* o = dynamic_cast<Object*>(obj)) return o->lifeToken();
    }
    return nullptr;
  }
  struct State : detail::EventStateBase {
    std::vector<std::shared_ptr<Slot>> slots;
    std::uint64_t nextId = 1;
    // The slots of destroyed objects would otherwise stay for ever.
    void DropDead() {
      std::erase_if(slots, [](const std::shared_ptr<Slot>& slot) {
        if (!slot->life || slot->life->target) return false;
        slot->removed = true;
        return true;
      });
    }
    void Remove(std::uint64_t id) override {
      for (auto it = slots.begin(); it != slots.end(); ++it) {
        if ((*it)->id == id) {
          (*it)->removed = true;
          slots.erase(it);
          return;
        }
      }
    }
  };

  EventToken Add(Handler fn, const void* owner, Key method, std::shared_ptr<LifeToken> life) {
    state_->DropDead();
    auto slot = std::make_shared<Slot>();
    slot->id = state_->nextId++;
    slot->fn = std::move(fn);
    slot->owner = owner;
    slot->method = std::move(method);
    slot->life = std::move(life);
    state_->slots.push_back(slot);
    return EventToken{slot->id, state_};
  }
  void Remove(std::uint64_t id) { state_->Remove(id); }

  std::shared_ptr<State> state_;
};

// Unsubscribes when it goes (or when reset). Safe if the event went first.
class ScopedSubscription {
 public:
  ScopedSubscription() = default;
  ScopedSubscription(EventToken token) : token_(std::move(token)) {}
  ScopedSubscription(ScopedSubscription&& o) noexcept : token_(std::exchange(o.token_, {})) {}
  ScopedSubscription& operator=(ScopedSubscription&& o) noexcept {
    if (this != &o) {
      Reset();
      token_ = std::exchange(o.token_, {});
    }
    return *this;
  }
  ScopedSubscription(const ScopedSubscription&) = delete;
  ScopedSubscription& operator=(const ScopedSubscription&) = delete;
  ~ScopedSubscription() { Reset(); }

  void Reset() {
    if (auto ev = token_.event.lock()) ev->Remove(token_.id);
    token_ = {};
  }
  explicit operator bool() const { return static_cast<bool>(token_); }

 private:
  EventToken token_;
};

}  // namespace engine
