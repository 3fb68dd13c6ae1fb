#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/common/FieldInfo.h"
#include "framework/common/ReflectedType.h"

namespace RuzaduVaved::Framework::Common {

// The reflected type of T. Each reflected type specializes TypeInfoOf with a static Get() (declared
// next to the type, defined in its source); lists and absent-able values are reflected here.
template <class T, class = void>
struct TypeInfoOf;

template <class T>
const ReflectedType& TypeOf() {
  return TypeInfoOf<T>::Get();
}

template <>
struct TypeInfoOf<std::string> {
  static const ReflectedType& Get();
};
template <>
struct TypeInfoOf<char> {
  static const ReflectedType& Get();
};
template <>
struct TypeInfoOf<int> {
  static const ReflectedType& Get();
};
template <>
struct TypeInfoOf<float> {
  static const ReflectedType& Get();
};
template <>
struct TypeInfoOf<double> {
  static const ReflectedType& Get();
};
template <>
struct TypeInfoOf<bool> {
  static const ReflectedType& Get();
};

namespace reflection_detail {

template <class T>
std::any Box(const T& value) {
  return std::any(value);
}
template <class T>
std::any Box(const std::optional<T>& value) {
  return value ? std::any(*value) : std::any();
}
template <class T>
void Unbox(const std::any& boxed, T& out) {
  out = std::any_cast<const T&>(boxed);
}
template <class T>
void Unbox(const std::any& boxed, std::optional<T>& out) {
  if (!boxed.has_value()) {
    out.reset();
  } else {
    out = std::any_cast<const T&>(boxed);
  }
}
template <class T>
const void* AddressOf(const T& value) {
  return &value;
}
template <class T>
const void* AddressOf(const std::optional<T>& value) {
  return value ? static_cast<const void*>(&*value) : nullptr;
}

using Json = ReflectedType::Json;

// Writes every field of `owner` as a member of a JSON object, in declaration order.
Json WriteFields(const std::vector<FieldInfo>& fields, const void* owner);
// Reads the members of a JSON object into the fields of `owner`. A member whose value does not
// fit leaves its field as it was and adds "<member>: <reason>" to `errors`; members that no field
// has are listed in `unknown`. False when `json` is no object.
bool ReadFields(const std::vector<FieldInfo>& fields, void* owner, const Json& json, std::vector<std::string>& errors,
                std::vector<std::string>& unknown);

ReflectedType NullableOf(const ReflectedType& inner);
ReflectedType ListOf(const ReflectedType& element, std::function<Json(const std::any&)> toJson,
                     std::function<bool(const Json&, std::any&, std::string&)> fromJson);
ReflectedType EnumType(std::string name, std::vector<std::pair<std::string, std::int64_t>> members,
                       std::function<std::any(std::int64_t)> fromNumber,
                       std::function<std::int64_t(const std::any&)> toNumber);

}  // namespace reflection_detail

// A field `member` of Owner (declared in Owner or a base of it).
template <class Owner, class Base, class T>
FieldInfo MakeField(std::string name, T Base::*member, bool isPublic,
                    std::vector<std::shared_ptr<const Attribute>> attributes = {}) {
  static_assert(std::is_base_of_v<Base, Owner>);
  FieldInfo f;
  f.name = std::move(name);
  f.type = &TypeOf<T>();
  f.isPublic = isPublic;
  f.attributes = std::move(attributes);
  f.get = [member](const void* owner) { return reflection_detail::Box(static_cast<const Owner*>(owner)->*member); };
  f.set = [member](void* owner, const std::any& value) {
    reflection_detail::Unbox(value, static_cast<Owner*>(owner)->*member);
  };
  f.address = [member](const void* owner) {
    return reflection_detail::AddressOf(static_cast<const Owner*>(owner)->*member);
  };
  return f;
}

// A class or struct type read and written through its fields.
template <class T>
ReflectedType MakeObjectType(std::string name, std::vector<FieldInfo> fields) {
  ReflectedType t;
  t.name = std::move(name);
  t.kind = ValueKind::Object;
  t.fields = std::move(fields);
  auto shared = std::make_shared<const std::vector<FieldInfo>>(t.fields);
  t.toJson = [shared](const std::any& value) {
    return reflection_detail::WriteFields(*shared, &std::any_cast<const T&>(value));
  };
  t.fromJson = [shared](const ReflectedType::Json& json, std::any& out, std::string& error) {
    T object{};
    std::vector<std::string> errors;
    std::vector<std::string> unknown;
    bool isObject = reflection_detail::ReadFields(*shared, &object, json, errors, unknown);
    for (const auto& u : unknown) errors.push_back(u + ": no such member");
    if (!isObject || !errors.empty()) {
      error = isObject ? errors.front() : "expected an object";
      return false;
    }
    out = std::move(object);
    return true;
  };
  return t;
}

template <class E>
ReflectedType MakeEnumType(std::string name, std::vector<std::pair<std::string, E>> members) {
  std::vector<std::pair<std::string, std::int64_t>> numbers;
  for (auto& [n, v] : members) numbers.emplace_back(n, static_cast<std::int64_t>(v));
  return reflection_detail::EnumType(
      std::move(name), std::move(numbers), [](std::int64_t n) { return std::any(static_cast<E>(n)); },
      [](const std::any& v) { return static_cast<std::int64_t>(std::any_cast<E>(v)); });
}

template <class E>
struct TypeInfoOf<std::vector<E>> {
  static const ReflectedType& Get() {
    static const ReflectedType type = reflection_detail::ListOf(
        TypeOf<E>(),
        [](const std::any& value) {
          ReflectedType::Json out = ReflectedType::Json::array();
          for (const E& e : std::any_cast<const std::vector<E>&>(value)) {
            out.push_back(TypeOf<E>().toJson(reflection_detail::Box(e)));
          }
          return out;
        },
        [](const ReflectedType::Json& json, std::any& out, std::string& error) {
          if (!json.is_array()) {
            error = "expected a list";
            return false;
          }
          std::vector<E> list;
          for (std::size_t i = 0; i < json.size(); ++i) {
            std::any element;
            if (!TypeOf<E>().fromJson(json[i], element, error)) {
              error = "[" + std::to_string(i) + "]: " + error;
              return false;
            }
            E e{};
            reflection_detail::Unbox(element, e);
            list.push_back(std::move(e));
          }
          out = std::move(list);
          return true;
        });
    return type;
  }
};

template <class T>
struct TypeInfoOf<std::optional<T>> {
  static const ReflectedType& Get() {
    static const ReflectedType type = reflection_detail::NullableOf(TypeOf<T>());
    return type;
  }
};

}  // namespace RuzaduVaved::Framework::Common
