#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Parlen {

class Session;
namespace detail {
class CallGroup;
}

// The publisher's terms-of-service dialog. Initialize asks the back-end for the player's
// terms state; Show presents the dialog and reports its dismissal with the state after it.
// An acceptance is sent to the back-end first: dismissed with TosStateAccepted means the
// back-end has it (when sending fails, the dismissal says not accepted). The presenter
// shows the dialog and calls `answer` once, now or later; with none set (no window) the
// headless answer is given. Callbacks come from a later Update.
class TosDialog {
 public:
  enum class TosState { TosStateUnknown = 0, TosStateNotAccepted = 1, TosStateAccepted = 2 };
  enum class ErrorCode { NetworkError = 0, OtherError = 1 };

  using InitializeSuccess = std::function<void(TosState)>;
  using InitializeError = std::function<void(ErrorCode, const std::string&)>;
  using DismissedCallback = std::function<void(TosState)>;
  using Presenter = std::function<void(const std::string& locale, std::function<void(bool accepted)> answer)>;

  TosDialog(Session& session, std::string locale);
  ~TosDialog();
  TosDialog(const TosDialog&) = delete;
  TosDialog& operator=(const TosDialog&) = delete;

  void Initialize(InitializeSuccess onSuccess, InitializeError onError);
  void Show(DismissedCallback onDismissed);
  TosState State() const { return state_; }
  // Drops running requests and later answers without callbacks.
  void Dispose();

  static void SetPresenter(Presenter presenter);
  // The answer without a presenter (default: accept).
  static void SetHeadlessAnswer(bool accept);
  // Without a presenter, the next `count` showings are dismissed before the headless answer.
  static void SetHeadlessDismissals(int count);
  // Showings since start (or the last reset).
  static int ShowCount();
  static void ResetForTests();

 private:
  std::unique_ptr<detail::CallGroup> calls_;
  std::string locale_;
  TosState state_ = TosState::TosStateUnknown;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Parlen
