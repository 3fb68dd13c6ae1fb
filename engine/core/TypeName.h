#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// Readable C++ name of a type ("engine::Transform").
std::string DemangledName(const std::type_info& type);
template <class T>
std::string TypeName() {
  return DemangledName(typeid(T));
}

}  // namespace engine
