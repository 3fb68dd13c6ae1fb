/*
 * Records the Firebase start-up and then plays the init script, which a test sets beforehand; true
 * is the value passed along as the result.
 */
#pragma once

#include <string>

#include "framework/services/IFirebaseAppWrapper.h"
#include "tests/support/services/ScriptedStep.h"

namespace duz::test {

class FakeFirebaseAppWrapper : public RuzaduVaved::Framework::Analytics::IFirebaseAppWrapper, public RecordingDouble {
 public:
  using RecordingDouble::RecordingDouble;
  StepScript init;
  engine::Task<bool> Init() override {
    Record("FirebaseApp.Init");
    return ScriptedTask<bool>(init, "FirebaseApp.Init", true);
  }
};

}  // namespace duz::test
