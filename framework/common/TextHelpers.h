#pragma once

#include <string>
#include <string_view>

namespace RuzaduVaved::Framework::Common {

// Small text operations of the framework (ASCII only, as every text they see is).
class TextHelpers {
 public:
  static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
  static std::string_view Trim(std::string_view text);
  static std::string_view TrimChar(std::string_view text, char c);
  static bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
  static bool StartsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
  static std::string ToLower(std::string_view text);
  static std::string Replace(std::string_view text, char from, char to);
  // `name` without the namespaces in front of it ("A::B::C" gives "C").
  static std::string_view ShortTypeName(std::string_view name);
};

}  // namespace RuzaduVaved::Framework::Common
