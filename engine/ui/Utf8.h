#pragma once

#include <string>
#include <string_view>

namespace engine {

// UTF-8 text to and from code points (decoding is the font's: Font::DecodeUtf8).
class Utf8 {
 public:
  static void Append(std::string& out, char32_t codePoint);
  static std::string Encode(std::u32string_view codePoints);
  static std::u32string Decode(std::string_view utf8);
  // The code point at `i`, moving `i` past it.
  static char32_t Next(std::string_view utf8, std::size_t& i);
};

}  // namespace engine
