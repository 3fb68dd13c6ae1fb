/*
 * Keeps the clipboard text and a log of writes in one process-wide state; reading the text is not
 * logged.
 */
#include "engine/platform/Clipboard.h"

namespace engine {

namespace {
struct ClipboardState {
  std::string text;
  PlatformCallLog log;
};
ClipboardState& State() {
  static ClipboardState state;
  return state;
}
}  // namespace

void Clipboard::SetText(std::string_view text) {
  State().text = std::string(text);
  State().log.Add("SetText", {std::string(text)});
}

const std::string& Clipboard::text() { return State().text; }
const PlatformCallLog& Clipboard::Recorded() { return State().log; }
// Clears the text and the log together.
void Clipboard::ResetForTests() { State() = ClipboardState{}; }

}  // namespace engine
