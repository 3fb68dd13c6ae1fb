#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Object;

// What a tween is known by: nothing, a number or a text. A number never equals a text, even
// when the text spells it; an empty id matches nothing.
class TweenId {
 public:
  TweenId() = default;
  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
  TweenId(T value) : kind_(Kind::Number), number_(static_cast<std::int64_t>(value)) {}
  TweenId(const char* text) : kind_(Kind::Text), text_(text ? text : "") {}
  TweenId(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
  TweenId(std::string_view text) : kind_(Kind::Text), text_(text) {}

  // The per-object text id "<instance id><suffix>", as in "1234_buttonanimation".
  static TweenId Of(const Object* object, std::string_view suffix);

  bool empty() const { return kind_ == Kind::None; }
  bool isNumber() const { return kind_ == Kind::Number; }
  bool isText() const { return kind_ == Kind::Text; }
  std::int64_t number() const { return number_; }
  const std::string& text() const { return text_; }
  std::string ToString() const;

  // Empty ids never match anything, themselves included.
  bool Matches(const TweenId& other) const {
    if (kind_ == Kind::None || kind_ != other.kind_) return false;
    return kind_ == Kind::Number ? number_ == other.number_ : text_ == other.text_;
  }
  friend bool operator==(const TweenId& a, const TweenId& b) {
    return a.kind_ == b.kind_ && a.number_ == b.number_ && a.text_ == b.text_;
  }

 private:
  enum class Kind : std::uint8_t { None, Number, Text };
  Kind kind_ = Kind::None;
  std::int64_t number_ = 0;
  std::string text_;
};

}  // namespace engine
