/*
 * Present records the dialog, then either queues its answer or, while holding, parks it for
 * AnswerPending. Switching holding off does not release parked dialogs.
 */
#include "engine/platform/HeadlessDialogPresenter.h"

#include <utility>

#include "engine/platform/CallbackQueue.h"

namespace engine {

void HeadlessDialogPresenter::Present(const SystemDialog& dialog, Answer answer) {
  shown_.push_back(dialog);
  if (holding_) {
    pending_.push_back(Pending{dialog, std::move(answer)});
    return;
  }
  // The button is looked up now, so a later SetAnswer does not change an answer already queued.
  if (answer) CallbackQueue::Post(0.0, [answer = std::move(answer), button = AnswerFor(dialog.kind)] { answer(button); });
}

void HeadlessDialogPresenter::SetAnswer(std::string_view kind, int button) { answers_[std::string(kind)] = button; }

int HeadlessDialogPresenter::AnswerFor(std::string_view kind) const {
  auto it = answers_.find(std::string(kind));
  return it == answers_.end() ? 0 : it->second;
}

bool HeadlessDialogPresenter::AnswerPending(int button) {
  if (pending_.empty()) return false;
  // Taken off the queue before the callback runs, so the callback may itself present or answer
  // dialogs.
  Pending next = std::move(pending_.front());
  pending_.pop_front();
  if (next.answer) next.answer(button);
  return true;
}

void HeadlessDialogPresenter::Reset() {
  answers_.clear();
  pending_.clear();
  shown_.clear();
  holding_ = false;
}

}  // namespace engine
