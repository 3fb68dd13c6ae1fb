#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <variant>

namespace engine {

// One parameter of an analytics event: text, a whole number or a floating-point number.
struct FirebaseParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;

  FirebaseParameter(std::string name_, std::string text) : name(std::move(name_)), value(std::move(text)) {}
  FirebaseParameter(std::string name_, const char* text) : name(std::move(name_)), value(std::string(text)) {}
  template <class T>
  requires std::integral<T> &&(!std::same_as<T, bool>)FirebaseParameter(std::string name_, T number)
      : name(std::move(name_)), value(static_cast<std::int64_t>(number)) {}
  FirebaseParameter(std::string name_, double number) : name(std::move(name_)), value(number) {}
  // The service has no boolean parameters.
  FirebaseParameter(std::string name_, bool flag) = delete;
};

}  // namespace engine
