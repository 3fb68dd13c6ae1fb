#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// Rich text: tags in a text that change how the characters after them look. Tags are <b>, <i>,
// <color=#RRGGBBAA> (also #RGB, #RRGGBB or a colour name), <size=N> (canvas units; N% of the
// current size, +N or -N relative to it), <style=name> (a registered style: its opening text
// is put in place of the tag and its closing text in place of </style>), <link=id> (the
// characters up to </link> belong to the link `id`), each closed by its </...> tag. Values may
// be quoted. Anything else between < and >, and a closing tag with nothing open, is plain text.
class RichText {
 public:
  // Characters that look the same: the text and how it is drawn.
  struct Run {
    std::string text;  // UTF-8, tags removed
    bool bold = false;
    bool italic = false;
    bool hasColor = false;  // false: the text's own colour
    Color color;
    float size = 0.0f;  // the font size of the run, in canvas units
    int link = -1;      // index into Parsed::links, or -1
  };
  struct Link {
    std::string id;
    std::string text;  // the visible text of the link
  };
  struct Parsed {
    std::vector<Run> runs;
    std::vector<Link> links;
    // The visible text, without tags.
    std::string PlainText() const;
  };

  // `baseSize` is the text's font size; `bold` and `italic` its own style.
  static Parsed Parse(std::string_view text, float baseSize, bool bold = false, bool italic = false);
  // The whole text as one run, tags and all.
  static Parsed Plain(std::string_view text, float baseSize, bool bold = false, bool italic = false);
  // The same into `out`, whose storage they reuse.
  static void Parse(std::string_view text, float baseSize, bool bold, bool italic, Parsed& out);
  static void Plain(std::string_view text, float baseSize, bool bold, bool italic, Parsed& out);

  // Styles for <style=name>, per engine. A second registration of a name replaces the first.
  static void RegisterStyle(std::string name, std::string opening, std::string closing);
  static void ClearStyles();
};

}  // namespace engine
