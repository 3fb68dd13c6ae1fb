/*
 * Routes each dialog to the presenter that was set, or to a built-in headless one while none is.
 */
#include "engine/platform/SystemDialogs.h"

#include <utility>

namespace engine {

namespace {
struct DialogState {
  std::shared_ptr<HeadlessDialogPresenter> headless = std::make_shared<HeadlessDialogPresenter>();
  std::shared_ptr<SystemDialogPresenter> current;
};
DialogState& State() {
  static DialogState state;
  return state;
}
}  // namespace

void SystemDialogs::Show(const SystemDialog& dialog, SystemDialogPresenter::Answer answer) {
  // The presenter may be replaced while it answers.
  std::shared_ptr<SystemDialogPresenter> keep = State().current ? State().current : State().headless;
  keep->Present(dialog, std::move(answer));
}

// Passing null brings the headless presenter back.
void SystemDialogs::SetPresenter(std::shared_ptr<SystemDialogPresenter> presenter) {
  State().current = std::move(presenter);
}

// The reference does not keep the presenter alive, unlike the shared pointer held in Show.
SystemDialogPresenter& SystemDialogs::presenter() {
  return State().current ? *State().current : *State().headless;
}

HeadlessDialogPresenter& SystemDialogs::headless() { return *State().headless; }

// The headless presenter is reset in place, so references from headless() stay valid.
void SystemDialogs::ResetForTests() {
  State().current.reset();
  State().headless->Reset();
}

}  // namespace engine
