#pragma once

#include <string_view>

namespace engine {
class Animator;
}

namespace RuzaduVaved {

class AnimatorExtensions {
 public:
  // Whether the animator has a parameter of exactly that name; false for none.
  static bool HasParameter(const engine::Animator* animator, std::string_view name);
};

}  // namespace RuzaduVaved
