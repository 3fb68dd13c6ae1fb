/*
 * Stands in for the game analytics wrapper in tests: the prepare call is recorded first and then
 * plays its script, so a scripted throw still leaves its record behind.
 */
#pragma once

#include <string>

#include "framework/services/IGameAnalyticsWrapper.h"
#include "tests/support/services/ScriptedStep.h"

namespace duz::test {

class FakeGameAnalyticsWrapper : public RuzaduVaved::Framework::Analytics::IGameAnalyticsWrapper,
                                 public RecordingDouble {
 public:
  using RecordingDouble::RecordingDouble;
  StepScript prepare;
  void PrepareGameAnalytics(const RuzaduVaved::Framework::Settings::ZorvikFrameworkSettings&) override {
    Record("PrepareGameAnalytics");
    ScriptedCall(prepare, "PrepareGameAnalytics");
  }
};

}  // namespace duz::test
