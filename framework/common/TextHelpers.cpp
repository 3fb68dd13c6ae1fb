/*
 * Small byte-wise text helpers. The trimming functions and ShortTypeName return views into the
 * caller's text, which must outlive them, while ToLower and Replace return new strings.
 */
#include "framework/common/TextHelpers.h"

namespace RuzaduVaved::Framework::Common {

std::string_view TextHelpers::Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view TextHelpers::TrimChar(std::string_view text, char c) {
  while (!text.empty() && text.front() == c) text.remove_prefix(1);
  while (!text.empty() && text.back() == c) text.remove_suffix(1);
  return text;
}

// Changes only A to Z, whatever the locale, so the bytes of multi-byte UTF-8 characters stay as
// they are.
std::string TextHelpers::ToLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string TextHelpers::Replace(std::string_view text, char from, char to) {
  std::string out(text);
  for (char& c : out) {
    if (c == from) c = to;
  }
  return out;
}

// Cuts after the last "::", so "a::b::Name" gives "Name"; a name without one comes back whole.
std::string_view TextHelpers::ShortTypeName(std::string_view name) {
  auto at = name.rfind("::");
  return at == std::string_view::npos ? name : name.substr(at + 2);
}

}  // namespace RuzaduVaved::Framework::Common
