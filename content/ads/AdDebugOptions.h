#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class OptionContainer;
}

namespace content {

// The debug panel's "Ads" rows for the whole run: the two tester switches and buttons that show or
// hide the banner, force an interstitial past the pacing rules, show a rewarded video and open the
// mediation debugger, all through the framework's facade.
class AdDebugOptions : public engine::Behaviour {
 public:
  static constexpr const char* kCategory = "Ads";

  std::shared_ptr<engine::OptionContainer> options;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace content
