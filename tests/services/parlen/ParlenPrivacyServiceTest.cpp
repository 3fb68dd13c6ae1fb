/*
 * Checks how the start-up deals with the terms dialog and with the tracking question. The dialog
 * tests script the dismissals or the server's faults, await Init, and then compare how often the
 * dialog was shown. Acceptance is kept by the server per player, so it can be looked up there and
 * still holds after NewRun. The tracking test builds its services directly, since the answer
 * depends on the platform set at the time.
 */
#include <gtest/gtest.h>

#include "engine/backend/Application.h"
#include "engine/backend/TosDialog.h"
#include "engine/backend/TrackingAuthorization.h"
#include "services/parlen/ParlenAppTransparencyService.h"
#include "services/parlen/ParlenPrivacyService.h"
#include "tests/services/parlen/ParlenFixture.h"

namespace {

using RuzaduVaved::Framework::Backend::ParlenAppTransparencyService;
using RuzaduVaved::Framework::Backend::ParlenPrivacyService;
using RuzaduVaved::Framework::Common::AppTrackingResult;

class ParlenPrivacyServiceTest : public duz::test::ParlenFixture {
 protected:
  ParlenPrivacyService* Privacy() { return Resolve<ParlenPrivacyService>(); }
};

TEST_F(ParlenPrivacyServiceTest, TheDialogComesBackAfterEveryDismissalUntilItIsAccepted) {
  auto& server = StartServer();
  StartSession();
  // Two dismissals and the acceptance after them make 2 + 1 = 3 showings.
  Parlen::TosDialog::SetHeadlessDismissals(2);
  Await(Privacy()->Init());
  EXPECT_EQ(Parlen::TosDialog::ShowCount(), 3);
  std::string player = SessionService()->Session()->GetCurrentPlayer().Id;
  EXPECT_EQ(server.WithState([&](auto& s) { return s.TermsState(player); }), 2);

  // Accepted before: no dialog in a later run.
  NewRun();
  StartSession();
  Await(Privacy()->Init());
  // The count runs on across NewRun, so an unchanged 3 means that the second run showed no dialog.
  EXPECT_EQ(Parlen::TosDialog::ShowCount(), 3);
}

TEST_F(ParlenPrivacyServiceTest, WithoutASessionOrWhenTheDialogCannotBePreparedTheStartUpGoesOn) {
  Await(Privacy()->Init(), 2);
  EXPECT_EQ(Parlen::TosDialog::ShowCount(), 0);

  auto& server = StartServer();
  StartSession();
  // Faults are set only after StartSession, so that the session starts on a server that still
  // answers normally and just the dialog's preparation fails.
  server.SetFaults({0, 0.0, 1.0, 0.0});
  Await(Privacy()->Init());
  EXPECT_EQ(Parlen::TosDialog::ShowCount(), 0);

  // A server that never answers in time: the request's time-out is the preparation error.
  Parlen::Application::SetRequestTimeout(0.2);
  server.SetFaults({1500, 0.0, 0.0, 0.0});
  Await(Privacy()->Init());
  EXPECT_EQ(Parlen::TosDialog::ShowCount(), 0);
}

TEST_F(ParlenPrivacyServiceTest, TrackingIsAuthorisedOnAndroidAndAskedElsewhere) {
  {
    ParlenAppTransparencyService tracking;
    // Init's return value and the stored result differ here: the task gives NotDetermined while
    // trackingResult() already says Authorized. Code that needs the permission has to read the
    // latter on this platform.
    EXPECT_EQ(Await(tracking.Init(), 2), AppTrackingResult::NotDetermined);
    EXPECT_EQ(tracking.trackingResult(), AppTrackingResult::Authorized);
  }
  engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
  Parlen::TrackingAuthorization::SetPromptAnswer(Parlen::TrackingAuthorization::Status::Denied);
  ParlenAppTransparencyService tracking;
  // The scripted answer is not visible yet; it takes Init to move the result from NotDetermined to
  // Denied.
  EXPECT_EQ(tracking.trackingResult(), AppTrackingResult::NotDetermined);
  EXPECT_EQ(Await(tracking.Init()), AppTrackingResult::Denied);
  EXPECT_TRUE(ctx_.log().Has("Authorization Result: Denied Zorvik Class Result : Denied", true));
  EXPECT_EQ(Parlen::TrackingAuthorization::PromptCount(), 1);
}

}  // namespace
