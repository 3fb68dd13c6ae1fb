/*
 * Follows the tracking permission from the system prompt to the stored result. Headless dialogs
 * stand in for the phone, answering with a button chosen beforehand or held open until told. The
 * service shows a popup, maps its answer to a result and remembers a definite one in PlayerPrefs,
 * so a later service need not ask again. Further tests cover the separate native alert and the
 * binding of the service in the container.
 */
#include "framework/tracking/AppTrackingService.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/NativeAlert.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SystemDialogs.h"
#include "engine/platform/TrackingAuthorization.h"
#include "framework/common/InstallZorvikFrameworkServiceAttribute.h"
#include "framework/tracking/AppTrackingInstaller.h"
#include "framework/tracking/AppTrackingPopupFactory.h"
#include "framework/tracking/NativePopupFactory.h"
#include "framework/tracking/iOSAppTrackingPopup.h"
#include "framework/tracking/iOSNativePopup.h"
#include "tests/support/GameTestContext.h"
#include "tests/support/TaskRunner.h"

namespace {

using engine::PlayerPrefs;
using engine::SystemDialog;
using RuzaduVaved::Framework::AppTracking::AppTrackingService;
using RuzaduVaved::Framework::AppTracking::iOSAppTrackingPopup;
using RuzaduVaved::Framework::AppTracking::iOSNativePopup;
using RuzaduVaved::Framework::Common::AppTrackingResult;
using RuzaduVaved::Framework::Common::IAppTrackingService;

class AppTrackingServiceTest : public ::testing::Test {
 protected:
  // Creates a new service on each call, as a restart would, so what carries over comes from stored
  // state and not from the object. The service is a local, which works because the task is run to
  // its end before the return.
  AppTrackingResult InitFresh() {
    AppTrackingService service;
    return duz::test::RunToCompletion(ctx, service.Init());
  }
  // Set before the prompt appears. Button 1 grants, 0 refuses and -1 leaves the question
  // undecided.
  static void AnswerPrompt(int button) { engine::SystemDialogs::headless().SetAnswer(SystemDialog::kTrackingAuthorization, button); }
  // Counts every dialog shown so far, whatever its kind.
  static std::size_t Prompts() { return engine::SystemDialogs::headless().shown().size(); }

  duz::test::GameTestContext ctx;
};

TEST_F(AppTrackingServiceTest, PhoneAnswersMapToResultsAndNothingUnknownReadsAsAuthorized) {
  // The answer arrives as text. Just 0 to 3 have a meaning; other numbers and text that is no
  // number become NotDetermined, so a bad answer can never grant permission.
  const std::pair<const char*, AppTrackingResult> rows[] = {
      {"0", AppTrackingResult::NotDetermined}, {"1", AppTrackingResult::Restricted},
      {"2", AppTrackingResult::Denied},        {"3", AppTrackingResult::Authorized},
      {"4", AppTrackingResult::NotDetermined}, {"-1", AppTrackingResult::NotDetermined},
      {"70000", AppTrackingResult::NotDetermined}, {"abc", AppTrackingResult::NotDetermined},
      {"", AppTrackingResult::NotDetermined},
  };
  for (const auto& [text, result] : rows) EXPECT_EQ(iOSAppTrackingPopup::ResultOf(text), result) << "'" << text << "'";
}

TEST_F(AppTrackingServiceTest, AnAnswerIsStoredAndNeverAskedAgain) {
  AnswerPrompt(1);
  EXPECT_EQ(InitFresh(), AppTrackingResult::Authorized);
  // Two keys are written: a flag that the prompt was shown, and the answer as a number, with 3 for
  // Authorized.
  EXPECT_EQ(PlayerPrefs::GetInt(AppTrackingService::kDidShowKey), 1);
  EXPECT_EQ(PlayerPrefs::GetInt(AppTrackingService::kResultKey), 3);
  // The platform forgets its answer and the next one is set to refuse, so a second prompt would
  // show up as Denied.
  engine::TrackingAuthorization::ResetForTests();
  AnswerPrompt(0);
  EXPECT_EQ(InitFresh(), AppTrackingResult::Authorized) << "the stored answer, without a prompt";
  EXPECT_EQ(Prompts(), 1u);
}

TEST_F(AppTrackingServiceTest, AShownFlagWithoutAResultReadsNotDetermined) {
  // The flag alone is enough to suppress the prompt, even with no answer stored beside it.
  PlayerPrefs::SetInt(AppTrackingService::kDidShowKey, 1);
  EXPECT_EQ(InitFresh(), AppTrackingResult::NotDetermined);
  EXPECT_EQ(Prompts(), 0u);
  // 12 lies outside the known answers 0 to 3.
  PlayerPrefs::SetInt(AppTrackingService::kResultKey, 12);
  EXPECT_EQ(InitFresh(), AppTrackingResult::NotDetermined) << "a stored number that is no answer";
}

TEST_F(AppTrackingServiceTest, NotDeterminedIsPassedOnButNotStored) {
  AnswerPrompt(-1);
  EXPECT_EQ(InitFresh(), AppTrackingResult::NotDetermined);
  // Without the flag the next start asks again, which is how an undecided user gets another
  // chance.
  EXPECT_FALSE(PlayerPrefs::HasKey(AppTrackingService::kDidShowKey));
  AnswerPrompt(0);
  EXPECT_EQ(InitFresh(), AppTrackingResult::Denied) << "asked again";
  EXPECT_EQ(Prompts(), 2u);
}

TEST_F(AppTrackingServiceTest, ThePopupObjectLivesUntilTheAnswer) {
  // Keeps the dialog open until AnswerPending, so the state in between can be examined.
  engine::SystemDialogs::headless().SetHolding(true);
  AppTrackingService service;
  // Shared between the test and the detached task, so the slot exists for as long as either of
  // them needs it.
  auto out = std::make_shared<std::optional<AppTrackingResult>>();
  // The values are passed as parameters and not captured: a coroutine copies its parameters into
  // its frame, while captures live in the lambda object, a temporary that is gone after this
  // statement.
  engine::RunDetached([](AppTrackingService* s, std::shared_ptr<std::optional<AppTrackingResult>> o) -> engine::Task<> {
    *o = co_await s->Show();
  }(&service, out));
  ctx.Frame();
  EXPECT_NE(engine::GameObject::Find("iOSAppTrackingPopup"), nullptr);
  EXPECT_FALSE(out->has_value());
  engine::SystemDialogs::headless().AnswerPending(0);
  // The result is read after further frames have run, and by then the popup object must have been
  // removed as well.
  ctx.Frames(2);
  EXPECT_EQ(*out, AppTrackingResult::Denied);
  EXPECT_EQ(engine::GameObject::Find("iOSAppTrackingPopup"), nullptr);
}

TEST_F(AppTrackingServiceTest, NativePopupAndItsTexts) {
  RuzaduVaved::Framework::AppTracking::NativePopupConfig config;
  EXPECT_EQ(config.MockPopup.title,
            "To play \"duzuvorodurid\" you must agree to the Terms and Use from the developer of this app.");
  EXPECT_EQ(config.MockPopup.message, "I agree to the Terms & Use");
  EXPECT_EQ(config.MockPopup.grantedText, "Agree");
  EXPECT_EQ(config.MockPopup.deniedText, "Terms & Use");
  // Two arguments replace the button texts, the granting one first.
  RuzaduVaved::Framework::AppTracking::NativePopupConfig custom("Yes", "No");
  EXPECT_EQ(custom.MockPopup.grantedText, "Yes");
  EXPECT_EQ(custom.MockPopup.deniedText, "No");

  std::vector<AppTrackingResult> results;
  // The event is static and the handler refers to a local vector, so it must be cleared before
  // this test ends.
  iOSNativePopup::OnCompletedEvent.Subscribe([&results](AppTrackingResult r) { results.push_back(r); });
  const auto& p = config.MockPopup;
  RuzaduVaved::Framework::AppTracking::NativePopupFactory factory(p.title, p.message, p.grantedText, p.deniedText);
  factory.Initialize();
  ctx.Frame();
  // The number is the button's position: 1 is "Terms & Use", which counts as Denied. On the
  // tracking prompt, 1 grants instead.
  engine::SystemDialogs::headless().SetAnswer(SystemDialog::kNativeAlert, 1);
  factory.Initialize();
  ctx.Frame();
  iOSNativePopup::OnCompletedEvent.Clear();
  EXPECT_EQ(results, (std::vector<AppTrackingResult>{AppTrackingResult::Authorized, AppTrackingResult::Denied}));
  const auto& shown = engine::SystemDialogs::headless().shown().back();
  EXPECT_EQ(shown.title, p.title);
  EXPECT_EQ(shown.buttons, (std::vector<std::string>{"Agree", "Terms & Use"}));
}

TEST_F(AppTrackingServiceTest, InstallerBindsTheServiceToItsInterface) {
  engine::DiContainer container;
  RuzaduVaved::Framework::Settings::ZorvikFrameworkSettings settings;
  container.Bind<RuzaduVaved::Framework::Settings::ZorvikFrameworkSettings>().FromInstance(&settings).AsSingle();
  using Installer = RuzaduVaved::Framework::AppTracking::AppTrackingInstaller;
  // Checked at compile time, so an installer that loses its mark breaks the build.
  static_assert(RuzaduVaved::Framework::Common::InstallZorvikFrameworkServiceAttribute::IsMarked<Installer>());
  RuzaduVaved::Framework::Common::InstallZorvikFrameworkServiceAttribute::InvokeInstaller<Installer>(container);
  auto* a = container.Resolve<IAppTrackingService>();
  ASSERT_NE(a, nullptr);
  // Resolving twice gives the same object, so callers share one service and its result.
  EXPECT_EQ(a, container.Resolve<IAppTrackingService>());
  // The result before Init has run.
  EXPECT_EQ(a->trackingResult(), AppTrackingResult::NotDetermined);
}

}  // namespace
