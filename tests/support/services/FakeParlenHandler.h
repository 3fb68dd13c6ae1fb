/*
 * Stands in for the back-end handler: its synchronous Init is recorded and then throws for a Throw
 * or Fail script, while a pause is only recorded, as 1 or 0.
 */
#pragma once

#include <string>

#include "framework/services/IParlenHandler.h"
#include "tests/support/services/ScriptedStep.h"

namespace duz::test {

class FakeParlenHandler : public RuzaduVaved::Framework::Backend::IParlenHandler, public RecordingDouble {
 public:
  using RecordingDouble::RecordingDouble;
  StepScript init;
  void Init() override {
    Record("ParlenHandler.Init");
    ScriptedCall(init, "ParlenHandler.Init");
  }
  void OnApplicationPaused(bool paused) override { Record("ParlenHandler.OnApplicationPaused " + std::to_string(paused)); }
};

}  // namespace duz::test
