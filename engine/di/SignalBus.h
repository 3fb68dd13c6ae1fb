#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Event.h"
#include "engine/core/TypeName.h"

namespace engine {

// Typed signals between objects that do not know each other. A signal type is declared once
// (usually by an installer); subscribing to or firing a signal that was never declared writes an
// error to the log and does nothing, so a missing declaration shows without stopping the game.
// Handlers run in subscription order; one may unsubscribe itself or others while a fire runs
// (a removed handler is not called afterwards, an added one from the next fire on).
class SignalBus {
 public:
  template <class S>
  void DeclareSignal() {
    auto& slot = signals_[std::type_index(typeid(S))];
    if (!slot) slot = std::make_unique<Signal<S>>();
  }
  template <class S>
  bool IsDeclared() const {
    return signals_.count(std::type_index(typeid(S))) != 0;
  }

  template <class S>
  EventToken Subscribe(std::function<void(const S&)> handler) {
    Signal<S>* signal = Find<S>("Subscribe");
    return signal ? signal->event.Subscribe(std::move(handler)) : EventToken{};
  }
  // Skipped once `owner` (an engine object) is destroyed.
  template <class S, class T>
  EventToken Subscribe(T* owner, void (T::*method)(const S&)) {
    Signal<S>* signal = Find<S>("Subscribe");
    return signal ? signal->event.Subscribe(owner, method) : EventToken{};
  }
  void Unsubscribe(const EventToken& token);

  template <class S>
  void Fire(const S& signal) {
    if (Signal<S>* s = Find<S>("Fire")) s->event.Raise(signal);
  }

 private:
  struct SignalBase {
    virtual ~SignalBase() = default;
  };
  template <class S>
  struct Signal : SignalBase {
    Event<const S&> event;
  };

  template <class S>
  Signal<S>* Find(const char* action) {
    auto it = signals_.find(std::type_index(typeid(S)));
    if (it == signals_.end()) {
      ReportUndeclared(TypeName<S>(), action);
      return nullptr;
    }
    return static_cast<Signal<S>*>(it->second.get());
  }
  static void ReportUndeclared(const std::string& signal, const char* action);

  std::unordered_map<std::type_index, std::unique_ptr<SignalBase>> signals_;
};

}  // namespace engine
