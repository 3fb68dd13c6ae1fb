/*
 * Looks up the picture of the chosen face and puts it on the image just before the popup appears.
 */
#include "ui/feedback/EmojiFeedback.h"

#include "engine/ui/Image.h"

namespace RuzaduVaved::FeedbackSystem {

void EmojiFeedback::OnCloned(const engine::CloneMap& map) {
  BaseFeedback::OnCloned(map);
  image = map.Remap(image.get());
}

void EmojiFeedback::SetDefaults() {
  BaseFeedback::SetDefaults();
  emojiType = FeedbackSystem::EmojiType::CryingFace;
}

void EmojiFeedback::PreAppear() {
  BaseFeedback::PreAppear();
  if (!image) return;
  // The first entry of the type wins; with no match this stays null and the image is given no
  // sprite.
  std::shared_ptr<engine::Sprite> picture;
  for (const EmojiDetail& detail : emojiSprites) {
    if (detail.type == emojiType) {
      picture = detail.emojiSprite;
      break;
    }
  }
  image->SetSprite(std::move(picture));
}

}  // namespace RuzaduVaved::FeedbackSystem
