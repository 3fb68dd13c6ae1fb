#pragma once

#include <string>
#include <string_view>

namespace engine {

// Text from outside (a damaged file, a request) made safe for a log line: control bytes,
// DEL and bytes that are not well-formed UTF-8 become \xNN, a backslash becomes \\, and
// well-formed UTF-8 other than C1 controls stays as it is.
class PrintableText {
 public:
  static std::string Escape(std::string_view bytes);
};

}  // namespace engine
