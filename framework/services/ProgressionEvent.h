#pragma once

#include <string>

#include "framework/services/ExtraParams.h"

namespace RuzaduVaved::Framework::Analytics {

// One step of the player's progress (a level start or end) in the form every analytics sink
// takes. The framework passes it on without reading it.
class ProgressionEvent {
 public:
  ProgressionEvent() = default;
  virtual ~ProgressionEvent() = default;
  ProgressionEvent(const ProgressionEvent&) = default;
  ProgressionEvent& operator=(const ProgressionEvent&) = default;

  std::string Progression01;
  std::string Progression02;
  std::string ProgressionType;  // may be empty
  float duration = 0.0f;
  int attempt = 1;
  ExtraParams EventParams = ExtraParams::object();
};

}  // namespace RuzaduVaved::Framework::Analytics
