/*
 * Measures, cuts and formats text for tweens by walking UTF-8 bytes from the front. Each walk
 * first asks TagLength whether a tag starts at the current byte and skips it whole, so tags never
 * count as characters. Reveal builds on OffsetAfter to turn a character count into a byte offset
 * that is valid for cutting.
 */
#include "engine/tween/TweenText.h"

namespace engine {

namespace {
// Length of the UTF-8 sequence that starts with byte `c` (1 for stray continuation bytes).
std::size_t CodePointLength(unsigned char c) {
  if (c >= 0xF0) return 4;
  if (c >= 0xE0) return 3;
  if (c >= 0xC0) return 2;
  return 1;
}

// Length of the tag starting at `i`, or 0 when there is none.
std::size_t TagLength(std::string_view text, std::size_t i, bool richText) {
  if (!richText || text[i] != '<') return 0;
  std::size_t close = text.find('>', i + 1);
  if (close == std::string_view::npos) return 0;
  std::size_t nextOpen = text.find('<', i + 1);
  // Another '<' before the '>' makes this one plain text: in "1 < 2 <b>" the first '<' counts as a
  // character and only "<b>" is a tag.
  if (nextOpen != std::string_view::npos && nextOpen < close) return 0;
  return close - i + 1;
}

// Byte offset just past `count` visible characters, and past the tags that follow them.
std::size_t OffsetAfter(std::string_view text, int count, bool richText) {
  std::size_t i = 0;
  int seen = 0;
  while (i < text.size()) {
    if (std::size_t tag = TagLength(text, i, richText)) {
      i += tag;
      continue;
    }
    // Tested after the tag skip so that tags following the last counted character are included.
    // For "<b>ab</b>c" and a count of 2 the offset is 9, past "</b>", and a count of 0 still
    // passes the leading "<b>".
    if (seen == count) break;
    std::size_t len = CodePointLength(static_cast<unsigned char>(text[i]));
    i += len;
    // A character cut short at the end of the text would push the offset past the size, and substr
    // throws on such a position.
    if (i > text.size()) i = text.size();
    ++seen;
  }
  return i;
}
}  // namespace

int TweenText::VisibleLength(std::string_view text, bool richText) {
  int n = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    if (std::size_t tag = TagLength(text, i, richText)) {
      i += tag;
      continue;
    }
    i += CodePointLength(static_cast<unsigned char>(text[i]));
    ++n;
  }
  return n;
}

// With start "hello", end "abc" and count 2 the result is "abllo". The tail of a longer start
// stays until count reaches its length too: 3 gives "abclo", 5 gives "abc". `start` must not view
// the storage of `out`, which is overwritten before start is read.
void TweenText::Reveal(std::string_view start, std::string_view end, int count, bool richText, std::string& out) {
  out.assign(end.substr(0, OffsetAfter(end, count, richText)));
  if (VisibleLength(start, richText) > count) out.append(start.substr(OffsetAfter(start, count, richText)));
}

std::string TweenText::WithoutTags(std::string_view text, bool richText) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (std::size_t tag = TagLength(text, i, richText)) {
      i += tag;
      continue;
    }
    // Copying single bytes is enough, as no byte inside a multi-byte UTF-8 character can equal
    // '<'.
    out.push_back(text[i++]);
  }
  return out;
}

std::string TweenText::Counter(long long value, bool thousandsSeparator) {
  bool negative = value < 0;
  // Negating in unsigned arithmetic gives the right magnitude even for the lowest long long, where
  // signed negation would overflow.
  unsigned long long magnitude =
      negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  std::string digits = std::to_string(magnitude);
  std::string out;
  if (negative) out.push_back('-');
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: for 12345 that is i = 2, with
    // three left. The i > 0 test keeps 123 from becoming ",123".
    if (thousandsSeparator && i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

}  // namespace engine
