#pragma once

#include "app/autoplay/Bot.h"
#include "app/autoplay/BotContext.h"

namespace autoplay {

// Reads the offers for a moment and picks one of the cards at random.
class DraftOfferBot : public Bot {
 public:
  std::string_view Name() const override { return "draft offer"; }
  bool Act(BotContext& context) override;

 private:
  Patience patience;
  float wait = 1.5f;
};

}  // namespace autoplay
