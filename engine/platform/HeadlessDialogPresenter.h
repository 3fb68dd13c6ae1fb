#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/platform/SystemDialogPresenter.h"

namespace engine {

// Answers system dialogs without a screen, from settings: each kind of dialog gets its set button
// (0, the first, unless set otherwise) in the next frame, through the callback queue. While
// holding, dialogs wait unanswered until AnswerPending presses a button on the oldest, as a player
// who has not decided yet. Every dialog shown is kept, oldest first.
class HeadlessDialogPresenter final : public SystemDialogPresenter {
 public:
  void Present(const SystemDialog& dialog, Answer answer) override;

  // The button pressed on dialogs of `kind` (-1: dismissed without a press).
  void SetAnswer(std::string_view kind, int button);
  int AnswerFor(std::string_view kind) const;

  void SetHolding(bool holding) { holding_ = holding; }
  bool holding() const { return holding_; }
  std::size_t pendingCount() const { return pending_.size(); }
  // Answers the oldest waiting dialog with `button`; false when none waits.
  bool AnswerPending(int button);

  const std::vector<SystemDialog>& shown() const { return shown_; }
  void Reset();

 private:
  struct Pending {
    SystemDialog dialog;
    Answer answer;
  };
  std::unordered_map<std::string, int> answers_;
  std::deque<Pending> pending_;
  std::vector<SystemDialog> shown_;
  bool holding_ = false;
};

}  // namespace engine
