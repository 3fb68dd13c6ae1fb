#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/MainThread.h"
#include "engine/core/Object.h"

namespace engine {

// A progress sink whose reports reach the handler through the main-thread queue: a report from
// any thread is handled on the frame loop (at the start of the next frame), in order. Given an
// owner (an engine object, usually the component that shows the progress), a report is dropped
// once the owner is destroyed, even one already queued.
template <class T>
class Progress {
 public:
  using Handler = std::function<void(const T&)>;

  Progress() = default;  // reports go nowhere
  explicit Progress(Handler handler) : handler_(std::make_shared<const Handler>(std::move(handler))) {}
  Progress(Object* owner, Handler handler)
      : handler_(std::make_shared<const Handler>(std::move(handler))),
        owner_(owner ? owner->lifeToken() : std::make_shared<LifeToken>()) {}
  template <class O>
    requires std::is_base_of_v<Object, O>
  Progress(O* owner, void (O::*method)(const T&))
      : Progress(owner, [owner, method](const T& value) { (owner->*method)(value); }) {}

  void Report(T value) const {
    if (!handler_ || !*handler_) return;
    MainThread::Post([handler = handler_, owner = owner_, value = std::move(value)] {
      // Read on the main thread only, where the owner is destroyed.
      if (owner && !owner->target) return;
      (*handler)(value);
    });
  }

 private:
  std::shared_ptr<const Handler> handler_;
  std::shared_ptr<LifeToken> owner_;  // null: no owner
};

}  // namespace engine
