/*
 * Declares the tween that types one text over another, with its progress counted in visible
 * characters.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

// Writes a text in, character by character, over what was there.
class TextTweener final : public TweenCore {
 public:
  TextTweener() : TweenCore(false) {}

  std::function<std::string()> getter;
  std::function<void(const std::string&)> setter;
  std::string endValue;
  bool richText = true;

  bool Startup() override;
  bool Show(double displayed, int loopIndex, GotoMode mode) override;
  void SetFrom(bool fromRelative) override;
  // Counted in visible characters, and 0 until Startup has measured the end text.
  double Distance() const override { return endLength_; }
  void Reset() override;

 private:
  std::string startValue_;
  std::string shown_;
  int endLength_ = 0;
  // No real count is -1, so the first Show writes even when it reveals nothing.
  int shownCount_ = -1;
};

}  // namespace engine::detail
