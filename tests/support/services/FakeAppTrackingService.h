/*
 * Answers the tracking question with Authorized, both from Init and from the stored result, even
 * before Init has run.
 */
#pragma once

#include "framework/common/IAppTrackingService.h"
#include "tests/support/services/ScriptedStep.h"

namespace duz::test {

class FakeAppTrackingService : public RuzaduVaved::Framework::Common::IAppTrackingService, public RecordingDouble {
 public:
  using Result = RuzaduVaved::Framework::Common::AppTrackingResult;
  using RecordingDouble::RecordingDouble;
  int DidShowAppTracking() const override { return 0; }
  Result trackingResult() const override { return Result::Authorized; }
  engine::Task<Result> Init() override {
    Record("AppTracking.Init");
    // The script is empty and fixed, so unlike other doubles this one gives tests no way to change
    // how Init goes.
    return ScriptedTask<Result>({}, "AppTracking.Init", Result::Authorized);
  }
};

}  // namespace duz::test
