/*
 * Passes an alert to SystemDialogs and turns the pressed button's number into text for the caller.
 * Both the alert and its later answer go into one process-wide log.
 */
#include "engine/platform/NativeAlert.h"

#include <utility>

#include "engine/platform/SystemDialogs.h"

namespace engine {

namespace {
PlatformCallLog& Log() {
  static PlatformCallLog log;
  return log;
}
}  // namespace

void NativeAlert::Show(std::string title, std::string message, std::vector<std::string> buttons,
                       std::function<void(const std::string& buttonIndex)> onButton) {
  // Copies are logged here because the originals are moved into the dialog below.
  std::vector<std::string> args{title, message};
  args.insert(args.end(), buttons.begin(), buttons.end());
  Log().Add("Show", std::move(args));
  SystemDialog dialog{SystemDialog::kNativeAlert, std::move(title), std::move(message), std::move(buttons)};
  SystemDialogs::Show(dialog, [onButton = std::move(onButton)](int button) {
    std::string text = std::to_string(button);
    Log().Add("Answer", {text});
    // The answer is logged even when the caller gave no callback.
    if (onButton) onButton(text);
  });
}

const PlatformCallLog& NativeAlert::Recorded() { return Log(); }
void NativeAlert::ResetForTests() { Log().Clear(); }

}  // namespace engine
