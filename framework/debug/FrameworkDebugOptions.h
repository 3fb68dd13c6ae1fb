#pragma once

#include <memory>
#include <string>

#include "engine/debug/OptionContainer.h"

namespace RuzaduVaved::Framework::Debug {

// The framework's "Icon", "Ads" and "Parlen" rows of the debug panel: the app icon, the ad
// tester switches, ads shown on demand and the back-end account id.
class FrameworkDebugOptions : public engine::OptionContainer {
 public:
  static const std::shared_ptr<FrameworkDebugOptions>& Instance();

  // Reading keeps the name, so that SetIcon passes what was written.
  const std::string& IconName() const { return iconName; }
  void IconName(std::string value) { iconName = std::move(value); }
  void SetIcon();
  void ShowInterstitial();
  void ShowRewarded();
  // Copies the account id to the clipboard; without one there is nothing to copy.
  void GetParlenAccountId();

 private:
  FrameworkDebugOptions();

  std::string iconName;
};

}  // namespace RuzaduVaved::Framework::Debug
