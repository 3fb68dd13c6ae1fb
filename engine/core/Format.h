#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/FormatArg.h"

namespace engine {

// Composite formatting of editor texts: "{0}", "{1:F2}", "{0,5}" (right aligned in 5
// characters), "{0,-5}" (left aligned), "{{" and "}}" for braces. Numbers use Invariant:
// a spec goes to Invariant::Format, a floating-point number without one prints its
// shortest text. It never fails: a placeholder that is malformed or names a missing
// argument is copied to the output as written.
class Format {
 public:
  static std::string Positional(std::string_view pattern, std::initializer_list<FormatArg> args);

  template <class... Args>
  static std::string Apply(std::string_view pattern, const Args&... args) {
    return Positional(pattern, {FormatArg(args)...});
  }
};

}  // namespace engine
