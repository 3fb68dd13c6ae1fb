#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace RuzaduVaved {

// Rich-text wrappers and text clean-up.
class StringExtensions {
 public:
  // "<color=#RRGGBBAA>text</color>", each channel as two upper-case hexadecimal digits.
  static std::string ToColor(std::string_view text, engine::Color color);
  // "<color=COLOR>text</color>" with the colour text as given (a name or a "#" code).
  static std::string ToColor(std::string_view text, std::string_view color);
  static std::string ToBold(std::string_view text);
  static std::string ToItalic(std::string_view text);
  static std::string ToSize(std::string_view text, int size);

  // Removes every white-space character (ASCII and Unicode spaces, line and paragraph separators).
  static std::string RemoveAllWhiteSpaces(std::string_view text);
  // Percent-escapes the UTF-8 bytes: a space as "%20", control and non-ASCII bytes and
  // @&;:<>=?"'/\!#%+$,{}|^[]` as "%" and two lower-case hexadecimal digits.
  static std::string EscapeURL(std::string_view text);
};

}  // namespace RuzaduVaved
