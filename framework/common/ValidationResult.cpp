/*
 * Collects messages in a flat list of names, searched from the front by exact match; AddError
 * makes an entry together with its first message.
 */
#include "framework/common/ValidationResult.h"

namespace RuzaduVaved::Framework::Validation {

void ValidationResult::AddError(std::string_view name, std::string message) {
  for (auto& [n, messages] : Errors) {
    if (n == name) {
      messages.push_back(std::move(message));
      return;
    }
  }
  Errors.emplace_back(std::string(name), std::vector<std::string>{std::move(message)});
}

// The pointer leads into Errors, so adding a new name later may invalidate it.
const std::vector<std::string>* ValidationResult::Find(std::string_view name) const {
  for (const auto& [n, messages] : Errors) {
    if (n == name) return &messages;
  }
  return nullptr;
}

}  // namespace RuzaduVaved::Framework::Validation
