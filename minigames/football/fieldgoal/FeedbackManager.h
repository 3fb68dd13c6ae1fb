#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/WorldText.h"

namespace RuzaduVaved::FootballKick {

// The caption of the attempt, a text standing in the world.
class FeedbackManager : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.FootballKick.FeedbackManager";

  // Hides the caption.
  void Init();
  // Shows `text`: opaque at once, popping in over 0.5 s.
  void Show(const std::string& text);
  // Fades the caption out over 0.5 s, then hides it.
  void Hide();

  // Editor data.
  engine::Ref<engine::WorldText> orderText;
};

}  // namespace RuzaduVaved::FootballKick
