/*
 * Fetches the player's terms state from the back-end, shows the dialog through a presenter or
 * gives the headless answer, and reports how it ended. Requests run in a CallGroup on the
 * session's state, so they need an open session. An acceptance goes to the back-end before the
 * dismissal is reported, while a refusal is reported without a request. Presenter, headless
 * settings and the count of showings are shared by all dialogs; state_ belongs to one.
 */
#include "engine/backend/TosDialog.h"

#include "engine/core/Log.h"

#include "engine/backend/Protocol.h"
#include "engine/backend/Session.h"
#include "engine/backend/SessionState.h"

namespace Parlen {

namespace {

struct DialogSettings {
  TosDialog::Presenter presenter;
  bool headlessAnswer = true;
  int dismissalsLeft = 0;
  int shown = 0;
};
DialogSettings settings;

bool ReadState(const nlohmann::json& answer, TosDialog::TosState& state) {
  auto it = answer.find("state");
  if (it == answer.end() || !it->is_number_integer()) return false;
  int value = it->get<int>();
  // Values outside 0 to 2 have no TosState; `state` is then left untouched.
  if (value < 0 || value > 2) return false;
  state = static_cast<TosDialog::TosState>(value);
  return true;
}

}  // namespace

TosDialog::TosDialog(Session& session, std::string locale)
    : calls_(std::make_unique<detail::CallGroup>(session.state())), locale_(std::move(locale)) {}

TosDialog::~TosDialog() { Dispose(); }

void TosDialog::Initialize(InitializeSuccess onSuccess, InitializeError onError) {
  if (!calls_) return;
  // Destroying calls_ cancels the request, so the callback can't run after `this` is gone.
  calls_->Call("GET", std::string(Protocol::kTermsPath), "",
               [this, onSuccess = std::move(onSuccess), onError = std::move(onError)](detail::ApiResult& result) {
                 TosState state = TosState::TosStateUnknown;
                 bool usable = result.ok && ReadState(result.answer, state);
                 if (usable) state_ = state;
                 detail::Client::Deliver([&] {
                   if (usable) {
                     if (onSuccess) onSuccess(state);
                   } else if (onError) {
                     bool network = !result.ok && result.error.network();
                     onError(network ? ErrorCode::NetworkError : ErrorCode::OtherError,
                             result.ok ? "unreadable answer from the back-end" : result.error.message);
                   }
                 });
               });
}

void TosDialog::Show(DismissedCallback onDismissed) {
  if (!calls_) return;
  ++settings.shown;
  std::weak_ptr<bool> alive = alive_;
  // Copies of `answer` share this flag, so the first answer counts and later ones are ignored.
  auto answered = std::make_shared<bool>(false);
  auto answer = [this, alive, answered, onDismissed = std::move(onDismissed)](bool accepted) {
    // Dispose resets alive_ together with calls_, so past this check calls_ is set.
    if (alive.expired() || *answered) return;
    *answered = true;
    if (!accepted) {
      // Posted, so the dismissal is not reported from inside Show even when the answer comes at
      // once.
      detail::Client::Require().Post([this, alive, onDismissed] {
        if (alive.expired()) return;
        detail::Client::Deliver([&] {
          if (onDismissed) onDismissed(state_);
        });
      });
      return;
    }
    calls_->Call("POST", std::string(Protocol::kTermsAcceptPath), "", [this, onDismissed](detail::ApiResult& result) {
      TosState state = state_;
      if (result.ok && ReadState(result.answer, state)) state_ = state;
      // With no state known yet, a failed acceptance is reported as not accepted instead of
      // unknown.
      if (state_ == TosState::TosStateUnknown) state_ = TosState::TosStateNotAccepted;
      detail::Client::Deliver([&] {
        if (onDismissed) onDismissed(state_);
      });
    });
  };
  if (settings.presenter) {
    settings.presenter(locale_, answer);
  } else {
    // With two dismissals set and the default answer, three showings give dismissed, dismissed,
    // accepted.
    bool accept = settings.dismissalsLeft > 0 ? false : settings.headlessAnswer;
    if (settings.dismissalsLeft > 0) --settings.dismissalsLeft;
    engine::Log::Info(std::string("Parlen: terms dialog shown without a window, ") + (accept ? "accepted" : "dismissed"));
    answer(accept);
  }
}

void TosDialog::Dispose() {
  calls_.reset();
  alive_.reset();
}

void TosDialog::SetPresenter(Presenter presenter) { settings.presenter = std::move(presenter); }

void TosDialog::SetHeadlessAnswer(bool accept) { settings.headlessAnswer = accept; }

void TosDialog::SetHeadlessDismissals(int count) { settings.dismissalsLeft = count > 0 ? count : 0; }

int TosDialog::ShowCount() { return settings.shown; }

void TosDialog::ResetForTests() { settings = DialogSettings{}; }

}  // namespace Parlen
