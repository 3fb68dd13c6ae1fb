/*
 * Wraps text in rich-text tags and cleans it up for other uses. The wrappers only concatenate, so
 * they can be nested by passing one result to the next. White-space removal has to decode UTF-8 to
 * recognise the wider Unicode spaces, whereas URL escaping works byte by byte and needs no
 * decoding.
 */
#include "core/utilities/StringExtensions.h"

#include <cstdint>

namespace RuzaduVaved {

namespace {

// Length of the UTF-8 sequence starting at `i` and its code point; a malformed byte counts
// as itself.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, std::uint32_t& cp) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char b0 = byte(i);
  // The leading bits of the first byte give the length; 0 marks a stray continuation byte or an
  // invalid lead.
  std::size_t length = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
  // The size check comes before the loop, so a sequence cut off at the end of the text is never
  // read past it. Returning 1 keeps the caller moving forward on bad input.
  if (length == 0 || i + length > text.size()) {
    cp = 0xFFFD;
    return 1;
  }
  // The mask drops the length bits. For C3 A9 the length is 2, C3 & 1F leaves 3, and 3 << 6 | 29
  // gives code point E9.
  cp = length == 1 ? b0 : (b0 & (0x7F >> length));
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      cp = 0xFFFD;
      return 1;
    }
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  return length;
}

bool IsWhiteSpace(std::uint32_t cp) {
  if (cp == ' ' || (cp >= 0x09 && cp <= 0x0D) || cp == 0x85 || cp == 0xA0 || cp == 0x1680) return true;
  if (cp >= 0x2000 && cp <= 0x200A) return true;
  return cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F || cp == 0x3000;
}

}  // namespace

std::string StringExtensions::ToColor(std::string_view text, engine::Color color) {
  return "<color=#" + engine::Color::ToHtmlStringRGBA(color) + ">" + std::string(text) + "</color>";
}

std::string StringExtensions::ToColor(std::string_view text, std::string_view color) {
  return "<color=" + std::string(color) + ">" + std::string(text) + "</color>";
}

std::string StringExtensions::ToBold(std::string_view text) { return "<b>" + std::string(text) + "</b>"; }

std::string StringExtensions::ToItalic(std::string_view text) { return "<i>" + std::string(text) + "</i>"; }

std::string StringExtensions::ToSize(std::string_view text, int size) {
  return "<size=" + std::to_string(size) + ">" + std::string(text) + "</size>";
}

std::string StringExtensions::RemoveAllWhiteSpaces(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    std::uint32_t cp = 0;
    std::size_t length = DecodeUtf8(text, i, cp);
    // The original bytes are copied, not a re-encoded code point, so malformed bytes, which decode
    // to a non-space, pass through unchanged.
    if (!IsWhiteSpace(cp)) out.append(text.substr(i, length));
    i += length;
  }
  return out;
}

std::string StringExtensions::EscapeURL(std::string_view text) {
  // The percent sign is in the set, so text that is already escaped gets escaped again: "%20"
  // becomes "%2520".
  static constexpr std::string_view kReserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Unsigned, because a negative char would give a negative index into kHex for bytes of 128 and
    // above.
    auto b = static_cast<unsigned char>(c);
    if (b == ' ') {
      out += "%20";
    } else if (b < 32 || b > 126 || kReserved.find(c) != std::string_view::npos) {
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace RuzaduVaved
