#pragma once

#include <optional>
#include <string>

#include "framework/services/IParlenSessionService.h"
#include "tests/support/services/ScriptedStep.h"

namespace duz::test {

// No session of the client: Session gives nothing; the account id and the ban are set by tests.
class FakeParlenSessionService : public RuzaduVaved::Framework::Backend::IParlenSessionService,
                                 public RecordingDouble {
 public:
  using RecordingDouble::RecordingDouble;
  StepScript init;
  std::optional<std::string> accountId;
  bool banned = false;

  engine::Task<> Init() override {
    Record("ParlenSession.Init");
    return ScriptedTask(init, "ParlenSession.Init");
  }
  ::Parlen::Session* Session() override { return nullptr; }
  std::optional<std::string> GetParlenAccountId() override { return accountId; }
  bool IsPlayerBanned() override { return banned; }
  ::Parlen::DateTimeOffset GetBannedUntil() override { return {}; }
};

}  // namespace duz::test
