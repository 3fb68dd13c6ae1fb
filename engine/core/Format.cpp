/*
 * Expands a pattern in one left-to-right pass: plain text is copied up to the next brace, which is
 * then resolved as a doubled brace, a placeholder or a literal character. The placeholder parser
 * only reads positions and numbers, while the pass owns the output and decides what to copy when
 * parsing fails. Each argument appends its own text, and padding is applied afterwards.
 */
#include "engine/core/Format.h"

#include <cstddef>

namespace engine {

namespace {

constexpr std::size_t kMaxWidth = 9999;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Characters of UTF-8 text, as the reader sees them.
std::size_t CodePoints(std::string_view s) {
  std::size_t n = 0;
  for (char c : s) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  }
  return n;
}

struct Placeholder {
  std::size_t index = 0;
  std::size_t width = 0;
  bool leftAlign = false;
  std::string_view spec;
  std::size_t end = 0;  // one past the closing brace
};

// Reads "{index[,[-]width][:spec]}" starting at the opening brace.
bool ReadPlaceholder(std::string_view p, std::size_t open, Placeholder& out) {
  std::size_t i = open + 1;
  if (i >= p.size() || !IsDigit(p[i])) return false;
  for (; i < p.size() && IsDigit(p[i]); ++i) {
    // The value stops growing at seven digits while further digits are still consumed, so a huge
    // index cannot overflow and lands past the argument list.
    if (out.index < 1000000) out.index = out.index * 10 + static_cast<std::size_t>(p[i] - '0');
  }
  if (i < p.size() && p[i] == ',') {
    ++i;
    if (i < p.size() && p[i] == '-') {
      out.leftAlign = true;
      ++i;
    }
    if (i >= p.size() || !IsDigit(p[i])) return false;
    for (; i < p.size() && IsDigit(p[i]); ++i) {
      out.width = out.width * 10 + static_cast<std::size_t>(p[i] - '0');
      if (out.width > kMaxWidth) return false;
    }
  }
  if (i < p.size() && p[i] == ':') {
    // A spec ends at the first brace of either kind, so an opening brace inside it makes the
    // placeholder malformed.
    std::size_t close = p.find_first_of("{}", i + 1);
    if (close == std::string_view::npos || p[close] != '}') return false;
    out.spec = p.substr(i + 1, close - i - 1);
    i = close;
  }
  if (i >= p.size() || p[i] != '}') return false;
  out.end = i + 1;
  return true;
}

}  // namespace

std::string Format::Positional(std::string_view pattern, std::initializer_list<FormatArg> args) {
  std::string out;
  out.reserve(pattern.size() + 8 * args.size());
  std::size_t i = 0;
  while (i < pattern.size()) {
    std::size_t brace = pattern.find_first_of("{}", i);
    if (brace == std::string_view::npos) {
      out.append(pattern.substr(i));
      break;
    }
    out.append(pattern.substr(i, brace - i));
    i = brace;
    char c = pattern[i];
    if (i + 1 < pattern.size() && pattern[i + 1] == c) {
      out += c;
      i += 2;
      continue;
    }
    Placeholder ph;
    if (c == '}' || !ReadPlaceholder(pattern, i, ph)) {
      out += c;
      // Only the brace is consumed, so what follows is scanned again: in "{x{0}" the "{0}" still
      // expands.
      ++i;
      continue;
    }
    if (ph.index >= args.size()) {
      out.append(pattern.substr(i, ph.end - i));
    } else if (ph.width == 0) {
      args.begin()[ph.index].AppendTo(out, ph.spec);
    } else {
      std::size_t start = out.size();
      args.begin()[ph.index].AppendTo(out, ph.spec);
      // Measures only this argument's text: "42" in width 5 shows 2, so 3 spaces go in at start or
      // at the end.
      std::size_t shown = CodePoints(std::string_view(out).substr(start));
      if (shown < ph.width) {
        std::size_t pad = ph.width - shown;
        if (ph.leftAlign) {
          out.append(pad, ' ');
        } else {
          out.insert(start, pad, ' ');
        }
      }
    }
    i = ph.end;
  }
  return out;
}

}  // namespace engine
