/*
 * Builds text ids tied to one object and renders any id as text.
 */
#include "engine/tween/TweenId.h"

#include "engine/core/Object.h"

namespace engine {

// A null object gets the prefix "0", so suffix "_a" gives "0_a".
TweenId TweenId::Of(const Object* object, std::string_view suffix) {
  std::string text = object ? std::to_string(object->GetInstanceID()) : std::string("0");
  text.append(suffix);
  return TweenId(std::move(text));
}

std::string TweenId::ToString() const {
  switch (kind_) {
    case Kind::Number:
      return std::to_string(number_);
    case Kind::Text:
      return text_;
    case Kind::None:
      break;
  }
  return {};
}

}  // namespace engine
