#pragma once

#include "engine/core/Component.h"

namespace RuzaduVaved::MenuSystem {

// On the fail menu's retry button: its click (wired in the template) replays the level, once.
class RetryButtonHandler : public engine::Behaviour {
 public:
  RetryButtonHandler() = default;
  RetryButtonHandler(const RetryButtonHandler& other) : engine::Behaviour(other) {}

  void OnRetryButtonClick();

 private:
  bool isClicked = false;
};

}  // namespace RuzaduVaved::MenuSystem
