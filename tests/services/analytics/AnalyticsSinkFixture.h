#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdk/common/SdkCallLog.h"
#include "framework/common/ZorvikLog.h"
#include "tests/support/GameTestContext.h"

namespace duz::test {

// A fresh engine (so fresh SDK stand-ins) with the framework's log at its most verbose.
class AnalyticsSinkFixture : public ::testing::Test {
 protected:
  AnalyticsSinkFixture() { RuzaduVaved::Framework::Common::ZorvikLog::SetLogLevel(RuzaduVaved::Framework::Common::ZorvikLogLevel::DEBUG); }
  ~AnalyticsSinkFixture() override { RuzaduVaved::Framework::Common::ZorvikLog::ResetForTests(); }

  // The SDK calls named `call`.
  static std::vector<engine::SdkCall> Named(const std::vector<engine::SdkCall>& calls, const std::string& call) {
    std::vector<engine::SdkCall> out;
    for (const auto& c : calls) {
      if (c.name == call) out.push_back(c);
    }
    return out;
  }

  GameTestContext ctx_;
};

}  // namespace duz::test
