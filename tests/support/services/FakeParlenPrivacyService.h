/*
 * Test double with a single call: Init is recorded, then gives a task that ends as scripted, or
 * throws itself for a Throw script.
 */
#pragma once

#include "framework/services/IParlenPrivacyService.h"
#include "tests/support/services/ScriptedStep.h"

namespace duz::test {

class FakeParlenPrivacyService : public RuzaduVaved::Framework::Backend::IParlenPrivacyService, public RecordingDouble {
 public:
  using RecordingDouble::RecordingDouble;
  StepScript init;
  engine::Task<> Init() override {
    Record("ParlenPrivacy.Init");
    return ScriptedTask(init, "ParlenPrivacy.Init");
  }
};

}  // namespace duz::test
