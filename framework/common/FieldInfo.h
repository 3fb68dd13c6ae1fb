#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/common/Attribute.h"

namespace RuzaduVaved::Framework::Common {

struct ReflectedType;

// One field of a reflected type: its name, type, access and attributes, and type-erased access to
// it. Values travel boxed in std::any as the field's type, an absent text or list as an empty any.
struct FieldInfo {
  std::string name;
  const ReflectedType* type = nullptr;
  bool isPublic = false;
  std::vector<std::shared_ptr<const Attribute>> attributes;

  // A boxed copy of the field of `owner`.
  std::function<std::any(const void* owner)> get;
  // Writes a boxed value of the field's type (as `get` gives it) into `owner`.
  std::function<void(void* owner, const std::any& value)> set;
  // The field's object inside `owner`, or null when it is absent.
  std::function<const void*(const void* owner)> address;

  template <class A>
  const A* GetAttribute() const {
    for (const auto& a : attributes) {
      if (auto* found = dynamic_cast<const A*>(a.get())) return found;
    }
    return nullptr;
  }
  template <class A>
  std::vector<const A*> GetAttributes() const {
    std::vector<const A*> out;
    for (const auto& a : attributes) {
      if (auto* found = dynamic_cast<const A*>(a.get())) out.push_back(found);
    }
    return out;
  }
  template <class A>
  bool HasAttribute() const {
    return GetAttribute<A>() != nullptr;
  }
};

}  // namespace RuzaduVaved::Framework::Common
