/*
 * Describes value types at run time and converts their boxed values to text and to and from JSON.
 * Each built-in type has one static description, made on the first call of its Get, which pairs a
 * writer with a reader that checks the JSON before touching the output. The helpers in
 * reflection_detail build nullable, list and enum descriptions in the same form. WriteFields and
 * ReadFields handle whole objects by calling the converters of each field's type.
 */
#include "framework/common/ReflectedType.h"

#include <cmath>
#include <limits>

#include "engine/core/Invariant.h"
#include "framework/common/TypeOf.h"

namespace RuzaduVaved::Framework::Common {

using Json = ReflectedType::Json;

// The pointer leads into `fields`, so it holds only while this description lives and its field
// list is unchanged.
const FieldInfo* ReflectedType::FindField(std::string_view fieldName) const {
  for (const auto& f : fields) {
    if (f.name == fieldName) return &f;
  }
  return nullptr;
}

std::optional<std::int64_t> ReflectedType::EnumNumber(std::string_view memberName) const {
  for (const auto& [n, v] : enumMembers) {
    if (n == memberName) return v;
  }
  return std::nullopt;
}

// When several members share a number, the first one listed gives the name.
const std::string* ReflectedType::EnumName(std::int64_t number) const {
  for (const auto& [n, v] : enumMembers) {
    if (v == number) return &n;
  }
  return nullptr;
}

// The value must be boxed as exactly the type that `kind` stands for; otherwise any_cast throws
// std::bad_any_cast.
std::string ReflectedType::ToText(const std::any& value) const {
  if (!value.has_value()) return {};
  switch (kind) {
    case ValueKind::Text:
      return std::any_cast<const std::string&>(value);
    case ValueKind::Char:
      return std::string(1, std::any_cast<char>(value));
    case ValueKind::Int:
      return std::to_string(std::any_cast<int>(value));
    case ValueKind::Float:
      return engine::Invariant::ToString(std::any_cast<float>(value));
    case ValueKind::Double:
      return engine::Invariant::ToString(std::any_cast<double>(value));
    case ValueKind::Bool:
      return std::any_cast<bool>(value) ? "true" : "false";
    case ValueKind::Enum: {
      std::int64_t n = enumToNumber(value);
      const std::string* memberName = EnumName(n);
      // An enum number without a member is shown as its digits.
      return memberName ? *memberName : std::to_string(n);
    }
    case ValueKind::Object:
      break;
  }
  // The indent of -1 keeps the JSON on one line, and the replace handler substitutes invalid UTF-8
  // where dump would otherwise throw.
  return toJson(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace {

// Leaves the enum members and fields empty; lists are built through it too, with their own
// converters.
ReflectedType Primitive(std::string name, ValueKind kind, std::function<Json(const std::any&)> toJson,
                        std::function<bool(const Json&, std::any&, std::string&)> fromJson) {
  ReflectedType t;
  t.name = std::move(name);
  t.kind = kind;
  t.toJson = std::move(toJson);
  t.fromJson = std::move(fromJson);
  return t;
}

template <class T>
Json AsJson(const std::any& value) {
  // Throws on an empty any, so absent values have to go through the NullableOf wrapper.
  return Json(std::any_cast<T>(value));
}

// A float keeps its own shortest text in JSON ("0.85", not the digits of the nearest double).
Json FloatJson(const std::any& value) {
  float f = std::any_cast<float>(value);
  double d = 0.0;
  // Infinity and NaN have no JSON number, so they become null, which the plain float reader
  // refuses.
  if (!std::isfinite(f) || !engine::Invariant::TryParseDouble(engine::Invariant::ToString(f), d)) return Json();
  return Json(d);
}

}  // namespace

const ReflectedType& TypeInfoOf<std::string>::Get() {
  // Built once and kept until the program ends, so others may hold its address, as NullableOf
  // does.
  static const ReflectedType type = Primitive("string", ValueKind::Text, AsJson<std::string>,
                                              [](const Json& j, std::any& out, std::string& error) {
                                                if (!j.is_string()) {
                                                  error = "expected a text";
                                                  return false;
                                                }
                                                out = j.get<std::string>();
                                                return true;
                                              });
  return type;
}

const ReflectedType& TypeInfoOf<char>::Get() {
  static const ReflectedType type = Primitive(
      "char", ValueKind::Char, [](const std::any& v) { return Json(std::string(1, std::any_cast<char>(v))); },
      [](const Json& j, std::any& out, std::string& error) {
        // The size is counted in bytes, so a character that takes two bytes in UTF-8, such as
        // U+00E9, is refused.
        if (!j.is_string() || j.get_ref<const std::string&>().size() != 1) {
          error = "expected a single character";
          return false;
        }
        out = j.get_ref<const std::string&>()[0];
        return true;
      });
  return type;
}

const ReflectedType& TypeInfoOf<int>::Get() {
  static const ReflectedType type =
      Primitive("int", ValueKind::Int, AsJson<int>, [](const Json& j, std::any& out, std::string& error) {
        constexpr auto lo = std::numeric_limits<int>::min();
        constexpr auto hi = std::numeric_limits<int>::max();
        // The JSON library keeps unsigned and signed whole numbers apart, so each is compared in
        // its own type and a huge unsigned value cannot wrap into range. 3000000000 fails the
        // first test against 2147483647, -5 passes the second, and 5.0 is a floating-point number
        // and fails both.
        bool fits = (j.is_number_unsigned() && j.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi)) ||
                    (j.is_number_integer() && !j.is_number_unsigned() && j.get<std::int64_t>() >= lo &&
                     j.get<std::int64_t>() <= hi);
        if (!fits) {
          error = "expected a whole number in the int range";
          return false;
        }
        out = static_cast<int>(j.get<std::int64_t>());
        return true;
      });
  return type;
}

const ReflectedType& TypeInfoOf<float>::Get() {
  static const ReflectedType type =
      Primitive("float", ValueKind::Float, FloatJson, [](const Json& j, std::any& out, std::string& error) {
        double d = j.is_number() ? j.get<double>() : 0.0;
        // The range is checked before the cast, since converting a double beyond the float range
        // is undefined; 1e39 is refused here.
        if (!j.is_number() || !std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
          error = "expected a number in the float range";
          return false;
        }
        out = static_cast<float>(d);
        return true;
      });
  return type;
}

const ReflectedType& TypeInfoOf<double>::Get() {
  static const ReflectedType type =
      Primitive("double", ValueKind::Double, AsJson<double>, [](const Json& j, std::any& out, std::string& error) {
        // Whole numbers count as well, so 3 is read as 3.0.
        if (!j.is_number()) {
          error = "expected a number";
          return false;
        }
        out = j.get<double>();
        return true;
      });
  return type;
}

const ReflectedType& TypeInfoOf<bool>::Get() {
  static const ReflectedType type =
      Primitive("bool", ValueKind::Bool, AsJson<bool>, [](const Json& j, std::any& out, std::string& error) {
        // Only JSON true and false are taken, not 0, 1 or text.
        if (!j.is_boolean()) {
          error = "expected true or false";
          return false;
        }
        out = j.get<bool>();
        return true;
      });
  return type;
}

namespace reflection_detail {

Json WriteFields(const std::vector<FieldInfo>& fields, const void* owner) {
  Json out = Json::object();
  // The ordered JSON object keeps the fields in the order of the list.
  for (const auto& f : fields) out[f.name] = f.type->toJson(f.get(owner));
  return out;
}

// Returns false only when the JSON is not an object. A bad value or an unknown key is collected
// and reading goes on, so a true result can still come with errors. Fields that the JSON does not
// mention keep their present values.
bool ReadFields(const std::vector<FieldInfo>& fields, void* owner, const Json& json, std::vector<std::string>& errors,
                std::vector<std::string>& unknown) {
  if (!json.is_object()) return false;
  for (auto it = json.begin(); it != json.end(); ++it) {
    const FieldInfo* field = nullptr;
    for (const auto& f : fields) {
      // The search runs on after a match, so the last of several fields with one name is used.
      if (f.name == it.key()) field = &f;
    }
    if (!field) {
      unknown.push_back(it.key());
      continue;
    }
    std::any value;
    std::string error;
    if (field->type->fromJson(it.value(), value, error)) {
      field->set(owner, value);
    } else {
      // Gives, for example, "level: expected a whole number in the int range"; the field itself is
      // not written.
      errors.push_back(it.key() + ": " + error);
    }
  }
  return true;
}

// Accepts null on top of what `inner` accepts, and keeps its name and kind. The converters hold a
// pointer to `inner`, so it must outlive the result.
ReflectedType NullableOf(const ReflectedType& inner) {
  ReflectedType t = inner;
  const ReflectedType* base = &inner;
  t.toJson = [base](const std::any& v) { return v.has_value() ? base->toJson(v) : Json(); };
  t.fromJson = [base](const Json& j, std::any& out, std::string& error) {
    if (j.is_null()) {
      // Null is a successful read that leaves an empty any, the boxed form of an absent value.
      out.reset();
      return true;
    }
    return base->fromJson(j, out, error);
  };
  return t;
}

// The element type lends only its name, as in "List<int>"; the caller's converters do the work on
// the elements. The Object kind makes ToText print a list as JSON.
ReflectedType ListOf(const ReflectedType& element, std::function<Json(const std::any&)> toJson,
                     std::function<bool(const Json&, std::any&, std::string&)> fromJson) {
  return Primitive("List<" + element.name + ">", ValueKind::Object, std::move(toJson), std::move(fromJson));
}

ReflectedType EnumType(std::string name, std::vector<std::pair<std::string, std::int64_t>> members,
                       std::function<std::any(std::int64_t)> fromNumber,
                       std::function<std::int64_t(const std::any&)> toNumber) {
  ReflectedType t;
  t.name = std::move(name);
  t.kind = ValueKind::Enum;
  t.enumMembers = std::move(members);
  t.enumFromNumber = std::move(fromNumber);
  t.enumToNumber = std::move(toNumber);
  // The type is copied into its static home, so the functions look members up in a copy of their own.
  auto names = std::make_shared<std::vector<std::pair<std::string, std::int64_t>>>(t.enumMembers);
  // Taken from `t`, because the parameters have already been moved from.
  auto make = t.enumFromNumber;
  auto number = t.enumToNumber;
  t.toJson = [names, number](const std::any& v) {
    std::int64_t n = number(v);
    for (const auto& [memberName, value] : *names) {
      if (value == n) return Json(memberName);
    }
    // A number without a member is written as a plain number.
    return Json(n);
  };
  t.fromJson = [names, make](const Json& j, std::any& out, std::string& error) {
    for (const auto& [memberName, value] : *names) {
      // A member matches by its exact name or by its number, so with a member Retry = 1 both
      // "Retry" and 1 are read as the same value. A number that belongs to no member is refused.
      if ((j.is_string() && j.get_ref<const std::string&>() == memberName) ||
          (j.is_number_integer() && j.get<std::int64_t>() == value)) {
        out = make(value);
        return true;
      }
    }
    error = "expected a member of the enumeration";
    return false;
  };
  return t;
}

}  // namespace reflection_detail

}  // namespace RuzaduVaved::Framework::Common
