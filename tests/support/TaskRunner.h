#pragma once

// Header-only, for test programs that link engine_async.

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/async/Run.h"
#include "engine/async/Task.h"
#include "engine/core/Time.h"
#include "tests/support/GameTestContext.h"

namespace duz::test {

// `what` followed by the frame count, for recording when something ran.
inline std::string Stamp(const std::string& what) { return what + std::to_string(engine::Time::frameCount()); }

namespace task_runner_detail {
template <class T>
struct Outcome {
  bool done = false;
  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
  std::exception_ptr error;
};

template <class T>
engine::Task<> Capture(engine::Task<T> task, std::shared_ptr<Outcome<T>> out) {
  try {
    if constexpr (std::is_void_v<T>) {
      co_await std::move(task);
      out->value.emplace();
    } else {
      out->value.emplace(co_await std::move(task));
    }
  } catch (...) {
    out->error = std::current_exception();
  }
  out->done = true;
}
}  // namespace task_runner_detail

// Runs `task` (detached) and steps frames of `dt` until it ends: gives its value or rethrows
// its exception; throws std::runtime_error when it is still running after `maxFrames` frames.
template <class T>
T RunToCompletion(GameTestContext& ctx, engine::Task<T> task, int maxFrames = 600,
                  float dt = GameTestContext::kFrame) {
  auto out = std::make_shared<task_runner_detail::Outcome<T>>();
  engine::RunDetached(task_runner_detail::Capture(std::move(task), out));
  for (int i = 0; i < maxFrames && !out->done; ++i) ctx.Frame(dt);
  if (!out->done) throw std::runtime_error("task still running after " + std::to_string(maxFrames) + " frames");
  if (out->error) std::rethrow_exception(out->error);
  if constexpr (!std::is_void_v<T>) return std::move(*out->value);
}

}  // namespace duz::test
