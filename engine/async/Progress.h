#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/MainThread.h"

namespace engine {

// A progress sink whose reports reach the handler through the main-thread queue: a report from
// any thread is handled on the frame loop (at the start of the next frame), in order.
template <class T>
class Progress {
 public:
  using Handler = std::function<void(const T&)>;

  Progress() = default;  // reports go nowhere
  explicit Progress(Handler handler) : handler_(std::make_shared<const Handler>(std::move(handler))) {}

  void Report(T value) const {
    if (!handler_ || !*handler_) return;
    MainThread::Post([handler = handler_, value = std::move(value)] { (*handler)(value); });
  }

 private:
  std::shared_ptr<const Handler> handler_;
};

}  // namespace engine
