#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/CloneFixups.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

// The event of a widget, with two kinds of listeners:
//  - wired ones, connected by the content that builds a scene or template (Wire). They are part
//    of the widget: RemoveAllListeners keeps them, and copying the widget copies them, pointed
//    at the copies when their target is inside the copied tree;
//  - run-time ones, added by game code (AddListener, or Subscribe as on any Event). They are
//    not copied, and RemoveAllListeners removes them all.
// Invoke calls the wired listeners in wiring order, then the run-time ones in subscription
// order (with the snapshot rules of Event). A listener on a destroyed object is skipped.
template <class... Args>
class UiEvent {
 public:
  using Handler = std::function<void(Args...)>;

  UiEvent() = default;
  UiEvent(const UiEvent& other) : wired_(other.wired_) { WatchCopy(); }
  UiEvent& operator=(const UiEvent& other) {
    if (this != &other) {
      wired_ = other.wired_;
      runtime_ = Event<Args...>();
      WatchCopy();
    }
    return *this;
  }
  UiEvent(UiEvent&& other) noexcept : wired_(std::move(other.wired_)), runtime_(std::move(other.runtime_)) {
    WatchCopy();
  }
  UiEvent& operator=(UiEvent&& other) noexcept {
    wired_ = std::move(other.wired_);
    runtime_ = std::move(other.runtime_);
    WatchCopy();
    return *this;
  }
  ~UiEvent() {
    if (watched_) CloneFixups::Unregister(this);
  }

  // ---- content wiring
  template <class T>
  void Wire(T* target, void (T::*method)(Args...)) {
    static_assert(std::is_base_of_v<Object, T>, "a wired listener's target is an engine object");
    if (!target) return;
    wired_.push_back(Wired{target, target->lifeToken(), [method](Object* o, Args... args) {
                             (static_cast<T*>(o)->*method)(args...);
                           }});
  }
  // A method that ignores the event's arguments.
  template <class T>
    requires(sizeof...(Args) > 0)
  void Wire(T* target, void (T::*method)()) {
    static_assert(std::is_base_of_v<Object, T>, "a wired listener's target is an engine object");
    if (!target) return;
    wired_.push_back(
        Wired{target, target->lifeToken(), [method](Object* o, Args...) { (static_cast<T*>(o)->*method)(); }});
  }
  // A call bound to no object.
  void Wire(Handler fn) {
    if (!fn) return;
    wired_.push_back(Wired{nullptr, nullptr, [fn = std::move(fn)](Object*, Args... args) { fn(args...); }});
  }
  std::size_t wiredCount() const { return wired_.size(); }
  // The object the wired listener `index` calls, or null (a plain call, a destroyed target).
  Object* WiredTarget(std::size_t index) const {
    if (index >= wired_.size()) return nullptr;
    const Wired& w = wired_[index];
    return w.life && w.life->target ? w.target : nullptr;
  }

  // ---- run-time listeners
  EventToken AddListener(Handler fn) { return runtime_.Subscribe(std::move(fn)); }
  template <class T>
  EventToken AddListener(T* obj, void (T::*method)(Args...)) {
    return runtime_.Subscribe(obj, method);
  }
  void RemoveListener(const EventToken& token) { runtime_.Unsubscribe(token); }
  template <class T>
  void RemoveListener(T* obj, void (T::*method)(Args...)) {
    runtime_.Unsubscribe(obj, method);
  }
  // Removes every run-time listener; the wiring stays.
  void RemoveAllListeners() { runtime_.Clear(); }
  std::size_t listenerCount() const { return runtime_.Count(); }

  // The same, as on every Event.
  EventToken Subscribe(Handler fn) { return AddListener(std::move(fn)); }
  template <class T>
  EventToken Subscribe(T* obj, void (T::*method)(Args...)) {
    return AddListener(obj, method);
  }
  void Unsubscribe(const EventToken& token) { RemoveListener(token); }
  template <class T>
  void Unsubscribe(T* obj, void (T::*method)(Args...)) {
    RemoveListener(obj, method);
  }

  void Invoke(Args... args) const {
    if (!wired_.empty()) {
      // A listener may rewire this event while it runs.
      std::vector<Wired> snapshot = wired_;
      for (const Wired& w : snapshot) {
        if (w.life && !w.life->target) continue;
        w.call(w.target, args...);
      }
    }
    runtime_.Raise(args...);
  }
  void Raise(Args... args) const { Invoke(args...); }
  void operator()(Args... args) const { Invoke(args...); }

 private:
  struct Wired {
    Object* target;
    std::shared_ptr<LifeToken> life;
    std::function<void(Object*, Args...)> call;
  };

  // A copy made while an object tree is copied is pointed at the copies once the tree is done.
  void WatchCopy() {
    if (wired_.empty() || !CloneFixups::active()) return;
    watched_ = true;
    CloneFixups::Register(this, [this](const CloneMap& map) {
      watched_ = false;
      for (Wired& w : wired_) {
        if (!w.target) continue;
        if (Object* copy = map.Find(w.target)) {
          w.target = copy;
          w.life = copy->lifeToken();
        }
      }
    });
  }

  std::vector<Wired> wired_;
  Event<Args...> runtime_;
  bool watched_ = false;
};

}  // namespace engine
