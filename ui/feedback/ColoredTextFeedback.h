/*
 * Adds a colour and a final letter spacing to the text popup; the setters only store them, and the
 * appear steps bring them to the label.
 */
#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "ui/feedback/TextFeedback.h"

namespace RuzaduVaved {

// A word in a colour whose letters spread apart once it is up.
class ColoredTextFeedback : public FeedbackSystem::TextFeedback {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.ColoredTextFeedback";

  ColoredTextFeedback() = default;
  // The virtual base IPanel has to be initialised by the most derived class. Colour and spacing
  // are not copied; they start at the member defaults.
  ColoredTextFeedback(const ColoredTextFeedback& other) : IPanel(other), TextFeedback(other) {}

  float CharacterSpacing() const { return characterSpacing; }
  void CharacterSpacing(float value) { characterSpacing = value; }
  engine::Color Color() const { return color; }
  void Color(engine::Color value) { color = value; }

  void SetDefaults() override;

 protected:
  void PreAppear() override;
  void PostAppear() override;
  void PostDisappear() override;

  float characterSpacing = 0.0f;
  engine::Color color = engine::Color::white();
};

}  // namespace RuzaduVaved
