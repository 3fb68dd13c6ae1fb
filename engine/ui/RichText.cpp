/*
 * Turns tagged text into runs of equal look plus a list of links. The parser reads byte by byte:
 * Append collects characters into an open run, while a tag that changes the look first closes that
 * run through Flush and only then updates the counters and stacks. Style tags instead put
 * registered text into the input, which is then read like the rest. Run storage in the result is
 * reused, so during parsing used_, not the vector's size, tells how many runs are finished.
 */
#include "engine/ui/RichText.h"

#include <cctype>

#include "engine/core/Invariant.h"
#include "engine/ui/UiModule.h"

namespace engine {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast matters for UTF-8 bytes, as std::tolower is undefined for negative values other than
  // EOF.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

// With a current size of 20, 150% gives 30, +4 gives 24 and -30 stops at 0. On failure out is left
// alone, and the caller treats the tag as plain text.
bool ParseSize(std::string_view v, float current, float& out) {
  if (v.empty()) return false;
  float number = 0.0f;
  if (v.back() == '%') {
    if (!Invariant::TryParseFloat(v.substr(0, v.size() - 1), number) || number < 0.0f) return false;
    out = current * number / 100.0f;
    return true;
  }
  if (v.front() == '+' || v.front() == '-') {
    if (!Invariant::TryParseFloat(v.substr(1), number)) return false;
    out = v.front() == '+' ? current + number : current - number;
    if (out < 0.0f) out = 0.0f;
    return true;
  }
  if (!Invariant::TryParseFloat(v, number) || number < 0.0f) return false;
  out = number;
  return true;
}

class Parser {
 public:
  Parser(float baseSize, bool bold, bool italic, RichText::Parsed& out)
      : baseSize_(baseSize), baseBold_(bold), baseItalic_(italic), out_(out) {}

  // Into `out_`, reusing its runs, so that a text no longer than the last allocates nothing.
  void Run(std::string_view text) {
    out_.links.clear();
    // The text with styles put in place of their tags, copied only once a style is met.
    std::string expanded;
    std::string_view input = text;
    std::size_t i = 0;
    int expansions = 0;
    while (i < input.size()) {
      char c = input[i];
      if (c == '<') {
        std::size_t close = input.find('>', i + 1);
        if (close != std::string::npos) {
          std::string_view tag(input.data() + i + 1, close - i - 1);
          std::string replacement;
          if (Tag(tag, replacement)) {
            // A style whose opening text contains its own tag would expand forever, so after 64
            // expansions style tags are dropped with no text in their place.
            if (!replacement.empty() && expansions < 64) {
              ++expansions;
              if (input.data() != expanded.data()) expanded.assign(input);
              expanded.replace(i, close - i + 1, replacement);
              // Taken again because replace may move the storage and change the length; i stays,
              // so tags inside the new text are read too.
              input = expanded;
            } else {
              i = close + 1;
            }
            continue;
          }
        }
      }
      // A rejected candidate costs only its opening bracket, so a real tag that starts before the
      // same closing bracket is still found.
      Append(c);
      ++i;
    }
    Flush();
    // Drops runs left over from an earlier, longer result.
    out_.runs.resize(used_);
  }

 private:
  // True when `tag` was a tag (consumed); `replacement` is text to read in its place.
  bool Tag(std::string_view tag, std::string& replacement) {
    if (tag.empty()) return false;
    if (tag.front() == '/') {
      std::string name = Lower(tag.substr(1));
      // Each kind of tag closes on its own, so bold and italic may overlap without nesting.
      if (name == "b" && bold_ > 0) return Change([&] { --bold_; });
      if (name == "i" && italic_ > 0) return Change([&] { --italic_; });
      if (name == "color" && !colors_.empty()) return Change([&] { colors_.pop_back(); });
      if (name == "size" && !sizes_.empty()) return Change([&] { sizes_.pop_back(); });
      if (name == "link" && !links_.empty()) return Change([&] { links_.pop_back(); });
      if (name == "style" && !styles_.empty()) {
        replacement = styles_.back();
        styles_.pop_back();
        return true;
      }
      return false;
    }
    std::size_t eq = tag.find('=');
    std::string name = Lower(tag.substr(0, eq));
    std::string_view value = eq == std::string_view::npos ? std::string_view() : Unquote(tag.substr(eq + 1));
    if (eq == std::string_view::npos) {
      if (name == "b") return Change([&] { ++bold_; });
      if (name == "i") return Change([&] { ++italic_; });
      return false;
    }
    if (name == "color") {
      Color color;
      if (!Color::TryParseHtmlString(std::string(value), color)) return false;
      return Change([&] { colors_.push_back(color); });
    }
    if (name == "size") {
      float size;
      if (!ParseSize(value, currentSize(), size)) return false;
      return Change([&] { sizes_.push_back(size); });
    }
    if (name == "link") {
      return Change([&] {
        out_.links.push_back({std::string(value), {}});
        // An index, since adding a later link may move the vector's elements.
        links_.push_back(static_cast<int>(out_.links.size()) - 1);
      });
    }
    if (name == "style") {
      std::string opening, closing;
      if (UiModule* m = UiModule::Current()) {
        auto& styles = m->textStyles();
        if (auto it = styles.find(value); it != styles.end()) {
          opening = it->second.first;
          closing = it->second.second;
        }
      }
      // An unknown style is pushed too, with an empty closing text, so that its closing tag is
      // still consumed.
      styles_.push_back(closing);
      replacement = opening;
      return true;
    }
    return false;
  }

  template <class Fn>
  bool Change(Fn&& fn) {
    // The waiting characters must take the old look before fn changes it.
    Flush();
    fn();
    return true;
  }

  float currentSize() const { return sizes_.empty() ? baseSize_ : sizes_.back(); }

  // The characters since the last change of look go to the run after the finished ones.
  void Append(char c) {
    if (!open_) {
      if (used_ == out_.runs.size()) out_.runs.emplace_back();
      out_.runs[used_].text.clear();
      open_ = true;
    }
    out_.runs[used_].text += c;
    // With nested links only the innermost one gets the character.
    if (!links_.empty()) out_.links[links_.back()].text += c;
  }

  void Flush() {
    // Neighbouring tags with no characters between them make no empty run.
    if (!open_) return;
    open_ = false;
    RichText::Run& run = out_.runs[used_];
    run.bold = baseBold_ || bold_ > 0;
    run.italic = baseItalic_ || italic_ > 0;
    run.hasColor = !colors_.empty();
    run.color = run.hasColor ? colors_.back() : Color();
    run.size = currentSize();
    run.link = links_.empty() ? -1 : links_.back();
    // Runs that look the same join up.
    if (used_ > 0) {
      RichText::Run& last = out_.runs[used_ - 1];
      if (last.bold == run.bold && last.italic == run.italic && last.hasColor == run.hasColor &&
          (!run.hasColor || last.color == run.color) && last.size == run.size && last.link == run.link) {
        last.text += run.text;
        // used_ stays, so the slot of the joined run is cleared and filled again by the next
        // Append, or dropped at the end.
        return;
      }
    }
    ++used_;
  }

  float baseSize_;
  bool baseBold_;
  bool baseItalic_;
  // Counts, not flags: a doubled bold tag needs two closings before the text loses it.
  int bold_ = 0;
  int italic_ = 0;
  std::vector<Color> colors_;
  std::vector<float> sizes_;
  std::vector<int> links_;
  std::vector<std::string> styles_;
  RichText::Parsed& out_;
  std::size_t used_ = 0;  // runs finished
  bool open_ = false;     // characters wait in the run after them
};

}  // namespace

std::string RichText::Parsed::PlainText() const {
  std::string s;
  for (const auto& r : runs) s += r.text;
  return s;
}

RichText::Parsed RichText::Parse(std::string_view text, float baseSize, bool bold, bool italic) {
  Parsed p;
  Parse(text, baseSize, bold, italic, p);
  return p;
}

// The text must not point into out, whose runs are overwritten while it is read.
void RichText::Parse(std::string_view text, float baseSize, bool bold, bool italic, Parsed& out) {
  Parser(baseSize, bold, italic, out).Run(text);
}

RichText::Parsed RichText::Plain(std::string_view text, float baseSize, bool bold, bool italic) {
  Parsed p;
  Plain(text, baseSize, bold, italic, p);
  return p;
}

void RichText::Plain(std::string_view text, float baseSize, bool bold, bool italic, Parsed& out) {
  out.links.clear();
  if (text.empty()) {
    out.runs.clear();
    return;
  }
  // Keeps the first run's string storage; its fields are then all set, as the run may carry an
  // earlier look.
  out.runs.resize(1);
  Run& run = out.runs[0];
  run.text.assign(text);
  run.bold = bold;
  run.italic = italic;
  run.hasColor = false;
  run.color = Color();
  run.size = baseSize;
  run.link = -1;
}

void RichText::RegisterStyle(std::string name, std::string opening, std::string closing) {
  // Texts parsed earlier keep their look, as styles are read only during parsing.
  UiModule::Get().textStyles()[std::move(name)] = {std::move(opening), std::move(closing)};
}

void RichText::ClearStyles() {
  if (UiModule* m = UiModule::Current()) m->textStyles().clear();
}

}  // namespace engine
