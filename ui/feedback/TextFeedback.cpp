/*
 * Writes the stored word to the label just before the popup appears, so a later change of the text
 * waits for the next appearance.
 */
#include "ui/feedback/TextFeedback.h"

#include "engine/ui/Text.h"

namespace RuzaduVaved::FeedbackSystem {

void TextFeedback::OnCloned(const engine::CloneMap& map) {
  BaseFeedback::OnCloned(map);
  textMesh = map.Remap(textMesh.get());
}

void TextFeedback::SetDefaults() {
  BaseFeedback::SetDefaults();
  text = "Feedback";
}

void TextFeedback::PreAppear() {
  BaseFeedback::PreAppear();
  if (textMesh) textMesh->SetText(text);
}

}  // namespace RuzaduVaved::FeedbackSystem
