#pragma once

#include "engine/async/Task.h"

namespace RuzaduVaved::Framework::Backend {

// The back-end terms dialog, as the start-up waits for it (step "parlen_privacy").
class IParlenPrivacyService {
 public:
  virtual ~IParlenPrivacyService() = default;
  // Completes when the terms are accepted or the dialog reports an error; at once without a
  // ready session.
  virtual engine::Task<> Init() = 0;
};

}  // namespace RuzaduVaved::Framework::Backend
