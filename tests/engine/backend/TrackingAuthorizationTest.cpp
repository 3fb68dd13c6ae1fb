/*
 * Asks for tracking permission on two platforms and checks the status, the callback and the number
 * of prompts. The platform is set before a request, as is the prompt's answer where there is a
 * prompt, and the callback runs in the next application update.
 */
#include <gtest/gtest.h>

#include "engine/backend/TrackingAuthorization.h"
#include "tests/engine/backend/BackendFixture.h"

namespace {

using Parlen::TrackingAuthorization;
using Status = TrackingAuthorization::Status;

class TrackingAuthorizationTest : public duz::test::BackendFixture {
 protected:
  // Returns the answer of one request. It must not arrive inside the call but with the single
  // update that follows; if it doesn't, the test fails and NotDetermined is returned.
  Status Request(TrackingAuthorization& tracking) {
    std::optional<Status> result;
    tracking.RequestAuthorization([&](Status s) { result = s; });
    EXPECT_FALSE(result);
    Parlen::Application::Update();
    EXPECT_TRUE(result);
    return result.value_or(Status::NotDetermined);
  }
};

TEST_F(TrackingAuthorizationTest, AndroidHasNoPromptAndIsAuthorised) {
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  TrackingAuthorization tracking;
  EXPECT_FALSE(TrackingAuthorization::IsAvailable());
  EXPECT_EQ(TrackingAuthorization::GetStatus(), Status::Authorized);
  EXPECT_EQ(Request(tracking), Status::Authorized);
  EXPECT_EQ(TrackingAuthorization::PromptCount(), 0);
}

TEST_F(TrackingAuthorizationTest, ThePlayerIsAskedOnceAndTheAnswerKeptAcrossRuns) {
  engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
  TrackingAuthorization::SetPromptAnswer(Status::Denied);
  {
    TrackingAuthorization tracking;
    EXPECT_TRUE(TrackingAuthorization::IsAvailable());
    EXPECT_EQ(TrackingAuthorization::GetStatus(), Status::NotDetermined);
    EXPECT_EQ(Request(tracking), Status::Denied);
  }
  Parlen::Application::Shutdown();
  // The prompt would now say yes, so the Denied below can only be the kept answer.
  TrackingAuthorization::SetPromptAnswer(Status::Authorized);
  TrackingAuthorization tracking;
  EXPECT_EQ(TrackingAuthorization::GetStatus(), Status::Denied);
  EXPECT_EQ(Request(tracking), Status::Denied);
  EXPECT_EQ(TrackingAuthorization::PromptCount(), 1);
}

}  // namespace
