/*
 * Holds start-up until the player has accepted the terms. Initialize reports the current state:
 * accepted terms complete the wait, and other states lead to Show, which calls itself again after
 * each answer that is not an acceptance.
 */
#include "services/parlen/ParlenPrivacyService.h"

#include "services/parlen/ParlenSessionService.h"

namespace RuzaduVaved::Framework::Backend {

using TosState = ::Parlen::TosDialog::TosState;

ParlenPrivacyService::~ParlenPrivacyService() { *alive = false; }

engine::Task<> ParlenPrivacyService::Init() {
  if (!sessionService || !sessionService->IsReady() || !sessionService->Session()) co_return;
  pending = engine::CompletionSource<>();
  // Init waits on its own copy, so a later Init that puts a new source in pending does not change
  // what this call waits for.
  engine::CompletionSource<> waiting = pending;
  dialog = std::make_unique<::Parlen::TosDialog>(*sessionService->Session(), "");
  std::weak_ptr<bool> weak = alive;
  dialog->Initialize(
      [this, weak](TosState state) {
        if (!weak.lock()) return;
        if (state == TosState::TosStateAccepted) {
          pending.SetResult();
        } else {
          Show();
        }
      },
      [this, weak](::Parlen::TosDialog::ErrorCode, const std::string&) {
        // A dialog that cannot be prepared counts as finished, so start-up goes on.
        if (weak.lock()) pending.SetResult();
      });
  co_await waiting.Task();
}

void ParlenPrivacyService::Show() {
  if (!dialog) return;
  std::weak_ptr<bool> weak = alive;
  dialog->Show([this, weak](TosState state) {
    if (!weak.lock()) return;
    if (state == TosState::TosStateAccepted) {
      pending.SetResult();
    } else {
      Show();
    }
  });
}

void ParlenPrivacyService::Dispose() {
  if (dialog) dialog->Dispose();
  dialog.reset();
  pending.SetCanceled();
}

}  // namespace RuzaduVaved::Framework::Backend
