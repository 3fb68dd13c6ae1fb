#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "ui/feedback/EmojiType.h"

namespace RuzaduVaved::FeedbackSystem {

// One emoji picture of an emoji popup.
struct EmojiDetail {
  std::shared_ptr<engine::Sprite> emojiSprite;
  EmojiType type = EmojiType::BeamingFace;
};

}  // namespace RuzaduVaved::FeedbackSystem
