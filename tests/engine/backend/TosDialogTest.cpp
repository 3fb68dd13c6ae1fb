/*
 * Shows the terms dialog against a test server and follows the answer from the presenter to the
 * callback and the server's record. Initialize reports the state the player is in, Show asks the
 * presenter, and the dismissal arrives later, while the test pumps. A new dialog on the same
 * session must then see the acceptance, and an answer that fails to reach the server must count as
 * not accepted.
 */
#include <gtest/gtest.h>

#include "engine/backend/TosDialog.h"
#include "tests/engine/backend/BackendFixture.h"

namespace {

using Parlen::TosDialog;
using State = TosDialog::TosState;

class TosDialogTest : public duz::test::BackendFixture {};

TEST_F(TosDialogTest, TheDialogComesBackUntilThePlayerAccepts) {
  auto& server = StartServer();
  auto session = OpenSession();
  TosDialog dialog(*session, "");
  std::optional<State> first;
  dialog.Initialize([&](State s) { first = s; }, [](auto, auto&) { ADD_FAILURE(); });
  ASSERT_TRUE(PumpUntil([&] { return first.has_value(); }));
  EXPECT_EQ(*first, State::TosStateNotAccepted);

  // The player dismisses twice and accepts on the third showing; the presenter answers later.
  int showings = 0;
  std::function<void(bool)> pending;
  TosDialog::SetPresenter([&](const std::string&, std::function<void(bool)> answer) {
    ++showings;
    pending = std::move(answer);
  });
  std::vector<State> dismissals;
  // A refusal shows the dialog again from inside its own callback, so the function needs a name it
  // can capture by reference.
  std::function<void(State)> onDismissed = [&](State s) {
    dismissals.push_back(s);
    if (s != State::TosStateAccepted) dialog.Show(onDismissed);
  };
  dialog.Show(onDismissed);
  for (bool accept : {false, false, true}) {
    ASSERT_TRUE(pending);
    // Taken out and cleared before it is called, so that the check at the top of the next round
    // passes only if the presenter was asked again.
    auto answer = std::move(pending);
    pending = nullptr;
    std::size_t before = dismissals.size();
    answer(accept);
    EXPECT_EQ(dismissals.size(), before) << "dismissed inside the answer";
    ASSERT_TRUE(PumpUntil([&] { return dismissals.size() > before; }));
  }
  // Gives a fourth showing or a late dismissal time to turn up.
  Pump(10);
  EXPECT_EQ(showings, 3);
  EXPECT_EQ(TosDialog::ShowCount(), 3);
  EXPECT_EQ(dismissals, (std::vector{State::TosStateNotAccepted, State::TosStateNotAccepted, State::TosStateAccepted}));
  std::string id = session->GetCurrentPlayer().Id;
  EXPECT_EQ(server.WithState([&](auto& s) { return s.TermsState(id); }), 2);

  TosDialog again(*session, "");
  std::optional<State> later;
  again.Initialize([&](State s) { later = s; }, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return later.has_value(); }));
  EXPECT_EQ(*later, State::TosStateAccepted);
}

TEST_F(TosDialogTest, AnAcceptanceTheServerNeverGotIsNotAnAcceptance) {
  auto& server = StartServer();
  auto session = OpenSession();
  TosDialog dialog(*session, "");
  server.SetFaults({0, 0.0, 1.0, 0.0});
  std::vector<State> dismissals;
  dialog.Show([&](State s) { dismissals.push_back(s); });  // headless: accepts
  ASSERT_TRUE(PumpUntil([&] { return !dismissals.empty(); }));
  Pump(10);
  EXPECT_EQ(dismissals, std::vector{State::TosStateNotAccepted});
}

}  // namespace
