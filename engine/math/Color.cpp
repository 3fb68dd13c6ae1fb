/*
 * Converts colours to and from HSV and hex text. Hue is a fraction of a full turn, split into six
 * sectors in both directions. Text passes through Color32 both ways, so it carries 8 bits per
 * component, and writing clamps values outside 0..1.
 */
#include "engine/math/Color.h"

#include <cctype>
#include <cstdio>

#include "engine/math/Color32.h"

namespace engine {

Color::Color(const Color32& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
  Color result = white();
  // Without saturation the colour is a grey of brightness v, and the hue is not looked at.
  if (s == 0.0f) {
    result.r = result.g = result.b = v;
    return result;
  }
  if (v == 0.0f) {
    result.r = result.g = result.b = 0.0f;
    return result;
  }
  if (!std::isfinite(h)) h = 0.0f;  // a hue that is not a number has no sector
  float t = h * 6.0f;
  int sector = Mathf::FloorToInt(t);
  float f = t - static_cast<float>(sector);
  // p is the lowest component, q falls across the sector and u rises. For h 0.25 with s and v at
  // 1, t is 1.5, so sector 1 with f 0.5 gives (0.5, 1, 0).
  float p = v * (1.0f - s);
  float q = v * (1.0f - s * f);
  float u = v * (1.0f - s * (1.0f - f));
  // The double remainder brings negative sectors into 0..5: hue -0.25 floors to sector -2, which
  // becomes 4, the same as hue 0.75. Hue 1 wraps to sector 0, red.
  switch (((sector % 6) + 6) % 6) {
    case 0: result = {v, u, p}; break;
    case 1: result = {q, v, p}; break;
    case 2: result = {p, v, u}; break;
    case 3: result = {p, q, v}; break;
    case 4: result = {u, p, v}; break;
    default: result = {v, p, q}; break;
  }
  if (!hdr) {
    result.r = Mathf::Clamp01(result.r);
    result.g = Mathf::Clamp01(result.g);
    result.b = Mathf::Clamp01(result.b);
  }
  return result;
}

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
  float maxC = rgb.maxColorComponent();
  float minC = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
  v = maxC;
  float delta = maxC - minC;
  // Black and greys have no hue, so h and s are set to 0, which also avoids dividing by zero
  // below. v is already set.
  if (maxC <= 0.0f || delta <= 0.0f) {
    h = 0.0f;
    s = 0.0f;
    return;
  }
  s = delta / maxC;
  // The largest component picks the base, 0 for red, 2 for green and 4 for blue, and the other two
  // shift it by up to 1. (0.5, 0, 1) gives 4.5, so hue 0.75.
  if (rgb.r >= maxC) {
    h = (rgb.g - rgb.b) / delta;
  } else if (rgb.g >= maxC) {
    h = 2.0f + (rgb.b - rgb.r) / delta;
  } else {
    h = 4.0f + (rgb.r - rgb.g) / delta;
  }
  h /= 6.0f;
  // Reds leaning to blue come out negative: (1, 0, 0.5) gives about -0.083, which becomes 0.917.
  if (h < 0.0f) h += 1.0f;
}

static int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // The cast is needed because tolower is undefined for negative char values.
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// out is written only on success, so a caller can put a fallback in it beforehand.
bool Color::TryParseHtmlString(const std::string& text, Color& out) {
  struct Named {
    const char* name;
    Color32 color;
  };
  static const Named names[] = {
      {"red", {255, 0, 0, 255}},     {"cyan", {0, 255, 255, 255}},    {"blue", {0, 0, 255, 255}},
      {"darkblue", {0, 0, 160, 255}}, {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
      {"yellow", {255, 255, 0, 255}}, {"lime", {0, 255, 0, 255}},      {"fuchsia", {255, 0, 255, 255}},
      {"white", {255, 255, 255, 255}}, {"silver", {192, 192, 192, 255}}, {"grey", {128, 128, 128, 255}},
      {"black", {0, 0, 0, 255}},      {"orange", {255, 165, 0, 255}},  {"brown", {165, 42, 42, 255}},
      {"maroon", {128, 0, 0, 255}},   {"green", {0, 128, 0, 255}},     {"olive", {128, 128, 0, 255}},
      {"navy", {0, 0, 128, 255}},     {"teal", {0, 128, 128, 255}},    {"aqua", {0, 255, 255, 255}},
      {"magenta", {255, 0, 255, 255}}};
  if (text.empty()) return false;
  if (text[0] != '#') {
    std::string lower;
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& n : names) {
      if (lower == n.name) {
        out = Color(n.color);
        return true;
      }
    }
    return false;
  }
  std::string hex = text.substr(1);
  // Checking every digit first means the helpers below never see HexDigit's -1. The length is
  // judged later by the switch, which also refuses a lone "#".
  for (char c : hex) {
    if (HexDigit(c) < 0) return false;
  }
  auto pair = [&](size_t i) { return static_cast<std::uint8_t>(HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])); };
  // Multiplying by 17 doubles the digit: 8 becomes 0x88 and F becomes 0xFF.
  auto single = [&](size_t i) { return static_cast<std::uint8_t>(HexDigit(hex[i]) * 17); };
  Color32 c;
  switch (hex.size()) {
    case 3: c = {single(0), single(1), single(2), 255}; break;
    case 4: c = {single(0), single(1), single(2), single(3)}; break;
    case 6: c = {pair(0), pair(2), pair(4), 255}; break;
    case 8: c = {pair(0), pair(2), pair(4), pair(6)}; break;
    default: return false;
  }
  out = Color(c);
  return true;
}

// The result has no leading "#", which must be added before TryParseHtmlString can read it as hex.
// (1, 0.2, 0) gives FF3300.
std::string Color::ToHtmlStringRGB(Color c) {
  Color32 b(c);
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X", b.r, b.g, b.b);
  return buf;
}

std::string Color::ToHtmlStringRGBA(Color c) {
  Color32 b(c);
  // Needs at least 9 bytes: eight digits and the terminator.
  char buf[10];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", b.r, b.g, b.b, b.a);
  return buf;
}

}  // namespace engine
