/*
 * Turns code points into UTF-8 bytes, while decoding is passed straight to Font.
 */
#include "engine/ui/Utf8.h"

#include "engine/render/Font.h"

namespace engine {

void Utf8::Append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // Two bytes carry 5 and 6 bits: U+00E9 gives 0xC0 | 0x03 = 0xC3, then 0x80 | 0x29 = 0xA9.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Utf8::Encode(std::u32string_view codePoints) {
  std::string out;
  // One byte per code point is only the lower bound; text beyond ASCII makes the string grow
  // further.
  out.reserve(codePoints.size());
  for (char32_t c : codePoints) Append(out, c);
  return out;
}

std::u32string Utf8::Decode(std::string_view utf8) { return Font::DecodeUtf8(utf8); }

char32_t Utf8::Next(std::string_view utf8, std::size_t& i) { return Font::NextCodepoint(utf8, i); }

}  // namespace engine
