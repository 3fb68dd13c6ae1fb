#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class OptionContainer;
}

namespace content {

// The debug panel's "Outfit" category while the game scene lives: per category, buy its
// cheapest item not owned with the soft currency, as the shop's price button does.
class OutfitDebugOptions : public engine::Behaviour {
 public:
  static constexpr const char* kCategory = "Outfit";

  // False (with a log line) when everything is owned or the wallet is short.
  static bool BuyNext(const std::string& categoryId);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<engine::OptionContainer> options;
};

}  // namespace content
