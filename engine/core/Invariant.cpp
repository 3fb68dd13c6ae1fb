/*
 * Turns numbers into text and back without consulting the process locale. Apart from hex and
 * non-finite values, formatting first reduces a value to a Decimal: the shortest round-trip digits
 * for plain text, the exact digits where a spec rounds, or an integer's own digits. Rounding edits
 * that Decimal in place and the Append functions then print it, so rounding has to come first.
 * Specs that are not a known letter with a short precision go to the custom pattern code, which
 * scans a section for its layout and walks it again to write. Parsing checks the grammar by hand
 * and leaves the conversion to std::from_chars.
 */
#include "engine/core/Invariant.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// A double's exact value has at most 767 significant decimal digits.
constexpr int kMaxDigits = 780;

// |value| = 0.d1 d2 ... dn x 10^point, without leading or trailing zeros; no digits is zero.
struct Decimal {
  bool negative = false;
  int count = 0;
  // 123.45 is digits 12345 with point 3, and 0.05 is digit 5 with point -1. Zero keeps point 0, so
  // that it prints a single integer digit.
  int point = 0;
  char digits[kMaxDigits];

  bool IsZero() const { return count == 0; }
  // Positions outside the stored digits read as '0', which supplies the zeros of 1200 (digits 12,
  // point 4).
  char At(int i) const { return i >= 0 && i < count ? digits[i] : '0'; }
};

// Reads the output of std::to_chars: [-]digits[.digits][e(+|-)digits].
void ReadChars(Decimal& d, const char* p, const char* end) {
  d.negative = false;
  d.count = 0;
  d.point = 0;
  if (p < end && *p == '-') {
    d.negative = true;
    ++p;
  }
  int intDigits = 0;
  int leadingZeros = 0;
  int exponent = 0;
  bool afterPoint = false;
  for (; p < end; ++p) {
    char c = *p;
    if (c == '.') {
      afterPoint = true;
      continue;
    }
    if (c == 'e' || c == 'E') {
      const char* e = p + 1;
      if (e < end && *e == '+') ++e;
      std::from_chars(e, end, exponent);
      break;
    }
    if (!afterPoint) ++intDigits;
    if (d.count == 0 && c == '0') {
      ++leadingZeros;
    } else if (d.count < kMaxDigits) {
      d.digits[d.count++] = c;
    }
  }
  while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
  // 0.05 has one integer digit and two leading zeros, giving 1 - 2 = -1; 1.5e-05 gives 1 - 0 - 5 =
  // -4, that is 0.15 x 10^-4.
  d.point = d.count == 0 ? 0 : intDigits - leadingZeros + exponent;
}

// Asks std::to_chars for just enough fraction digits to print the value without rounding. The
// value is mantissa x 2^q; with an odd mantissa a negative q needs -q decimal digits, so 0.375 = 3
// x 2^-3 needs 3.
void Exact(Decimal& d, double value) {
  // Digits after the point of the exact value = binary digits after the point.
  auto bits = std::bit_cast<std::uint64_t>(value);
  int exponentField = static_cast<int>((bits >> 52) & 0x7FF);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  int q = -1074;
  // A zero exponent field marks zero and subnormals, which have no implicit leading bit and share
  // the exponent -1074.
  if (exponentField != 0) {
    mantissa |= std::uint64_t{1} << 52;
    q = exponentField - 1075;
  }
  int fractionDigits = 0;
  // std::countr_zero of 0 is 64, which would give zero a long run of fraction digits.
  if (mantissa != 0) {
    q += std::countr_zero(mantissa);
    fractionDigits = q < 0 ? -q : 0;
  }
  // The longest text is a negative value at the smallest subnormal: a sign, "0." and 1074 digits,
  // 1077 characters.
  char buf[1200];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, fractionDigits);
  ReadChars(d, buf, r.ptr);
}

// Works in the argument's own type, so 0.1f yields the single digit 1.
template <class F>
void Shortest(Decimal& d, F value) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  ReadChars(d, buf, r.ptr);
}

void FromInteger(Decimal& d, bool negative, std::uint64_t magnitude) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, magnitude);
  ReadChars(d, buf, r.ptr);
  d.negative = negative;
}

// Keeps the first `keep` digits, rounding half away from zero on the dropped ones.
void RoundToCount(Decimal& d, int keep) {
  if (keep >= d.count) return;
  // A negative count means the value is below half a unit of the last place kept: 0.0004 to two
  // decimals has point -3, so keep is -1 and the result is zero.
  if (keep < 0) {
    d.count = 0;
    d.point = 0;
    return;
  }
  // The first dropped digit alone decides, since 5 or more there is at least half. A keep of 0 is
  // valid: 0.006 to two decimals rounds up to 0.01.
  bool up = d.digits[keep] >= '5';
  d.count = keep;
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == '9') --i;
    // Every kept digit was 9, or none was kept, so the carry makes a new leading 1. 9.75 to no
    // decimals keeps the 9, carries, and becomes digit 1 with point 2, which is 10.
    if (i < 0) {
      d.digits[0] = '1';
      d.count = 1;
      d.point += 1;
    } else {
      d.digits[i]++;
      d.count = i + 1;
    }
  }
  while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
  if (d.count == 0) d.point = 0;
}

// Keeps the integer digits plus the wanted decimals: 12.375 to one decimal has point 2, so 3
// digits stay and the dropped 7 rounds them up to 12.4.
void RoundFraction(Decimal& d, int fractionDigits) {
  if (d.IsZero()) return;
  RoundToCount(d, d.point + fractionDigits);
}

// Looks at the digits left after rounding, so -0.001 with two decimals prints as 0.00.
void AppendSign(std::string& out, const Decimal& d) {
  if (d.negative && !d.IsZero()) out += '-';
}

void AppendUnsigned(std::string& out, std::uint64_t v, int minDigits) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  for (auto n = static_cast<int>(r.ptr - buf); n < minDigits; ++n) out += '0';
  out.append(buf, r.ptr);
}

// Does not round, so callers round first or ask for all the digits. A separator goes where the
// integer digits still to come are a multiple of 3: 1234567 gets one with 6 left and one with 3
// left. With a point below 0, negative indexes into At supply the zeros after the decimal point.
void AppendFixed(std::string& out, const Decimal& d, int fractionDigits, bool groups) {
  if (d.point <= 0) {
    out += '0';
  } else {
    for (int i = 0; i < d.point; ++i) {
      out += d.At(i);
      int left = d.point - 1 - i;
      if (groups && left > 0 && left % 3 == 0) out += ',';
    }
  }
  if (fractionDigits > 0) {
    out += '.';
    for (int i = 0; i < fractionDigits; ++i) out += d.At(d.point + i);
  }
}

void AppendExponent(std::string& out, int exponent, char letter, int minDigits, bool plusSign) {
  out += letter;
  if (exponent < 0) {
    out += '-';
  } else if (plusSign) {
    out += '+';
  }
  AppendUnsigned(out, static_cast<std::uint64_t>(exponent < 0 ? -exponent : exponent), minDigits);
}

// `decimals` fixes the mantissa's digits after the point; -1 shows the digits there are.
void AppendScientific(std::string& out, const Decimal& d, int decimals, char letter, int minExponentDigits) {
  out += d.At(0);
  int shown = decimals >= 0 ? decimals : d.count - 1;
  if (shown > 0) {
    out += '.';
    for (int i = 1; i <= shown; ++i) out += d.At(i);
  }
  // The stored point sits before the first digit, scientific notation has it after, hence point -
  // 1: 1234 has point 4 and exponent 3.
  AppendExponent(out, d.IsZero() ? 0 : d.point - 1, letter, minExponentDigits, true);
}

// General notation: fixed while -5 < exponent < `limit`, else scientific; no trailing zeros.
// The sign is kept even for zero, so "-0" reads back as negative zero.
void AppendGeneral(std::string& out, const Decimal& d, int limit, char letter) {
  if (d.negative) out += '-';
  int exponent = d.IsZero() ? 0 : d.point - 1;
  if (exponent > -5 && exponent < limit) {
    AppendFixed(out, d, std::max(0, d.count - d.point), false);
  } else {
    AppendScientific(out, d, -1, letter, 2);
  }
}

// Expects a value without a fraction. The sign precedes the padding, so -42 with 5 digits is
// -00042, and max(point, 1) counts the single 0 written for zero.
void AppendIntegerDigits(std::string& out, const Decimal& d, int minDigits) {
  AppendSign(out, d);
  for (int n = std::max(d.point, 1); n < minDigits; ++n) out += '0';
  AppendFixed(out, d, 0, false);
}

void AppendHex(std::string& out, std::uint64_t bits, bool upper, int minDigits) {
  char buf[20];
  auto r = std::to_chars(buf, buf + sizeof buf, bits, 16);
  if (upper) {
    for (char* p = buf; p < r.ptr; ++p) {
      if (*p >= 'a' && *p <= 'f') *p = static_cast<char>(*p - 'a' + 'A');
    }
  }
  for (auto n = static_cast<int>(r.ptr - buf); n < minDigits; ++n) out += '0';
  out.append(buf, r.ptr);
}

// True means the text was written and the caller must stop, because a Decimal cannot hold these
// values.
bool AppendNonFinite(std::string& out, double value) {
  if (std::isnan(value)) {
    out += "NaN";
  } else if (std::isinf(value)) {
    out += value < 0 ? "-Infinity" : "Infinity";
  } else {
    return false;
  }
  return true;
}

// A standard spec is one ASCII letter and at most two digits of precision (-1 when absent).
bool ParseStandard(std::string_view spec, char& letter, int& precision) {
  // "F2" and "N10" pass, while "F100" and "0.0" fail and are then read as custom patterns.
  if (spec.empty() || spec.size() > 3) return false;
  char c = spec[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  precision = -1;
  if (spec.size() > 1) {
    precision = 0;
    for (char p : spec.substr(1)) {
      if (p < '0' || p > '9') return false;
      precision = precision * 10 + (p - '0');
    }
  }
  letter = c;
  return true;
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// F, N, P and E on a value's exact digits; false for other letters.
bool AppendStandard(std::string& out, Decimal& d, char letter, int precision) {
  switch (Upper(letter)) {
    case 'F':
    case 'N':
      RoundFraction(d, precision < 0 ? 2 : precision);
      AppendSign(out, d);
      AppendFixed(out, d, precision < 0 ? 2 : precision, Upper(letter) == 'N');
      return true;
    case 'P':
      // Moving the point multiplies by 100 before rounding, so 0.125 prints as 12.50 %. Zero is
      // skipped to keep its point at 0.
      if (!d.IsZero()) d.point += 2;
      RoundFraction(d, precision < 0 ? 2 : precision);
      AppendSign(out, d);
      AppendFixed(out, d, precision < 0 ? 2 : precision, true);
      out += " %";
      return true;
    case 'E': {
      int decimals = precision < 0 ? 6 : precision;
      // The digit before the point counts too, so 6 decimals keep 7 digits.
      RoundToCount(d, decimals + 1);
      AppendSign(out, d);
      AppendScientific(out, d, decimals, letter, 3);
      return true;
    }
    default:
      // `d` is still unchanged here, so the caller can pass it on to AppendCustom.
      return false;
  }
}

// ---------------------------------------------------------------- custom patterns

int SplitSections(std::string_view f, std::string_view (&parts)[3]) {
  int n = 0;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < f.size()) {
    char c = f[i];
    // A ';' inside quotes or after a backslash does not end a section. An unclosed quote runs to
    // the end of the pattern.
    if (c == '\'' || c == '"') {
      std::size_t close = f.find(c, i + 1);
      i = close == std::string_view::npos ? f.size() : close + 1;
      continue;
    }
    if (c == '\\') {
      i += 2;
      continue;
    }
    if (c == ';') {
      parts[n++] = f.substr(start, i - start);
      start = i + 1;
      // Whatever follows a third ';' is ignored.
      if (n == 3) return n;
    }
    ++i;
  }
  parts[n++] = f.substr(std::min(start, f.size()));
  return n;
}

constexpr std::string_view kPerMille = "\xE2\x80\xB0";

// Positions count the '0' and '#' characters from the left of one section. "#,##0.00" has 6
// placeholders, the point at 4, the first '0' at 3 and the last '0' ending at 6.
struct CustomLayout {
  int digitCount = 0;  // digit placeholders
  // -1 means no point seen yet; ScanSection ends by putting it after the last placeholder.
  int decimalPos = -1;  // placeholders before the point
  int firstDigit = INT_MAX;  // placeholders before the first '0'
  int lastDigit = 0;  // placeholders up to and including the last '0'
  int scaleAdjust = 0;  // powers of ten to multiply by
  bool groups = false;
  bool scientific = false;
};

CustomLayout ScanSection(std::string_view f) {
  CustomLayout l;
  int thousandPos = -1;
  int thousandCount = 0;
  std::size_t i = 0;
  while (i < f.size()) {
    char ch = f[i++];
    switch (ch) {
      case '#':
        ++l.digitCount;
        break;
      case '0':
        if (l.firstDigit == INT_MAX) l.firstDigit = l.digitCount;
        ++l.digitCount;
        l.lastDigit = l.digitCount;
        break;
      case '.':
        if (l.decimalPos < 0) l.decimalPos = l.digitCount;
        break;
      case ',':
        // A comma counts only after a placeholder and before the point. Commas at one position add
        // up; a comma at a later position shows that the earlier one had placeholders to its
        // right, so the earlier one means grouping.
        if (l.digitCount > 0 && l.decimalPos < 0) {
          if (thousandPos >= 0) {
            if (thousandPos == l.digitCount) {
              ++thousandCount;
              break;
            }
            l.groups = true;
          }
          thousandPos = l.digitCount;
          thousandCount = 1;
        }
        break;
      case '%':
        l.scaleAdjust += 2;
        break;
      case '\'':
      case '"': {
        std::size_t close = f.find(ch, i);
        i = close == std::string_view::npos ? f.size() : close + 1;
        break;
      }
      case '\\':
        if (i < f.size()) ++i;
        break;
      case 'E':
      case 'e':
        // An 'E' starts an exponent only before a 0, or before a sign and a 0; otherwise it is
        // literal text. The loop's first step passes over that sign or 0.
        if ((i < f.size() && f[i] == '0') ||
            (i + 1 < f.size() && (f[i] == '+' || f[i] == '-') && f[i + 1] == '0')) {
          while (++i < f.size() && f[i] == '0') {
          }
          l.scientific = true;
        }
        break;
      default:
        if (f.substr(i - 1, kPerMille.size()) == kPerMille) {
          l.scaleAdjust += 3;
          i += kPerMille.size() - 1;
        }
        break;
    }
  }
  if (l.decimalPos < 0) l.decimalPos = l.digitCount;
  if (thousandPos >= 0) {
    // Commas that end at the point scale instead of group: "0,," has position 1 and count 2, so
    // the power of ten drops by 6 and 1234567 prints as 1. In "#,##0" the comma is at 1 and the
    // point at 4, which means groups.
    if (thousandPos == l.decimalPos) {
      l.scaleAdjust -= thousandCount * 3;
    } else {
      l.groups = true;
    }
  }
  return l;
}

// Picks a section, scales and rounds `d` in place to fit its placeholders, then writes the section
// from left to right while placeholders take digits. An empty second or third section falls back
// to the first.
void AppendCustom(std::string& out, Decimal& d, std::string_view pattern) {
  std::string_view parts[3];
  int sections = SplitSections(pattern, parts);
  auto has = [&](int s) { return sections > s && !parts[s].empty(); };
  int section = d.IsZero() ? (has(2) ? 2 : 0) : (d.negative && has(1) ? 1 : 0);

  CustomLayout l;
  for (;;) {
    l = ScanSection(parts[section]);
    if (d.IsZero()) break;
    d.point += l.scaleAdjust;
    if (l.scientific) {
      RoundToCount(d, l.digitCount);
    } else {
      RoundFraction(d, l.digitCount - l.decimalPos);
    }
    // Rounding can leave zero, and then the zero section applies: -0.001 under "0.00;(0.00);none"
    // starts in the second section and prints none. The next pass stops at the zero test above, so
    // scaling is not applied twice.
    if (!d.IsZero()) break;
    int zeroSection = has(2) ? 2 : 0;
    if (zeroSection == section) break;
    section = zeroSection;
  }

  std::string_view f = parts[section];
  // From here positions count from the decimal point: integer places are 1 and up, fraction places
  // 0 and down. "#,##0.00" gives firstDigit 1 and lastDigit -2, so missing digits are padded with
  // zeros at places 1, 0 and -1.
  int firstDigit = l.firstDigit < l.decimalPos ? l.decimalPos - l.firstDigit : 0;
  int lastDigit = l.lastDigit > l.decimalPos ? l.decimalPos - l.lastDigit : 0;
  int digPos = l.scientific ? l.decimalPos : std::max(d.point, l.decimalPos);
  // Positive is the number of integer digits beyond the placeholders, negative the number of
  // placeholders without a digit. 12 under "#,##0" gives 2 - 4 = -2, so the first two '#' write
  // nothing.
  int adjust = l.scientific ? 0 : d.point - l.decimalPos;
  // Digits of the integer part that a group separator may follow.
  int groupedDigits = std::max(firstDigit, digPos + std::min(adjust, 0));
  bool scientific = l.scientific;
  bool decimalWritten = false;
  int next = 0;

  // Must run before digPos is lowered: digPos - 1 is then the number of integer places still to
  // come.
  auto put = [&](char c) {
    out += c;
    if (l.groups && digPos > 1 && (digPos - 1) % 3 == 0 && digPos - 1 < groupedDigits) out += ',';
  };

  // The negative section gets no automatic minus, so a pattern such as "0;(0)" marks the sign
  // itself.
  if (section == 0) AppendSign(out, d);
  std::size_t src = 0;
  while (src < f.size()) {
    char ch = f[src++];
    if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
      // More integer digits than placeholders: they all go at the first placeholder.
      while (adjust > 0) {
        put(next < d.count ? d.digits[next++] : '0');
        --digPos;
        --adjust;
      }
    }
    switch (ch) {
      case '#':
      case '0': {
        char c = 0;
        if (adjust < 0) {
          ++adjust;
          // A missing digit shows as 0 from the leftmost '0' placeholder on: 5 prints as 005 under
          // "000" and as 5 under "###".
          if (digPos <= firstDigit) c = '0';
        } else if (next < d.count) {
          c = d.digits[next++];
        } else if (digPos > lastDigit) {
          c = '0';
        }
        if (c) put(c);
        --digPos;
        break;
      }
      case '.':
        // The point is written once, at the boundary, and only when a '0' follows it or digits
        // remain: under "0.##", 5 prints as 5 and 5.25 as 5.25.
        if (digPos != 0 || decimalWritten) break;
        if (lastDigit < 0 || (l.decimalPos < l.digitCount && next < d.count)) {
          out += '.';
          decimalWritten = true;
        }
        break;
      case ',':
        break;
      case '\'':
      case '"': {
        std::size_t close = f.find(ch, src);
        std::size_t stop = close == std::string_view::npos ? f.size() : close;
        out.append(f.substr(src, stop - src));
        src = close == std::string_view::npos ? f.size() : close + 1;
        break;
      }
      case '\\':
        if (src < f.size()) out += f[src++];
        break;
      case 'E':
      case 'e': {
        // A section shows one computed exponent; a later run that looks like one is copied as
        // text.
        if (!scientific) {
          out += ch;
          if (src < f.size() && (f[src] == '+' || f[src] == '-')) out += f[src++];
          while (src < f.size() && f[src] == '0') out += f[src++];
          break;
        }
        bool plusSign = false;
        int minDigits = 0;
        if (src < f.size() && f[src] == '0') {
          ++minDigits;
        } else if (src + 1 < f.size() && (f[src] == '+' || f[src] == '-') && f[src + 1] == '0') {
          plusSign = f[src] == '+';
        } else {
          out += ch;
          break;
        }
        while (++src < f.size() && f[src] == '0') ++minDigits;
        // The integer placeholders have taken their share of the magnitude: 1234 under "0.00E+0"
        // has point 4 and one integer placeholder, so it prints 1.23E+3.
        AppendExponent(out, d.IsZero() ? 0 : d.point - l.decimalPos, ch, std::min(minDigits, 10), plusSign);
        scientific = false;
        break;
      }
      default:
        out += ch;
        break;
    }
  }
}

// ---------------------------------------------------------------- parsing

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Upper(a[i]) != Upper(b[i])) return false;
  }
  return true;
}

// The grammar is checked here because std::from_chars also accepts inf and nan and stops without
// an error at the first character it cannot use. The sign is taken off first, so a second sign
// fails for lack of a digit. The digit counts serve the out-of-range case below.
template <class F>
bool ParseFloating(std::string_view text, F& value, Invariant::NonFinite nonFinite) {
  std::string_view s = Trim(text);
  bool negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  if (nonFinite == Invariant::NonFinite::Accept) {
    if (EqualsIgnoreCase(s, "Infinity")) {
      value = negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
      return true;
    }
    if (EqualsIgnoreCase(s, "NaN")) {
      value = std::numeric_limits<F>::quiet_NaN();
      return true;
    }
  }

  // digits [. digits] [(e|E) [sign] digits], at least one mantissa digit
  std::size_t i = 0;
  int intDigits = 0;  // after leading zeros
  int fractionZeros = 0;  // zeros after the point before the first non-zero digit
  bool nonZero = false;
  bool anyDigit = false;
  for (; i < s.size() && IsDigit(s[i]); ++i) {
    anyDigit = true;
    if (s[i] != '0') nonZero = true;
    if (nonZero) ++intDigits;
  }
  if (i < s.size() && s[i] == '.') {
    for (++i; i < s.size() && IsDigit(s[i]); ++i) {
      anyDigit = true;
      if (s[i] != '0') nonZero = true;
      if (!nonZero) ++fractionZeros;
    }
  }
  if (!anyDigit) return false;
  long exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativeExponent = s[i++] == '-';
    if (i >= s.size() || !IsDigit(s[i])) return false;
    for (; i < s.size() && IsDigit(s[i]); ++i) {
      // The exponent stops growing at six digits, so a long run of digits cannot overflow it.
      if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (i != s.size()) return false;

  F parsed{};
  auto r = std::from_chars(s.data(), s.data() + s.size(), parsed, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    // Too small reads as zero, as the runtime does; too large is refused.
    long magnitude = (intDigits > 0 ? intDigits - 1 : -fractionZeros - 1) + exponent;
    // std::from_chars reports both directions with the same error, so the power of ten of the
    // first non-zero digit decides: 1e400 gives 400 and fails, 1e-400 gives -400 and becomes zero.
    if (magnitude >= 0) return false;
    parsed = F{0};
  } else if (r.ec != std::errc() || r.ptr != s.data() + s.size()) {
    return false;
  }
  // Negating a zero works too, so "-0" reads as negative zero.
  value = negative ? -parsed : parsed;
  return true;
}

// A '+' is removed because std::from_chars refuses it. A '-' stays in place, so the lowest value,
// such as -2147483648, parses although its magnitude does not fit the type. Overflow is reported
// in r.ec and fails.
template <class I>
bool ParseInteger(std::string_view text, I& value) {
  std::string_view s = Trim(text);
  std::string_view digits = s;
  if (!s.empty() && s[0] == '+') {
    s.remove_prefix(1);
    digits = s;
  } else if (!s.empty() && s[0] == '-') {
    digits = s.substr(1);
  }
  if (digits.empty()) return false;
  for (char c : digits) {
    if (!IsDigit(c)) return false;
  }
  I parsed{};
  auto r = std::from_chars(s.data(), s.data() + s.size(), parsed);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
  value = parsed;
  return true;
}

// The spec decides where the digits come from: an empty one, R and plain G use the shortest text,
// while rounding specs and custom patterns start from the exact value.
template <class F>
void FormatFloating(std::string& out, F value, std::string_view spec) {
  if (AppendNonFinite(out, value)) return;
  char letter = 0;
  int precision = -1;
  if (spec.empty()) {
    Invariant::AppendToString(out, value);
    return;
  }
  Decimal d;
  if (ParseStandard(spec, letter, precision)) {
    switch (Upper(letter)) {
      case 'R':
        Invariant::AppendToString(out, value);
        return;
      case 'G':
        if (precision <= 0) {
          Invariant::AppendToString(out, value);
        } else {
          // Exact digits give 0.1 with G20 as 0.10000000000000000555. The precision is also the
          // limit for fixed notation, so 1234 with G3 becomes 1.23E+03.
          Exact(d, value);
          RoundToCount(d, precision);
          AppendGeneral(out, d, precision, letter == 'g' ? 'e' : 'E');
        }
        return;
      case 'D':
        Exact(d, value);
        RoundFraction(d, 0);
        AppendIntegerDigits(out, d, precision);
        return;
      case 'X': {
        double rounded = std::round(static_cast<double>(value));
        // Converting a double outside the int64 range is undefined, so the range is tested first;
        // 2^63 itself does not fit, hence the strict upper bound. -1 becomes sixteen F digits.
        if (rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0) {
          auto bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(rounded));
          AppendHex(out, bits, letter == 'X', precision);
        } else {
          Invariant::AppendToString(out, value);
        }
        return;
      }
      default:
        Exact(d, value);
        if (AppendStandard(out, d, letter, precision)) return;
        break;
    }
  } else {
    Exact(d, value);
  }
  AppendCustom(out, d, spec);
}

}  // namespace

// ---------------------------------------------------------------- public

void Invariant::AppendToString(std::string& out, double value) {
  if (AppendNonFinite(out, value)) return;
  Decimal d;
  Shortest(d, value);
  AppendGeneral(out, d, 15, 'E');
}

void Invariant::AppendToString(std::string& out, float value) {
  if (AppendNonFinite(out, value)) return;
  Decimal d;
  Shortest(d, value);
  // 10000000 as a float has exponent 7, which reaches the limit, and prints as 1E+07.
  AppendGeneral(out, d, 7, 'E');
}

std::string Invariant::ToString(double value) {
  std::string out;
  AppendToString(out, value);
  return out;
}

std::string Invariant::ToString(float value) {
  std::string out;
  AppendToString(out, value);
  return out;
}

void Invariant::AppendFormat(std::string& out, double value, std::string_view spec) {
  FormatFloating(out, value, spec);
}

void Invariant::AppendFormat(std::string& out, float value, std::string_view spec) {
  FormatFloating(out, value, spec);
}

std::string Invariant::Format(double value, std::string_view spec) {
  std::string out;
  AppendFormat(out, value, spec);
  return out;
}

std::string Invariant::Format(float value, std::string_view spec) {
  std::string out;
  AppendFormat(out, value, spec);
  return out;
}

// The sign and magnitude feed the decimal forms and `bits` feeds hex. Since `bits` keeps the width
// of the caller's type, a 32-bit -1 prints as eight F digits.
void Invariant::AppendInteger(std::string& out, bool negative, std::uint64_t magnitude, std::uint64_t bits,
                              std::string_view spec) {
  Decimal d;
  FromInteger(d, negative, magnitude);
  char letter = 0;
  int precision = -1;
  if (!ParseStandard(spec, letter, precision)) {
    if (spec.empty()) {
      AppendIntegerDigits(out, d, 0);
    } else {
      AppendCustom(out, d, spec);
    }
    return;
  }
  switch (Upper(letter)) {
    // Without a positive precision G falls into the D case, where a precision below 1 adds no
    // padding and all digits show.
    case 'G':
      if (precision > 0) {
        RoundToCount(d, precision);
        AppendGeneral(out, d, precision, letter == 'g' ? 'e' : 'E');
        return;
      }
      [[fallthrough]];
    case 'R':
    case 'D':
      AppendIntegerDigits(out, d, precision);
      return;
    case 'X':
      AppendHex(out, bits, letter == 'X', precision);
      return;
    default:
      if (!AppendStandard(out, d, letter, precision)) AppendCustom(out, d, spec);
      return;
  }
}

bool Invariant::TryParseDouble(std::string_view text, double& value, NonFinite nonFinite) {
  return ParseFloating(text, value, nonFinite);
}

// Parses straight to float, which avoids rounding twice by way of double.
bool Invariant::TryParseFloat(std::string_view text, float& value, NonFinite nonFinite) {
  return ParseFloating(text, value, nonFinite);
}

// The target type sets the range: 2147483648 fails here but is accepted by TryParseLong.
bool Invariant::TryParseInt(std::string_view text, std::int32_t& value) { return ParseInteger(text, value); }

bool Invariant::TryParseLong(std::string_view text, std::int64_t& value) { return ParseInteger(text, value); }

}  // namespace engine
