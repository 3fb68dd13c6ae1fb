#pragma once

#include "engine/async/Task.h"

namespace RuzaduVaved::Framework::Analytics {

// What the start-up asks of the Firebase app wrapper (step "firebase_app_init").
class IFirebaseAppWrapper {
 public:
  virtual ~IFirebaseAppWrapper() = default;
  // Once per run: checks and fixes the dependencies; gives whether Firebase is available.
  virtual engine::Task<bool> Init() = 0;
};

}  // namespace RuzaduVaved::Framework::Analytics
