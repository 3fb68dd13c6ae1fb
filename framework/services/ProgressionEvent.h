#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/services/ExtraParams.h"
#include "framework/services/ProgressionEventJsonItem.h"

namespace RuzaduVaved::Framework::Analytics {

// One step of the player's progress (a level start or end) in the form every analytics sink
// takes: two labels, a type, free parameters and the measures that are packed into the JSON
// text of ProgressionValue.
class ProgressionEvent {
 public:
  // A numeric parameter's value.
  using NumericParams = nlohmann::ordered_map<std::string, double>;

  ProgressionEvent() = default;
  virtual ~ProgressionEvent() = default;
  ProgressionEvent(const ProgressionEvent&) = default;
  ProgressionEvent& operator=(const ProgressionEvent&) = default;

  std::string Progression01;
  std::string Progression02;
  std::string ProgressionType;  // may be empty
  float duration = 0.0f;        // a progression measure
  int attempt = 1;              // a progression measure
  ExtraParams EventParams = ExtraParams::object();

  bool HasParam(const std::string& name) const;
  // A null value is ignored; an existing key is replaced only when `overrideExisting`.
  void AddParam(const std::string& name, const ParamValue& value, bool overrideExisting = false);
  // Nothing for a null map; otherwise AddParam for each member in order.
  void AddParams(const ExtraParams& parameters, bool overrideExisting = false);

  // The parameter as a T; nothing when the key is absent or its value null. A value of another
  // kind throws std::bad_cast.
  template <class T>
  std::optional<T> TryGetParam(const std::string& name) const {
    const ParamValue* value = Find(name);
    if (!value || value->is_null()) return std::nullopt;
    return Cast<T>(*value);
  }
  // False with nothing for an absent key; otherwise the value as a T (std::bad_cast for another
  // kind) and whether it is present.
  template <class T>
  bool TryGetParam(const std::string& name, std::optional<T>& parameter) const {
    parameter.reset();
    const ParamValue* value = Find(name);
    if (!value) return false;
    if (value->is_null()) return false;
    parameter = Cast<T>(*value);
    return true;
  }

  // The measures, then the numeric parameters, each keyed by the type, zeros left out, as a
  // JSON array of {"key", "value"}.
  std::string ProgressionValue() const;
  NumericParams NumericEventParams() const;
  ExtraParams NonNumericEventParams() const;

  // The marked numeric measures of the event's class and its bases, the derived class's first.
  virtual std::vector<ProgressionEventJsonItem::Measure> ProgressionMeasures() const;

  virtual std::string ToString() const;

 private:
  const ParamValue* Find(const std::string& name) const;

  template <class T>
  static T Cast(const ParamValue& value) {
    if constexpr (std::is_same_v<T, bool>) {
      if (!value.is_boolean()) throw std::bad_cast();
    } else if constexpr (std::is_integral_v<T>) {
      if (!value.is_number_integer()) throw std::bad_cast();
    } else if constexpr (std::is_floating_point_v<T>) {
      if (!value.is_number_float()) throw std::bad_cast();
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!value.is_string()) throw std::bad_cast();
    } else if constexpr (!std::is_same_v<T, ParamValue>) {
      static_assert(std::is_same_v<T, ParamValue>, "a text, a boolean, a number or a ParamValue");
    }
    return value.get<T>();
  }
};

}  // namespace RuzaduVaved::Framework::Analytics
