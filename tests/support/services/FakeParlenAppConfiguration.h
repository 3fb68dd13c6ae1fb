#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/Waits.h"
#include "framework/services/IParlenAppConfiguration.h"
#include "tests/support/services/ScriptedStep.h"

namespace duz::test {

// Init as scripted; when `rules` are given they are announced as the fetch ends (for a Late
// script, at its late moment, whether or not anyone still waits).
class FakeParlenAppConfiguration : public RuzaduVaved::Framework::Backend::IParlenAppConfiguration,
                                   public RecordingDouble {
 public:
  using RecordingDouble::RecordingDouble;
  StepScript init;
  std::optional<std::vector<std::string>> rules;

  engine::Task<> Init() override {
    Record("ParlenAppConfiguration.Init");
    if (init.outcome == StepOutcome::Throw) throw std::runtime_error("ParlenAppConfiguration.Init threw");
    return Fetch(this, init);
  }

 private:
  static engine::Task<> Fetch(FakeParlenAppConfiguration* self, StepScript script) {
    StepScript wait = script;
    if (script.outcome == StepOutcome::Late) {
      co_await engine::Delay(script.lateSeconds);
      wait = StepScript::Completes();
    }
    if (script.outcome != StepOutcome::Fail && script.outcome != StepOutcome::Hang && self->rules) {
      self->OnRulesFetched.Raise(*self->rules);
    }
    co_await ScriptedTask(wait, "ParlenAppConfiguration.Init");
  }
};

}  // namespace duz::test
