#pragma once

#include <string>
#include <string_view>

namespace engine {

// Text helpers of the text and counter tweens. Characters are UTF-8 code points; with rich
// text, tags ("<b>", "</color>") take no room and are never cut.
class TweenText {
 public:
  // How many characters `text` shows.
  static int VisibleLength(std::string_view text, bool richText);

  // The first `count` characters of `end` followed by what `start` shows past them, into `out`
  // (reusing its storage). Tags right after the last revealed character come with it.
  static void Reveal(std::string_view start, std::string_view end, int count, bool richText, std::string& out);

  // What `text` shows, its tags left out.
  static std::string WithoutTags(std::string_view text, bool richText);

  // The number as text, with "," between groups of three digits when asked ("-12,345").
  static std::string Counter(long long value, bool thousandsSeparator);
};

}  // namespace engine
