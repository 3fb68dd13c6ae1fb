/*
 * Checks how tracking permission is requested and reported back as a status number in a string.
 * Requests go through the headless system dialogs; the callback gets its answer in a later frame
 * when a prompt is up, or at once when the status is already settled.
 */
#include "engine/platform/TrackingAuthorization.h"

#include <gtest/gtest.h>

#include "engine/platform/SystemDialogs.h"
#include "tests/support/GameTestContext.h"

namespace {

using engine::TrackingAuthorization;

TEST(TrackingAuthorizationTest, AsksOnceThenAnswersFromTheStatus) {
  duz::test::GameTestContext ctx;
  std::vector<std::string> answers;
  auto record = [&answers](const std::string& s) { answers.push_back(s); };
  engine::SystemDialogs::headless().SetAnswer(engine::SystemDialog::kTrackingAuthorization, 1);
  TrackingAuthorization::RequestAuthorization(record);
  // Made before any frame has run, so it joins the open prompt: two callbacks, one dialog.
  TrackingAuthorization::RequestAuthorization(record);
  EXPECT_TRUE(answers.empty()) << "the answer comes in a later frame";
  ctx.Frame();
  EXPECT_EQ(answers, (std::vector<std::string>{"3", "3"})) << "a request made while the prompt is up shares its answer";
  // Changing the scripted answer proves that the next request reads the stored status: it still
  // reports 3.
  engine::SystemDialogs::headless().SetAnswer(engine::SystemDialog::kTrackingAuthorization, 0);
  TrackingAuthorization::RequestAuthorization(record);
  EXPECT_EQ(answers.back(), "3");
  EXPECT_EQ(engine::SystemDialogs::headless().shown().size(), 1u) << "later requests show no prompt";
}

TEST(TrackingAuthorizationTest, RestrictedDeviceAndAPromptLeftOpen) {
  duz::test::GameTestContext ctx;
  std::vector<std::string> answers;
  auto record = [&answers](const std::string& s) { answers.push_back(s); };
  // A restricted device answers 1 without a prompt or a frame. The restriction is lifted before
  // the second request, which then has to ask.
  TrackingAuthorization::SetRestricted(true);
  TrackingAuthorization::RequestAuthorization(record);
  TrackingAuthorization::SetRestricted(false);
  engine::SystemDialogs::headless().SetHolding(true);
  TrackingAuthorization::RequestAuthorization(record);
  EXPECT_EQ(answers, std::vector<std::string>{"1"});
  // Minus one stands for no button at all, so the callback gets 0 and the status stays open.
  engine::SystemDialogs::headless().AnswerPending(-1);
  EXPECT_EQ(answers, (std::vector<std::string>{"1", "0"})) << "a prompt that went away leaves it undetermined";
  EXPECT_EQ(TrackingAuthorization::status(), TrackingAuthorization::Status::NotDetermined);
}

}  // namespace
