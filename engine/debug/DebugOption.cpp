/*
 * Turns one debug option's value into text and text back into a value, through the get and set
 * functions stored for its kind. A write goes from SetFromText through the read-only check to
 * Write, which parses and limits the value and calls the setter; the container's PropertyChanged
 * follows. Getters, setters and actions run inside Guarded, so an exception from them becomes a
 * log entry and an empty or false result.
 */
#include "engine/debug/DebugOption.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <exception>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/debug/OptionContainer.h"

namespace engine {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The whole text as one number, or nothing.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars does not accept a leading plus, so it is dropped first: "+5" gives 5.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check rejects trailing characters: "12abc" parses as 12 but stops before the end, so
  // the result is nothing. A number too large for T fails through ec.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A range bound as an integer, kept inside what a long long holds.
long long IntegerBound(double bound) {
  // Casting a double outside the long long range is undefined, so a bound such as 1e19 becomes the
  // largest long long instead.
  if (bound <= -9.2e18) return std::numeric_limits<long long>::min();
  if (bound >= 9.2e18) return std::numeric_limits<long long>::max();
  return static_cast<long long>(bound);
}

}  // namespace

DebugOption::DebugOption(OptionContainer* container, std::string name, OptionKind kind)
    : container_(container), name_(std::move(name)), kind_(kind) {}

DebugOption& DebugOption::SetCategory(std::string category) {
  category_ = std::move(category);
  return *this;
}

DebugOption& DebugOption::SetSortOrder(int order) {
  sortOrder_ = order;
  return *this;
}

DebugOption& DebugOption::SetDisplayName(std::string displayName) {
  displayName_ = std::move(displayName);
  return *this;
}

DebugOption& DebugOption::SetRange(double min, double max) {
  // Stored in order whichever way round they are given, because std::clamp needs min <= max:
  // SetRange(10, 0) is kept as 0 to 10.
  range_ = std::make_pair(std::min(min, max), std::max(min, max));
  return *this;
}

DebugOption& DebugOption::SetStep(double step) {
  step_ = step;
  return *this;
}

DebugOption& DebugOption::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  return *this;
}

bool DebugOption::readOnly() const {
  // Write calls the setter without testing it, so a missing setter has to count as read-only here.
  switch (kind_) {
    case OptionKind::Bool:
      return readOnly_ || !setBool_;
    case OptionKind::Int:
    case OptionKind::Enum:
      return readOnly_ || !setInt_;
    case OptionKind::Float:
      return readOnly_ || !setFloat_;
    case OptionKind::Text:
      return readOnly_ || !setText_;
    case OptionKind::Action:
      return true;
  }
  return true;
}

std::vector<std::string> DebugOption::enumNames() const {
  std::vector<std::string> out;
  for (auto& m : members_) out.push_back(m.first);
  return out;
}

// The option's functions are game code: a failure is logged and reported, never passed to the panel.
template <class Fn>
bool DebugOption::Guarded(const char* what, Fn&& fn) const {
  try {
    fn();
    return true;
  } catch (const std::exception& e) {
    Log::Error("Debug option '" + name_ + "' failed to " + what + ": " + e.what());
  } catch (...) {
    Log::Error("Debug option '" + name_ + "' failed to " + what);
  }
  return false;
}

std::string DebugOption::GetText() const {
  std::string out;
  Guarded("read", [&] {
    switch (kind_) {
      case OptionKind::Bool:
        if (getBool_) out = getBool_() ? "True" : "False";
        break;
      case OptionKind::Int:
        if (getInt_) out = fmt::format("{}", getInt_());
        break;
      case OptionKind::Float:
        if (getFloat_) out = fmt::format("{}", getFloat_());
        break;
      case OptionKind::Text:
        if (getText_) out = getText_();
        break;
      case OptionKind::Enum:
        if (getInt_) {
          long long v = getInt_();
          auto it = std::find_if(members_.begin(), members_.end(), [v](auto& m) { return m.second == v; });
          // A value that belongs to no member is shown as its number, so the panel still has
          // something to display.
          out = it != members_.end() ? it->first : fmt::format("{}", v);
        }
        break;
      case OptionKind::Action:
        break;
    }
  });
  return out;
}

bool DebugOption::SetFromText(std::string_view text) {
  if (readOnly()) return false;
  if (!Write(text)) return false;
  // Reached only when the setter returned normally. It runs outside Guarded, so this class does
  // not catch what a listener throws.
  if (container_) container_->OnPropertyChanged(name_);
  return true;
}

bool DebugOption::Write(std::string_view text) {
  switch (kind_) {
    case OptionKind::Bool: {
      std::string_view t = Trim(text);
      if (!EqualsIgnoreCase(t, "true") && !EqualsIgnoreCase(t, "false")) return false;
      bool value = EqualsIgnoreCase(t, "true");
      return Guarded("write", [&] { setBool_(value); });
    }
    case OptionKind::Int: {
      auto value = ParseNumber<long long>(text);
      if (!value) return false;
      long long v = *value;
      if (range_) {
        // Compared as doubles so that a range wider than the integers cannot overflow.
        double d = static_cast<double>(v);
        // Bounds round inward: with a range of 0.5 to 3.7, 0 becomes 1 and 9 becomes 3, both still
        // inside it.
        if (d < range_->first) v = IntegerBound(std::ceil(range_->first));
        if (d > range_->second) v = IntegerBound(std::floor(range_->second));
      }
      return Guarded("write", [&] { setInt_(v); });
    }
    case OptionKind::Float: {
      auto value = ParseNumber<double>(text);
      // from_chars also reads "inf" and "nan". They are refused before the clamp, which would let
      // a NaN through.
      if (!value || !std::isfinite(*value)) return false;
      double v = range_ ? std::clamp(*value, range_->first, range_->second) : *value;
      return Guarded("write", [&] { setFloat_(v); });
    }
    case OptionKind::Text:
      // Text is passed on untrimmed, unlike the other kinds, since its spaces may be part of the
      // value.
      return Guarded("write", [&] { setText_(std::string(text)); });
    case OptionKind::Enum: {
      std::string_view t = Trim(text);
      // An exact match wins over one that ignores case, so members "on" and "ON" can both be
      // chosen; "On" then picks whichever was declared first.
      auto it = std::find_if(members_.begin(), members_.end(), [t](auto& m) { return m.first == t; });
      if (it == members_.end()) {
        it = std::find_if(members_.begin(), members_.end(), [t](auto& m) { return EqualsIgnoreCase(m.first, t); });
      }
      if (it == members_.end()) return false;
      long long v = it->second;
      return Guarded("write", [&] { setInt_(v); });
    }
    case OptionKind::Action:
      return false;
  }
  return false;
}

bool DebugOption::Invoke() {
  // Actions count as read-only, so SetFromText refuses them and this is their only way to run.
  if (kind_ != OptionKind::Action || !action_) return false;
  return Guarded("run", [&] { action_(); });
}

}  // namespace engine
