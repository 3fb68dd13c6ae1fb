/*
 * Test double with a synchronous start-up call: it is recorded, then throws for a Throw or Fail
 * script and returns at once for the others, Hang and Late included.
 */
#pragma once

#include "framework/services/IParlenAnalyticsService.h"
#include "tests/support/services/ScriptedStep.h"

namespace duz::test {

class FakeParlenAnalyticsService : public RuzaduVaved::Framework::Backend::IParlenAnalyticsService,
                                   public RecordingDouble {
 public:
  using RecordingDouble::RecordingDouble;
  StepScript init;
  void Init() override {
    Record("ParlenAnalytics.Init");
    ScriptedCall(init, "ParlenAnalytics.Init");
  }
};

}  // namespace duz::test
