#pragma once

#include <functional>

#include "engine/platform/SystemDialog.h"

namespace engine {

// Puts system dialogs in front of the player and reports the pressed button.
//
// The windowed program's presenter draws each dialog as a modal overlay above the game: a dimmed
// full-screen backdrop that swallows touches, a centred panel with the title, the message (wrapped)
// and one button per entry of `buttons` in a row, left to right; a press closes the panel and
// answers that button's index. Dialogs that arrive while one is up wait behind it, in order.
class SystemDialogPresenter {
 public:
  // The index of the pressed button, or -1 when the dialog went away without a press.
  using Answer = std::function<void(int button)>;

  virtual ~SystemDialogPresenter() = default;
  virtual void Present(const SystemDialog& dialog, Answer answer) = 0;
};

}  // namespace engine
