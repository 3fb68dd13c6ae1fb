/*
 * Compares names by hash, and turns down an info of no state before hashing, so that a name whose
 * hash is 0 cannot match its zero fields.
 */
#include "engine/animation/AnimatorStateInfo.h"

#include "engine/animation/Animator.h"

namespace engine {

bool AnimatorStateInfo::IsName(std::string_view name) const {
  if (shortNameHash == 0 && fullPathHash == 0) return false;
  int h = Animator::StringToHash(name);
  return h == shortNameHash || h == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
  return shortNameHash != 0 && Animator::StringToHash(tag) == tagHash;
}

}  // namespace engine
