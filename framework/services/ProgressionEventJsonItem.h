#pragma once

#include <optional>
#include <string>
#include <utility>

namespace RuzaduVaved::Framework::Analytics {

// One item of a progression value: a key, made from the event's type and a name, and a number.
struct ProgressionEventJsonItem {
  // A marked measure of an event: its name and value.
  using Measure = std::pair<std::string, double>;

  // The key is "<type>_<key>" when a type is given, else the key alone.
  ProgressionEventJsonItem(const std::string& key, double value, const std::optional<std::string>& type)
      : key(type && !type->empty() ? *type + "_" + key : key), value(value) {}

  std::string key;
  double value = 0.0;
};

}  // namespace RuzaduVaved::Framework::Analytics
