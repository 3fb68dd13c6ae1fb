/*
 * Forwards text to the engine's clipboard, keeping that dependency out of the header.
 */
#include "framework/common/Extensions.h"

#include "engine/platform/Clipboard.h"

namespace RuzaduVaved::Framework::Common {

void Extensions::CopyToClipboard(std::string_view text) { engine::Clipboard::SetText(text); }

}  // namespace RuzaduVaved::Framework::Common
