#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// What an SDK accepts as an event, parameter or property name: a length range and, besides
// ASCII letters and digits, the characters in `extraChars`.
struct SdkNameRule {
  std::size_t minLength = 1;
  std::size_t maxLength = 40;
  std::string_view extraChars = "_";
  bool letterFirst = false;  // the first character must be a letter

  // Empty when `text` follows the rule, else why it does not, naming it as `what`.
  std::string Check(std::string_view text, std::string_view what) const;
};

}  // namespace engine
