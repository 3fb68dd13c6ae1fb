/*
 * Holds a list of face pictures and the chosen face. SetEmoji only stores the choice and PreAppear
 * turns it into a picture, so it has to be called before the popup appears.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/feedback/BaseFeedback.h"
#include "ui/feedback/EmojiDetail.h"
#include "ui/feedback/EmojiType.h"

namespace engine {
class Image;
}

namespace RuzaduVaved::FeedbackSystem {

// A face that pops up (a crying face by default).
class EmojiFeedback : public BaseFeedback {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.FeedbackSystem.EmojiFeedback";

  EmojiFeedback() = default;
  // Copies share the sprites through their shared pointers, but the chosen face starts again at
  // its default.
  EmojiFeedback(const EmojiFeedback& other)
      : IPanel(other), BaseFeedback(other), image(other.image), emojiSprites(other.emojiSprites) {}
  void OnCloned(const engine::CloneMap& map) override;

  // Editor data.
  engine::Ref<engine::Image> image;
  std::vector<EmojiDetail> emojiSprites;

  const std::vector<EmojiDetail>& EmojiSprites() const { return emojiSprites; }
  // The enum has to be qualified, since this method hides its name inside the class.
  FeedbackSystem::EmojiType EmojiType() const { return emojiType; }
  void SetEmoji(FeedbackSystem::EmojiType type) { emojiType = type; }

  void SetDefaults() override;

 protected:
  void PreAppear() override;

  FeedbackSystem::EmojiType emojiType = FeedbackSystem::EmojiType::CryingFace;
};

}  // namespace RuzaduVaved::FeedbackSystem
