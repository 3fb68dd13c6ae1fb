#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace RuzaduVaved::Framework::Validation {

// Messages by name, both in the order they were added.
class ValidationResult {
 public:
  std::vector<std::pair<std::string, std::vector<std::string>>> Errors;

  bool IsValid() const { return Errors.empty(); }
  void AddError(std::string_view name, std::string message);
  // The messages under `name`, or null.
  const std::vector<std::string>* Find(std::string_view name) const;
};

}  // namespace RuzaduVaved::Framework::Validation
