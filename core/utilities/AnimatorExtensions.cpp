#include "core/utilities/AnimatorExtensions.h"

#include "engine/animation/Animator.h"

namespace RuzaduVaved {

bool AnimatorExtensions::HasParameter(const engine::Animator* animator, std::string_view name) {
  if (!animator) return false;
  // By name, not by hash: two names with one hash must not answer for each other.
  for (const auto& parameter : animator->parameters()) {
    if (parameter.name == name) return true;
  }
  return false;
}

}  // namespace RuzaduVaved
