/*
 * Turns the crash reporter's calls into lines of text, with consent as 0 or 1. A key "level" with
 * value "3" is recorded as "Crashlytics.SetCustomKey level 3", and nothing is stored besides the
 * record.
 */
#pragma once

#include <string>

#include "framework/services/IFirebaseCrashlyticsWrapper.h"
#include "tests/support/services/ScriptedStep.h"

namespace duz::test {

class FakeFirebaseCrashlyticsWrapper : public RuzaduVaved::Framework::Analytics::IFirebaseCrashlyticsWrapper,
                                       public RecordingDouble {
 public:
  using RecordingDouble::RecordingDouble;
  void InitKeys(bool consent) override { Record("Crashlytics.InitKeys " + std::to_string(consent)); }
  void SetCustomKey(const std::string& key, const std::string& value) override {
    Record("Crashlytics.SetCustomKey " + key + " " + value);
  }
};

}  // namespace duz::test
