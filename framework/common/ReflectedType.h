#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/common/FieldInfo.h"

namespace RuzaduVaved::Framework::Common {

enum class ValueKind { Text, Char, Int, Float, Double, Bool, Enum, Object };

// What the framework knows of a value type: its name, its kind, its enum members or fields (public
// and private, in declaration order), and its JSON form. Values are boxed as FieldInfo says.
struct ReflectedType {
  using Json = nlohmann::ordered_json;

  std::string name;
  ValueKind kind = ValueKind::Object;
  std::vector<std::pair<std::string, std::int64_t>> enumMembers;
  std::function<std::any(std::int64_t)> enumFromNumber;
  std::function<std::int64_t(const std::any&)> enumToNumber;
  std::vector<FieldInfo> fields;

  std::function<Json(const std::any&)> toJson;
  // False, with the reason, when `json` is not a value of this type; `out` is then unchanged.
  std::function<bool(const Json& json, std::any& out, std::string& error)> fromJson;

  const FieldInfo* FindField(std::string_view fieldName) const;
  // The member of an enum type named exactly so, or with that number.
  std::optional<std::int64_t> EnumNumber(std::string_view memberName) const;
  const std::string* EnumName(std::int64_t number) const;
  // The value as text: numbers in invariant form, "true"/"false", an enum by its member name,
  // objects and lists as compact JSON, an absent value as the empty text.
  std::string ToText(const std::any& value) const;
};

}  // namespace RuzaduVaved::Framework::Common
