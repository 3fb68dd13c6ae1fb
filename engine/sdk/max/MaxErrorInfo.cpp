/*
 * Formats an error as one line of text, with its code as a number.
 */
#include "engine/sdk/max/MaxErrorInfo.h"

namespace engine {

std::string MaxErrorInfo::ToString() const {
  return "MaxError(code: " + std::to_string(static_cast<int>(code)) + ", message: " + message + ")";
}

}  // namespace engine
