/*
 * Checks a name against configured limits and returns a message for the first rule broken, or an
 * empty string when it passes.
 */
#include "engine/sdk/common/SdkNameRule.h"

namespace engine {

namespace {
// ASCII only, whatever the locale: bytes of accented letters fail unless listed in extraChars.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::string SdkNameRule::Check(std::string_view text, std::string_view what) const {
  std::string quoted = std::string(what) + " \"" + std::string(text) + "\"";
  // Both limits are inclusive and count bytes, not characters, of UTF-8 text.
  if (text.size() < minLength || text.size() > maxLength) {
    return quoted + " is " + std::to_string(text.size()) + " characters long, not " + std::to_string(minLength) +
           " to " + std::to_string(maxLength);
  }
  // With a minimum of 0 the text may be empty, and front() needs a character.
  if (letterFirst && !text.empty() && !IsLetter(text.front())) return quoted + " does not start with a letter";
  for (char c : text) {
    if (!IsLetter(c) && !IsDigit(c) && extraChars.find(c) == std::string_view::npos) {
      return quoted + " holds the character '" + std::string(1, c) + "'";
    }
  }
  return {};
}

}  // namespace engine
