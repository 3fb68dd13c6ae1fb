/*
 * Colours the word just before it appears, then slides its letter spacing to the set value once it
 * is up.
 */
#include "ui/feedback/ColoredTextFeedback.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace RuzaduVaved {

void ColoredTextFeedback::SetDefaults() {
  TextFeedback::SetDefaults();
  characterSpacing = 0.0f;
  color = engine::Color::white();
}

void ColoredTextFeedback::PreAppear() {
  TextFeedback::PreAppear();
  if (textMesh) textMesh->SetColor(color);
}

// The spacing tween carries the content's tween id, so killing that id stops it too.
void ColoredTextFeedback::PostAppear() {
  TextFeedback::PostAppear();
  engine::Text* label = textMesh.get();
  if (!label) return;
  engine::Tweens::To(
      label, [label] { return label->characterSpacing(); }, [label](float v) { label->SetCharacterSpacing(v); },
      characterSpacing, duration)
      .SetId(ContentTweenId());
}

// The label goes back to zero spacing before the base step runs.
void ColoredTextFeedback::PostDisappear() {
  if (textMesh) textMesh->SetCharacterSpacing(0.0f);
  TextFeedback::PostDisappear();
}

}  // namespace RuzaduVaved
